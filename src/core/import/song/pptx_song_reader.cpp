/*
 * Turns the bytes of a PowerPoint deck into songs in two stages. read_deck_text() unpacks the zip
 * and reduces it to one SlideText per listed slide: list_slides() fixes the order, then
 * SlideParser takes the text bodies out of the slides, batch by batch. group_deck_songs() walks
 * those slides in order and feeds a Grouping, by the rules of group_korivel() or group_other()
 * depending on who wrote the deck. A fault in one slide stays with that slide, while a fault in
 * the archive, the presentation part or its relationships fails the deck. Results carry errors as
 * message keys with arguments, and the two public stages catch exceptions.
 */
#include "import/song/pptx_song_reader.h"

#include "import/bible/zip_archive.h"
#include "import/white_space.h"
#include "library/bible_books.h"
#include "library/scripture_reference.h"

#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <exception>
#include <functional>
#include <map>

namespace {

// These four parts are unpacked together before the slides. The names are compared exactly, letter
// case included, with the member names of the archive.
const QString kPresentation = QStringLiteral("ppt/presentation.xml");
const QString kPresentationRels = QStringLiteral("ppt/_rels/presentation.xml.rels");
const QString kApp = QStringLiteral("docProps/app.xml");
const QString kCore = QStringLiteral("docProps/core.xml");
const QString kKorivel = QStringLiteral("Korivel");
// The height of a slide when the deck does not say (16:9 and 4:3 alike).
constexpr qint64 kDefaultSlideHeight = 6858000;
// Slides unpacked at once; the zip bounds hold for each batch.
constexpr size_t kSlidesPerBatch = 64;

ImportMessage message(const char* key, const QStringList& args = {})
{
    return {QString::fromLatin1(key), args};
}

// Used for the first reading of the archive and again for each batch of slides, so the total
// bounds one call of read_zip_archive() and not the deck as a whole.
ZipLimits deck_zip_limits()
{
    ZipLimits limits;
    limits.maxMemberBytes = kMaxDeckPartBytes;
    limits.maxTotalBytes = kMaxDeckUnpackedBytes;
    return limits;
}

// Reads one XML part token by token under the rules of the header: the
// callback sees each start element (with its depth), each end element and
// each piece of character data; a fault stops the reading.
class PartReader {
public:
    PartReader(const QString& part, const QByteArray& bytes) : m_part(part), m_xml(bytes)
    {
        // With namespaces processed, name() gives the local name, so "p:sp" and "a:t" are compared
        // as "sp" and "t" whatever prefix the writer chose. is_relationship_id() also needs the
        // resolved namespace.
        m_xml.setNamespaceProcessing(true);
    }

    // False with fault() set when the part breaks a rule.
    bool read(const std::function<void(const QXmlStreamReader&, int depth)>& start,
              const std::function<void(const QXmlStreamReader&, int depth)>& end,
              const std::function<void(QStringView text)>& characters)
    {
        // The root element has depth 1, its children depth 2. The callers' tests for depth 2 and 3
        // count on this.
        int depth = 0;
        int elements = 0;
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            // A document type declaration ends the reading as soon as it is met, so entities
            // declared in it are not expanded. A reference the parser could not resolve gets the
            // same message; built-in ones such as &amp; arrive as ordinary characters.
            case QXmlStreamReader::DTD:
                return fail(message("sarki_aktar_parca_dtd", {m_part}));
            case QXmlStreamReader::EntityReference:
                return fail(message("sarki_aktar_parca_dtd", {m_part}));
            case QXmlStreamReader::StartElement:
                // The depth is raised before the test, so an element at exactly kMaxSongXmlDepth
                // passes and the next level down fails. The element count below works the same
                // way.
                if (++depth > kMaxSongXmlDepth)
                    return fail(message("sarki_aktar_parca_derin",
                                        {m_part, QString::number(kMaxSongXmlDepth)}));
                if (++elements > kMaxDeckPartElements)
                    return fail(message("sarki_aktar_parca_cok_oge",
                                        {m_part, QString::number(kMaxDeckPartElements)}));
                start(m_xml, depth);
                break;
            case QXmlStreamReader::EndElement:
                // The callback runs before the depth is lowered, so an element's start and end are
                // reported with the same depth. SlideParser::end() finds the end of a text body by
                // this.
                end(m_xml, depth);
                --depth;
                break;
            case QXmlStreamReader::Characters:
                // One stretch of text may arrive in several pieces, so callbacks must append
                // rather than assign.
                characters(m_xml.text());
                break;
            default:
                break;
            }
        }
        // atEnd() is also true after a parse error, so leaving the loop does not yet mean that the
        // part was read to its end.
        if (m_xml.hasError())
            return fail(
                message("sarki_aktar_parca_xml",
                        {m_part, QString::number(m_xml.lineNumber()), m_xml.errorString()}));
        if (elements == 0)
            return fail(
                message("sarki_aktar_parca_xml", {m_part, QString::number(m_xml.lineNumber()),
                                                  QStringLiteral("no root element")}));
        return true;
    }

    // Meaningful only after read() has returned false.
    const ImportMessage& fault() const { return m_fault; }

