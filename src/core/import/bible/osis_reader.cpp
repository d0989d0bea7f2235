/*
 * Turns the token stream of an OSIS document into verses, with at most one verse open at a time. A
 * verse start tag stores its reference, depth and line; character tokens then add to its text
 * until an end tag, the next verse or the end of the input closes it, and the finished verse goes
 * to the collector. Two depths steer this: one says where a container verse ends, the other marks
 * a left-out element whose whole content is skipped. The loop stops once the result is marked
 * failed.
 */
#include "import/bible/osis_reader.h"

#include "import/bible/book_table.h"
#include "import/bible/xml_bible_source.h"

#include <QSet>

namespace {

bool is_dropped(const QXmlStreamReader& xml)
{
    const QStringView name = xml.name();
    return name == u"note" || name == u"title" || name == u"figure" || name == u"rdg";
}

bool is_boundary(const QXmlStreamReader& xml)
{
    const QStringView name = xml.name();
    return name == u"p" || name == u"l" || name == u"lg" || name == u"lb" || name == u"list" ||
           name == u"item" || name == u"div" || name == u"br" || name == u"chapter";
}

// "Bible.KJV:John.3.16" → book "John", chapter "3", verse "16".
struct OsisRef {
    QString book;
    QString chapter;
    QString verse;
};

OsisRef parse_ref(QStringView ref)
{
    if (const qsizetype colon = ref.indexOf(QLatin1Char(':')); colon >= 0)
        ref = ref.mid(colon + 1);
    // The dots are searched from the right: in "John.3.16" they are at 6 and 4, and any further
    // dot would stay in the book part. A dot at position 0 is treated as no dot, since no book
    // would stand before it.
    const qsizetype last = ref.lastIndexOf(QLatin1Char('.'));
    if (last <= 0)
        return {ref.toString(), {}, {}};
    const qsizetype middle = ref.left(last).lastIndexOf(QLatin1Char('.'));
    if (middle <= 0)
        return {ref.left(last).toString(), ref.mid(last + 1).toString(), {}};
    return {ref.left(middle).toString(), ref.mid(middle + 1, last - middle - 1).toString(),
            ref.mid(last + 1).toString()};
}

// The verse an osisID names; several ids of one chapter make a range.
OsisRef verse_ref(QStringView osisId)
{
    const QList<QStringView> ids = osisId.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (ids.isEmpty())
        return {};
    OsisRef first = parse_ref(ids.first());
    if (ids.size() > 1) {
        const OsisRef last = parse_ref(ids.last());
        // Only the first and the last id count: "John.3.16 John.3.17" gives "16-17". If the last
        // one lies in another chapter or book, the verse keeps the first id alone.
        if (last.book == first.book && last.chapter == first.chapter && last.verse != first.verse)
            first.verse += QLatin1Char('-') + last.verse;
    }
    return first;
}

class OsisReader final {
public:
    OsisReader(QIODevice& device, const BibleReadLimits& limits)
        : m_verses(m_out, limits), m_source(device, limits, m_out)
    {
        m_out.format = QStringLiteral("OSIS");
    }