private:
    bool fail(ImportMessage fault)
    {
        m_fault = std::move(fault);
        return false;
    }

    QString m_part;
    QXmlStreamReader m_xml;
    ImportMessage m_fault;
};

bool is_relationship_id(const QXmlStreamAttribute& attribute)
{
    // A slide entry carries both a plain "id" and a relationship "id", which share a local name;
    // the namespace tells them apart. Testing just its ending accepts the transitional and the
    // strict form of the Office format.
    return attribute.name() == QLatin1String("id") &&
           attribute.namespaceUri().endsWith(QLatin1String("/relationships"));
}

// The part a relationship target names, from the folder of the part that
// holds the relationship; empty when it climbs out of the package.
QString resolve_target(const QString& folder, const QString& target)
{
    // From folder "ppt", "slides/slide1.xml" gives "ppt/slides/slide1.xml", and
    // "/ppt/slides/slide1.xml" gives the same because a leading slash starts at the package root.
    // "../docProps/app.xml" gives "docProps/app.xml"; "../../x" finds nothing left to remove at
    // its second ".." and gives an empty name.
    QStringList parts;
    if (!target.startsWith(QLatin1Char('/')))
        parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& piece : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (piece == QLatin1String("..")) {
            if (parts.isEmpty())
                return {};
            parts.removeLast();
        } else if (piece != QLatin1String(".")) {
            parts << piece;
        }
    }
    return parts.join(QLatin1Char('/'));
}

// Who wrote the deck, from docProps: Korivel when either part names it.
bool written_by_korivel(const QHash<QString, QByteArray>& parts)
{
    for (const auto& [part, name] : {std::pair{kApp, QLatin1String("Application")},
                                     std::pair{kCore, QLatin1String("creator")}}) {
        const QLatin1String element = name; // a lambda captures no structured binding in clang 14
        const auto it = parts.constFind(part);
        if (it == parts.cend())
            continue;
        PartReader reader(part, *it);
        bool inside = false;
        QString text;
        // Only text directly inside a child of the root counts: a nested element turns the flag
        // off. The result of read() is not looked at, so a damaged properties part does not fail
        // the deck; whatever text came before the fault is compared.
        reader.read([&](const QXmlStreamReader& xml,
                        int depth) { inside = depth == 2 && xml.name() == element; },
                    [&](const QXmlStreamReader&, int) { inside = false; },
                    [&](QStringView piece) {
                        if (inside)
                            text += piece;
                    });
        if (text.trimmed() == kKorivel)
            return true;
    }
    return false;
}

// parts and ids run in parallel: the same index means the same slide. They are filled only when
// error is not set.
struct SlideList {
    std::optional<ImportMessage> error;
    std::vector<QString> parts; // per slide in presentation order; empty when not found
    QStringList ids;            // the relationship id of each
    // In the same unit as SlideShapeText::top, with which group_korivel() compares it.
    qint64 slideHeight = kDefaultSlideHeight;
};

// Joins two parts: the presentation gives the relationship ids in showing order, the relationships
// part gives the file behind each id. An id that leads nowhere keeps its place with an empty part
// name, so later slides keep their numbers.
SlideList list_slides(const QHash<QString, QByteArray>& parts)
{
    SlideList list;
    const auto presentation = parts.constFind(kPresentation);
    if (presentation == parts.cend()) {
        list.error = message("sarki_aktar_hata_sunum_degil");
        return list;
    }
    QStringList ids;
    bool tooMany = false;
    PartReader reader(kPresentation, *presentation);
    bool inList = false;
    const bool read = reader.read(
        [&](const QXmlStreamReader& xml, int depth) {
            // The presentation's own list; sections list the same slides again deeper down.
            if (depth == 2 && xml.name() == QLatin1String("sldIdLst")) {
                inList = true;
            } else if (depth == 2 && xml.name() == QLatin1String("sldSz")) {
                bool ok = false;
                const qint64 height = xml.attributes().value(QLatin1String("cy")).toLongLong(&ok);
                // A missing, unreadable or non-positive height leaves the default in place, so the
                // height is always above zero.
                if (ok && height > 0)
                    list.slideHeight = height;
            } else if (inList && depth == 3 && xml.name() == QLatin1String("sldId")) {
                // A callback cannot stop the reader, so the excess is only noted here and reported
                // after the reading. A deck of exactly kMaxDeckSlides slides is accepted.
                if (ids.size() >= kMaxDeckSlides) {
                    tooMany = true;
                    return;
                }
                // An entry without a relationship id is added all the same, because its position
                // is what numbers the slides after it.
                QString id;
                for (const QXmlStreamAttribute& attribute : xml.attributes())
                    if (is_relationship_id(attribute))
                        id = attribute.value().toString();
                ids << id;
            }
        },
        [&](const QXmlStreamReader&, int depth) {
            if (depth == 2)
                inList = false;
        },
        [](QStringView) {});
    if (!read) {
        list.error = reader.fault();
        return list;
    }
    if (tooMany) {
        list.error = message("sarki_aktar_hata_cok_slayt", {QString::number(kMaxDeckSlides)});
        return list;
    }
    QHash<QString, QString> targets;
    // A deck without this part is not refused here: all its slides get empty part names and are
    // later reported one by one as not found. A part that is present but faulty does fail the
    // deck.
    if (const auto rels = parts.constFind(kPresentationRels); rels != parts.cend()) {
        PartReader relsReader(kPresentationRels, *rels);
        const bool relsRead = relsReader.read(
            [&](const QXmlStreamReader& xml, int) {
                if (xml.name() != QLatin1String("Relationship"))
                    return;
                const QXmlStreamAttributes attributes = xml.attributes();
                // An external target lies outside the package and cannot be unpacked, so its id is
                // left without a part.
                if (attributes.value(QLatin1String("TargetMode")) == QLatin1String("External"))
                    return;
                targets.insert(
                    attributes.value(QLatin1String("Id")).toString(),
                    resolve_target(QStringLiteral("ppt"),
                                   attributes.value(QLatin1String("Target")).toString()));
            },
            [](const QXmlStreamReader&, int) {}, [](QStringView) {});
        if (!relsRead) {
            list.error = relsReader.fault();
            return list;
        }
    }
    for (const QString& id : std::as_const(ids))
        list.parts.push_back(targets.value(id));
    list.ids = ids;
    return list;
}

// Date, slide number, footer and header placeholders. Their text is left out of the slide
// altogether, so the footer that group_korivel() looks for is never one of these.
bool skipped_placeholder(QStringView type)
{
    return type == QLatin1String("dt") || type == QLatin1String("sldNum") ||
           type == QLatin1String("ftr") || type == QLatin1String("hdr");
}

int size_of(const QXmlStreamReader& xml)
{
    // 0 stands for "size not stated here" throughout SlideParser and title_of(), which is why zero
    // and negative values are folded into it.
    bool ok = false;
    const int size = xml.attributes().value(QLatin1String("sz")).toInt(&ok);
    return ok && size > 0 ? size : 0;
}