    BibleText read()
    {
        QXmlStreamReader& xml = m_source.xml();
        while (m_source.next() && !m_out.failed) {
            switch (xml.tokenType()) {
            case QXmlStreamReader::StartElement:
                start_element(xml);
                break;
            case QXmlStreamReader::EndElement:
                end_element(xml);
                break;
            case QXmlStreamReader::Characters:
                if (m_inVerse && !m_droppedDepth)
                    append(xml.text());
                break;
            default:
                break;
            }
        }
        if (m_inVerse && !m_out.failed)
            finish_verse(); // a milestone verse left open at the end
        m_verses.finish();
        return std::move(m_out);
    }

private:
    void start_element(QXmlStreamReader& xml)
    {
        if (m_droppedDepth)
            return;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"osisText" && m_out.language.isEmpty()) {
            m_out.language = attributes.value(QLatin1StringView("xml:lang")).toString();
            return;
        }
        if (xml.name() == u"verse") {
            if (attributes.hasAttribute(QLatin1StringView("eID"))) {
                if (m_inVerse && !m_container)
                    finish_verse();
                return;
            }
            if (m_inVerse)
                finish_verse(); // a verse that never said where it ends
            // A verse tag without sID is a container, closed by its own end tag. One with sID
            // stays open past its own end tag and waits for an eID.
            start_verse(attributes, !attributes.hasAttribute(QLatin1StringView("sID")));
            return;
        }
        // Outside a verse a dropped element needs no tracking, as its text is not collected
        // anyway.
        if (!m_inVerse)
            return;
        if (is_dropped(xml))
            m_droppedDepth = m_source.depth();
        else if (is_boundary(xml))
            m_text += QLatin1Char(' ');
    }

    void end_element(QXmlStreamReader& xml)
    {
        if (m_droppedDepth) {
            // This relies on depth() counting an element at its start tag and no longer at its end
            // tag. Elements nested in the dropped one therefore end at the stored depth or deeper,
            // and only the dropped one itself ends above it.
            if (m_source.depth() < m_droppedDepth) {
                m_droppedDepth = 0;
                m_gap = true;
            }
            return;
        }
        if (!m_inVerse)
            return;
        if (m_container && m_source.depth() < m_verseDepth)
            finish_verse();
        else if (is_boundary(xml))
            m_text += QLatin1Char(' ');
    }

    void start_verse(const QXmlStreamAttributes& attributes, bool container)
    {
        QStringView id = attributes.value(QLatin1StringView("osisID"));
        if (id.isEmpty())
            id = attributes.value(QLatin1StringView("sID"));
        m_ref = verse_ref(id);
        m_inVerse = true;
        m_container = container;
        m_verseDepth = m_source.depth();
        m_line = m_source.line();
        m_text.clear();
        m_gap = false;
    }

    void append(QStringView text)
    {
        append_verse_text(m_text, text, m_gap);
        // Checked after each piece of text, so the limit applies while a verse is still growing
        // and not only once it is closed.
        m_verses.verse_fits(m_text.size(), {m_ref.book, m_ref.chapter, m_ref.verse, m_line});
    }

    void finish_verse()
    {
        m_inVerse = false;
        const int book = book_by_osis_id(m_ref.book);
        if (m_ref.book.isEmpty()) {
            m_out.problem({{}, {}, {}, m_line}, QStringLiteral("ice_aktar_sorun_kitap_adsiz"),
                          {QString()});
            return;
        }
        // Each unknown id is reported once, and after 1000 different ids no more are. The verse
        // itself is still added, with book -1 and the id as its name.
        if (book < 0 && m_unknownBooks.size() < 1000 && !m_unknownBooks.contains(m_ref.book)) {
            m_unknownBooks.insert(m_ref.book);
            m_out.problem({m_ref.book, {}, {}, m_line},
                          QStringLiteral("ice_aktar_sorun_kitap_bilinmiyor"), {m_ref.book});
        }
        m_verses.add(book, m_ref.book, m_ref.chapter, m_ref.verse, m_text, m_line);
    }

    // Declared before the two members below, which are given a reference to it in the constructor.
    BibleText m_out;
    VerseCollector m_verses;
    XmlBibleSource m_source;
    QSet<QString> m_unknownBooks;
    OsisRef m_ref;
    QString m_text;
    bool m_inVerse = false;
    bool m_gap = false; // a dropped element just ended
    bool m_container = false;
    int m_verseDepth = 0;
    int m_droppedDepth = 0;
    qint64 m_line = 0;
};

} // namespace

BibleText read_osis(QIODevice& device, const BibleReadLimits& limits)
{
    return OsisReader(device, limits).read();
}