// The text bodies of one slide part, in order.
class SlideParser {
public:
    // Use a fresh parser for each slide, since the members keep their state from one call to the
    // next. On a fault the shapes gathered so far are not handed over: the slide gets the fault
    // and no text.
    bool parse(const QString& part, const QByteArray& bytes, SlideText& slide)
    {
        PartReader reader(part, bytes);
        const bool read =
            reader.read([this](const QXmlStreamReader& xml, int depth) { start(xml, depth); },
                        [this](const QXmlStreamReader& xml, int depth) { end(xml, depth); },
                        [this](QStringView text) {
                            // Characters outside a "t" element, such as the white space between
                            // tags, are not slide text.
                            if (m_inText)
                                m_line += text;
                        });
        if (!read) {
            slide.fault = reader.fault();
            return false;
        }
        slide.shapes = std::move(m_shapes);
        return true;
    }

private:
    void start(const QXmlStreamReader& xml, int depth)
    {
        const QStringView name = xml.name();
        // A new shape clears the marks of the one before, so a title mark or position cannot carry
        // over to a shape that states none. A top of -1 means that the slide gives no position.
        if (name == QLatin1String("sp") || name == QLatin1String("graphicFrame")) {
            m_title = false;
            m_textBox = false;
            m_skipped = false;
            m_top = -1;
        } else if (name == QLatin1String("ph")) {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            m_title = type == QLatin1String("title") || type == QLatin1String("ctrTitle");
            m_skipped = skipped_placeholder(type);
        } else if (name == QLatin1String("off") && m_bodyDepth == 0) {
            bool ok = false;
            const qint64 top = xml.attributes().value(QLatin1String("y")).toLongLong(&ok);
            if (ok)
                m_top = top;
        } else if (name == QLatin1String("cNvSpPr")) {
            const QStringView box = xml.attributes().value(QLatin1String("txBox"));
            m_textBox = box == QLatin1String("1") || box == QLatin1String("true");
        } else if (name == QLatin1String("txBody")) {
            // The marks are copied as the body opens, since they precede it in the part. A table
            // frame may hold one body per cell; each becomes a shape of its own with the frame's
            // marks. A body nested in an open one starts nothing new.
            if (m_bodyDepth == 0) {
                m_bodyDepth = depth;
                m_body = SlideShapeText{};
                m_body.title = m_title;
                m_body.textBox = m_textBox;
                m_body.top = m_top;
                m_bodySize = 0;
            }
        } else if (m_bodyDepth > 0) {
            if (name == QLatin1String("p")) {
                m_line.clear();
                m_lineSize = 0;
                // Each paragraph starts again from the body's size, so a size set by the previous
                // paragraph does not leak into it.
                m_paragraphSize = m_bodySize;
            } else if (name == QLatin1String("br")) {
                // A line break inside a paragraph ends a lyric line just as the end of the
                // paragraph does.
                endLine();
            } else if (name == QLatin1String("t")) {
                m_inText = true;
                // A line counts as large as its largest run: runs of 2400 and 3200 give 3200. A
                // run that states no size counts with the paragraph's. This works because a run's
                // properties come before its text.
                m_lineSize = std::max(m_lineSize, m_runSize > 0 ? m_runSize : m_paragraphSize);
            } else if (name == QLatin1String("r") || name == QLatin1String("fld")) {
                // Forgets the size of the run before, and also one read from the properties of a
                // line break.
                m_runSize = 0;
            } else if (name == QLatin1String("rPr")) {
                m_runSize = size_of(xml);
            } else if (name == QLatin1String("defRPr")) {
                // In a list style with levels of 3200 and 2800, the first sets m_bodySize to 3200
                // and the second only moves m_paragraphSize to 2800; the next paragraph then
                // returns to 3200. Once text has been read, a default size affects just the
                // paragraph it stands in.
                if (const int size = size_of(xml); size > 0) {
                    m_paragraphSize = size;
                    if (m_bodySize == 0 && m_line.isEmpty() && m_body.lines.isEmpty())
                        m_bodySize = size; // a list style's first level
                }
            }
        }
    }

    void end(const QXmlStreamReader& xml, int depth)
    {
        const QStringView name = xml.name();
        if (m_bodyDepth == 0)
            return;
        // Comparing depths finds the end of the body that was opened, whatever is nested in it. A
        // body without lines is dropped, so a stored shape has at least one line; title_of()
        // relies on that.
        if (depth == m_bodyDepth) {
            m_bodyDepth = 0;
            if (!m_body.lines.isEmpty() && !m_skipped)
                m_shapes.push_back(std::move(m_body));
        } else if (name == QLatin1String("p")) {
            endLine();
        } else if (name == QLatin1String("t")) {
            m_inText = false;
        } else if (name == QLatin1String("r") || name == QLatin1String("fld")) {
            m_runSize = 0;
        }
    }

    void endLine()
    {
        const QString line = m_line.trimmed();
        // A line and its size are added together, keeping both lists equally long. Blank lines
        // leave no trace in either.
        if (!line.isEmpty()) {
            m_body.lines << line;
            m_body.sizes.push_back(m_lineSize > 0 ? m_lineSize : m_paragraphSize);
        }
        m_line.clear();
        m_lineSize = 0;
    }

    std::vector<SlideShapeText> m_shapes;
    SlideShapeText m_body;
    int m_bodyDepth = 0; // the depth of the open txBody, 0 outside one
    bool m_title = false;
    bool m_textBox = false;
    qint64 m_top = -1;
    bool m_skipped = false;
    bool m_inText = false;
    QString m_line;
    // These sizes go from narrow to wide: the line so far, the open run, the paragraph's default
    // and the body's default. 0 means unknown, and the next wider one is then used.
    int m_lineSize = 0;
    int m_runSize = 0;
    int m_paragraphSize = 0;
    int m_bodySize = 0;
};

// May throw; read_deck_text() turns that into an error. It returns either an error without slides
// or exactly one SlideText for each listed slide.
DeckText read_deck_text_unguarded(const QByteArray& bytes)
{
    DeckText deck;
    const ZipLimits limits = deck_zip_limits();
    const auto always = [](const QByteArray&) { return true; };
    ZipContents head = read_zip_archive(
        bytes, limits,
        [](const QString& name) {
            return name == kPresentation || name == kPresentationRels || name == kApp ||
                   name == kCore;
        },
        always);
    if (head.error) {
        deck.error = head.error;
        return deck;
    }
    QHash<QString, QByteArray> parts;
    for (ZipMember& member : head.members)
        parts.insert(member.name, std::move(member.bytes));
    for (const ZipPassedOver& passed : head.passedOver) {
        // Checked before list_slides(), which would see merely a missing part and call the file no
        // presentation; here the zip reader's own reason is kept. The other three parts may be
        // passed over without failing the deck.
        if (passed.name == kPresentation) {
            deck.error = passed.reason;
            return deck;
        }
    }
    const SlideList list = list_slides(parts);
    if (list.error) {
        deck.error = list.error;
        return deck;
    }
    deck.kind = written_by_korivel(parts) ? DeckKind::Korivel : DeckKind::Other;
    deck.slideHeight = list.slideHeight;
    // Frees the unpacked head before the slides are unpacked; list holds its own copies of what it
    // needs.
    parts.clear();

    // The slides are unpacked a batch at a time, each batch within the
    // zip bounds, and only their text is kept.
    for (size_t from = 0; from < list.parts.size(); from += kSlidesPerBatch) {
        // With 150 slides and batches of 64, the ranges are 0 to 63, 64 to 127 and 128 to 149.
        const size_t to = std::min(list.parts.size(), from + kSlidesPerBatch);
        // A part listed twice within a batch is requested once but parsed for each of its slides.
        const QSet<QString> wanted(list.parts.begin() + qsizetype(from),
                                   list.parts.begin() + qsizetype(to));
        ZipContents slides = read_zip_archive(
            bytes, limits, [&wanted](const QString& name) { return wanted.contains(name); },
            always);
        // An archive error in a later batch also discards the slides already read, so a deck is
        // never returned cut short.
        if (slides.error) {
            deck.error = slides.error;
            deck.slides.clear();
            return deck;
        }
        QHash<QString, QByteArray> slideParts;
        for (ZipMember& member : slides.members)
            slideParts.insert(member.name, std::move(member.bytes));
        QHash<QString, ImportMessage> unpackFaults;
        for (const ZipPassedOver& passed : slides.passedOver)
            unpackFaults.insert(passed.name, passed.reason);
        // Every index yields a slide, readable or not. The number of the last slide therefore
        // equals deck.slides.size(), which the tests for a closing slide depend on.
        for (size_t i = from; i < to; ++i) {
            const QString& part = list.parts[i];
            SlideText slide;
            slide.number = int(i + 1);
            if (const auto it = slideParts.constFind(part); it != slideParts.cend()) {
                SlideParser().parse(part, *it, slide);
            } else if (const auto fault = unpackFaults.constFind(part);
                       fault != unpackFaults.cend()) {
                slide.fault = *fault;
            } else {
                // Without a part name there is only the relationship id to show, so the message
                // names that instead.
                slide.fault = message(
                    "sarki_aktar_parca_yok",
                    {part.isEmpty() ? QStringLiteral("r:id \"%1\"").arg(list.ids.at(qsizetype(i)))
                                    : part});
            }
            deck.slides.push_back(std::move(slide));
        }
    }
    return deck;
}

// The key titles are compared by.
QString title_key(const QString& title)
{
    // For comparison only; the song keeps its title as its first slide wrote it.
    return collapse_white_space(title).toCaseFolded();
}

// A title broken over two lines, "Amazing" and "Grace", becomes "Amazing Grace".
QString joined(const QStringList& lines)
{
    return collapse_white_space(lines.join(QLatin1Char(' ')));
}

// Gathers the slides of one song, and the slides passed over, in order.
class Grouping {
public:
    // Keeps a reference, so the result must outlive this object. Call startSong() before the
    // addSlide() calls of a song, and finish() last: the slides passed over reach the result only
    // there.
    explicit Grouping(DeckSongs& out) : m_out(out) {}

    // A slide passed over keeps the first reason given for it.
    void passOver(int slide, ImportMessage reason) { m_passed.emplace(slide, std::move(reason)); }

    // Ends the last song and gives the slides passed over, in order, each
    // run of neighbours for one reason as one.
    void finish()
    {
        // Must come first, because a last song without words adds one more slide to m_passed.
        endSong();
        for (auto& [slide, reason] : m_passed) {
            if (!m_out.passed.empty()) {
                PassedSlides& last = m_out.passed.back();
                // Slides 4, 5 and 6 with the same key and arguments become one entry from 4 to 6.
                // Slide 8 with that reason starts a new entry, since 7 is missing between them.
                if (last.lastSlide == slide - 1 && last.reason.key == reason.key &&
                    last.reason.args == reason.args) {
                    last.lastSlide = slide;
                    continue;
                }
            }
            m_out.passed.push_back({slide, slide, std::move(reason)});
        }
        m_passed.clear();
    }

    void startSong(const QString& title, int slide)
    {
        // Closes the song before, so callers need not end it themselves when the title changes.
        endSong();
        m_open = true;
        m_title = title;
        m_firstSlide = slide;
        m_lastSlide = slide;
        m_slides.clear();
    }

    bool open() const { return m_open; }
    const QString& title() const { return m_title; }

    void addSlide(int slide, const QStringList& lines)
    {
        // A slide without words still extends the song's range but adds no section.
        m_lastSlide = slide;
        if (!lines.isEmpty())
            m_slides.push_back(lines);
    }

    void endSong()
    {
        if (!m_open)
            return;
        m_open = false;
        // A title without any words is reported at its first slide instead of giving an empty
        // song. If that slide already has a reason, as group_korivel() gives a slide holding just
        // a footer, the earlier reason stays.
        if (m_slides.empty()) {
            passOver(m_firstSlide, message("sarki_aktar_slayt_soz_yok", {m_title}));
            return;
        }
        DeckSong song;
        song.firstSlide = m_firstSlide;
        song.lastSlide = m_lastSlide;
        song.song.title = m_title;
        // Slides of the same words are one section sung again.
        std::map<QString, int> seen; // words -> index of the section
        // Counted beforehand, so words that return later are known as a chorus at their first
        // appearance. Slides with words A, B, D, B give sections V1, C and V2, and the order V1 C
        // V2 C.
        QHash<QString, int> counts;
        for (const QStringList& lines : m_slides)
            ++counts[lines.join(QLatin1Char('\n'))];
        int verses = 0;
        int choruses = 0;
        bool repeated = false;
        for (const QStringList& lines : m_slides) {
            const QString words = lines.join(QLatin1Char('\n'));
            const auto it = seen.find(words);
            if (it != seen.end()) {
                song.song.order << song.song.sections[size_t(it->second)].label;
                repeated = true;
                continue;
            }
            SongSection section;
            if (counts.value(words) > 1)
                section.label =
                    ++choruses == 1 ? QStringLiteral("C") : QStringLiteral("C%1").arg(choruses);
            else
                section.label = QStringLiteral("V%1").arg(++verses);
            section.lines = lines;
            // The index is taken before the section is appended, so it is the place the section is
            // about to get.
            seen.emplace(words, int(song.song.sections.size()));
            song.song.order << section.label;
            song.song.sections.push_back(std::move(section));
        }
        // Without a repeat the order would merely list the sections as they are stored, so it is
        // left empty.
        if (!repeated)
            song.song.order.clear();
        m_out.songs.push_back(std::move(song));
    }

private:
    DeckSongs& m_out;
    // Sorted by slide number, which lets finish() merge neighbours in one pass even though reasons
    // are not recorded in slide order.
    std::map<int, ImportMessage> m_passed; // slide number -> why
    bool m_open = false;
    QString m_title;
    int m_firstSlide = 0;
    int m_lastSlide = 0;
    std::vector<QStringList> m_slides;
};

// Passes over a slide that cannot be read or holds no text, without
// ending the song around it; false for a slide with text.
bool passed_without_text(const DeckText& deck, const SlideText& slide, Grouping& grouping)
{
    // Looked at before the shapes, because a slide with a fault has no shapes either and would
    // otherwise be reported as having no text.
    if (slide.fault) {
        grouping.passOver(slide.number, *slide.fault);
        return true;
    }
    if (!slide.shapes.empty())
        return false;
    const bool closing = deck.kind == DeckKind::Korivel && slide.number == int(deck.slides.size());
    grouping.passOver(slide.number, closing ? message("sarki_aktar_slayt_kapanis")
                                            : message("sarki_aktar_slayt_metin_yok"));
    return true;
}

// The footer carries the song's title, so neighbouring slides with equal footers form one song. A
// reading, or a slide with text but no footer, ends the song; a slide without text does not.
void group_korivel(const DeckText& deck, Grouping& grouping)
{
    for (const SlideText& slide : deck.slides) {
        if (passed_without_text(deck, slide, grouping))
            continue;
        // The footer: a text box, or (once another program has saved the
        // deck, which may drop the mark) text in the lowest fifth.
        const auto footer = std::find_if(
            slide.shapes.rbegin(), slide.shapes.rend(), [&deck](const SlideShapeText& shape) {
                // The search runs from the back, so the last matching shape is the footer. At the
                // default height of 6858000 the limit is 5486400. A shape without a position has
                // top -1 and can match only as a text box.
                return shape.textBox || shape.top >= deck.slideHeight * 4 / 5;
            });
        if (footer == slide.shapes.rend()) {
            grouping.endSong();
            grouping.passOver(slide.number, slide.number == int(deck.slides.size())
                                                ? message("sarki_aktar_slayt_kapanis")
                                                : message("sarki_aktar_slayt_alt_bilgi_yok"));
            continue;
        }
        const QString title = joined(footer->lines);
        if (is_reading_title(title)) {
            grouping.endSong();
            grouping.passOver(slide.number, message("sarki_aktar_slayt_okuma", {title}));
            continue;
        }
        QStringList words;
        // Compared by address and not by text, so a lyric shape that repeats the title's words is
        // kept.
        for (const SlideShapeText& shape : slide.shapes)
            if (&shape != &*footer)
                words << shape.lines;
        // Only the open song is compared: a title that returns after another song starts a second
        // song.
        if (!grouping.open() || title_key(grouping.title()) != title_key(title))
            grouping.startSong(title, slide.number);
        // Such a slide is reported as passed over and still counts towards the song's range
        // through addSlide().
        if (words.isEmpty())
            grouping.passOver(slide.number, message("sarki_aktar_slayt_metin_yok"));
        grouping.addSlide(slide.number, words);
    }
}

// The title of a slide of another program and the words beside it.
struct TitledSlide {
    QString title;
    QStringList words;
};

TitledSlide title_of(const SlideText& slide)
{
    TitledSlide titled;
    // The first shape marked as title gives the title; any further one is counted among the words.
    for (const SlideShapeText& shape : slide.shapes) {
        if (shape.title && titled.title.isEmpty())
            titled.title = joined(shape.lines);
        else
            titled.words << shape.lines;
    }
    // With fewer than two lines there is no first line to set apart from words after it.
    if (!titled.title.isEmpty() || titled.words.size() < 2)
        return titled;
    // The first line, when it stands out as the largest.
    const int first = slide.shapes.front().sizes.front();
    // First sizes followed by others: 4400, 2800, 2800 make the first line the title; 4400, 4400
    // do not, as it must be strictly larger; 4400, 0 do not, as one size is unknown. An unknown
    // first size rules it out from the start.
    bool largest = first > 0;
    bool seenFirst = false;
    for (const SlideShapeText& shape : slide.shapes)
        for (const int size : shape.sizes) {
            // Skips the first line's own size, which would otherwise fail the comparison with
            // itself.
            if (!seenFirst) {
                seenFirst = true;
                continue;
            }
            if (size == 0 || size >= first)
                largest = false; // a size left to the layout may be anything
        }
    if (largest) {
        // Taken out of the words, so that the title is not sung as a lyric line.
        titled.title = titled.words.takeFirst();
    }
    return titled;
}

// A slide without a title belongs to whatever came before it: to the reading being passed over,
// else to the open song. Before any title there is neither, and the slide is passed over.
void group_other(const DeckText& deck, Grouping& grouping)
{
    QString reading; // the reading whose slides are being passed over
    for (const SlideText& slide : deck.slides) {
        if (passed_without_text(deck, slide, grouping))
            continue;
        const TitledSlide titled = title_of(slide);
        if (!titled.title.isEmpty()) {
            if (is_reading_title(titled.title)) {
                grouping.endSong();
                reading = titled.title;
                grouping.passOver(slide.number, message("sarki_aktar_slayt_okuma", {reading}));
                continue;
            }
            // A song title ends the reading; otherwise the untitled slides of this song would be
            // passed over as part of it.
            reading.clear();
            if (!grouping.open() || title_key(grouping.title()) != title_key(titled.title))
                grouping.startSong(titled.title, slide.number);
        } else if (!reading.isEmpty()) {
            grouping.passOver(slide.number, message("sarki_aktar_slayt_okuma", {reading}));
            continue;
        } else if (!grouping.open()) {
            grouping.passOver(slide.number, message("sarki_aktar_slayt_baslik_yok"));
            continue;
        }
        grouping.addSlide(slide.number, titled.words);
    }
}

bool known_book(const QString& book)
{
    const QString key = book_name_key(book);
    // Refused before the search, so that a name with nothing left in its key cannot match a table
    // entry whose key is empty too.
    if (key.isEmpty())
        return false;
    for (const BibleBook& known : bible_books())
        if (key == book_name_key(known.english) || key == book_name_key(known.turkish) ||
            key == book_name_key(known.osis) || key == book_name_key(known.usfm))
            return true;
    for (const BookSpelling& spelling : book_spellings())
        if (key == book_name_key(spelling.name))
            return true;
    return false;
}

} // namespace

// Tests for a zip archive and nothing more. Another kind of zip passes here and is turned down in
// list_slides(), when ppt/presentation.xml is not found.
bool looks_like_deck(QByteArrayView bytes)
{
    return looks_like_zip(bytes);
}

bool is_reading_title(const QString& title)
{
    const std::optional<ScriptureReference> reference = read_scripture_reference(title);
    if (!reference)
        return false;
    // A known book is enough, even with whole chapters. For an unknown book at least one span must
    // name verses, so a title read as an unknown word and a chapter number, in the manner of "Hymn
    // 317", remains a song.
    if (known_book(reference->book))
        return true;
    return std::any_of(reference->spans.begin(), reference->spans.end(),
                       [](const VerseSpan& span) { return !span.wholeChapters(); });
}

DeckText read_deck_text(const QByteArray& bytes)
{
    try {
        return read_deck_text_unguarded(bytes);
    } catch (const std::exception& error) {
        // Starts from an empty result, so nothing read before the exception is returned beside the
        // error.
        DeckText deck;
        deck.error = message("ice_aktar_zip_acilamadi", {QString::fromLocal8Bit(error.what())});
        return deck;
    } catch (...) {
        DeckText deck;
        deck.error = message("ice_aktar_zip_acilamadi", {QStringLiteral("?")});
        return deck;
    }
}

DeckSongs group_deck_songs(const DeckText& deck)
{
    DeckSongs songs;
    // Error, kind and slide count are filled in before anything can fail, so they are there for a
    // deck that gives no songs as well.
    songs.error = deck.error;
    songs.kind = deck.kind;
    songs.slideCount = int(deck.slides.size());
    if (deck.error)
        return songs;
    try {
        Grouping grouping(songs);
        if (deck.kind == DeckKind::Korivel)
            group_korivel(deck, grouping);
        else
            group_other(deck, grouping);
        grouping.finish();
    } catch (...) { // memory running out on a hostile deck: the deck, not the run, fails
        // Songs finished before the exception are already in the result, so they are removed to
        // avoid returning half a deck.
        songs.songs.clear();
        songs.passed.clear();
        songs.error = message("sarki_aktar_hata_sunum_degil");
    }
    return songs;
}

DeckSongs read_deck_songs(const QByteArray& bytes)
{
    return group_deck_songs(read_deck_text(bytes));
}
