/*
 * Mends damage in the verse texts of an imported Bible and words the messages about it, about
 * overlaps and about completeness. mend_source_damage takes the coverage once, then goes through
 * the verses: bridge, psalm heading, apostrophes, lone digits. The SourceDamage it returns holds
 * the counts and references from which slide_changes and damage_lines build their messages.
 * Overlaps are reported last, since mended bridges widen the spans compared. completeness_lines
 * works apart from the mending and sets a VerseCoverage against the standard verse counts.
 */
#include "import/bible/bible_checks.h"

#include "import/bible/book_namer.h"
#include "import/bible/standard_verse_counts.h"
#include "import/bible/versification.h"
#include "library/bible_books.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

#include <optional>
#include <string_view>

namespace {

// The first books of the New Testament in bible_books().
constexpr int kFirstNewTestamentBook = 39;
constexpr int kPsalms = 18;
constexpr int kBookCount = 66;

struct BridgePrefix {
    long long last = 0; // 0 when the number is too long to be a verse
    QString written;    // the prefix as the text has it, "-15"
    qsizetype rest = 0; // where the verse's own text starts
};

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// "-15 text" (or with an en dash): the bridge's last verse and where the
// text after it starts. A dash with no number after it, or a number not
// followed by a space or the end, is no bridge.
std::optional<BridgePrefix> bridge_prefix(const QByteArray& text)
{
    qsizetype at = 0;
    if (text.startsWith('-'))
        at = 1;
    else if (text.startsWith("\xE2\x80\x93"))
        at = 3;
    else
        return std::nullopt;
    const qsizetype digits = at;
    while (at < text.size() && is_digit(text.at(at)))
        ++at;
    if (at == digits || (at < text.size() && text.at(at) != ' '))
        return std::nullopt;
    BridgePrefix prefix;
    prefix.written = QString::fromUtf8(text.left(at));
    // Nine digits at most keep the conversion far from overflow. A longer number, or one starting
    // with 0, leaves last at 0, and the prefix is still returned, so mend_bridge reports it
    // instead of passing over it.
    if (at - digits <= 9 && text.at(digits) != '0')
        prefix.last = text.mid(digits, at - digits).toLongLong();
    while (at < text.size() && text.at(at) == ' ')
        ++at;
    prefix.rest = at;
    return prefix;
}

// Whether the UTF-8 character at at is a capital letter.
bool capital_at(const QByteArray& text, qsizetype at)
{
    const auto lead = static_cast<unsigned char>(text.at(at));
    if (lead < 0x80)
        return lead >= 'A' && lead <= 'Z';
    // The lead byte tells the character's length: 0xC3 opens a two-byte one such as Ç. A stray
    // continuation byte counts as length 1 and decodes to the replacement character, which is no
    // capital.
    const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const QString character = QString::fromUtf8(text.mid(at, length));
    if (character.isEmpty())
        return false;
    return QChar::isUpper(character.at(0).isHighSurrogate() && character.size() > 1
                              ? QChar::surrogateToUcs4(character.at(0), character.at(1))
                              : character.at(0).unicode());
}

// The length of an opening quotation mark or bracket at at ("‹", "«", "“",
// "‘", "„", '"', "'", "("), or 0.
qsizetype opening_mark_at(const QByteArray& text, qsizetype at)
{
    static constexpr std::string_view kMarks[] = {
        "\xE2\x80\xB9", "\xC2\xAB", "\xE2\x80\x9C", "\xE2\x80\x98", "\xE2\x80\x9E", "\"", "'", "("};
    const QByteArrayView rest = QByteArrayView(text).sliced(at);
    for (const std::string_view mark : kMarks)
        if (rest.startsWith(QByteArrayView(mark.data(), qsizetype(mark.size()))))
            return qsizetype(mark.size());
    return 0;
}

// Where text holds a lone digit before a capital letter (after at most two
// opening marks, "2 ‹‹Bu"): the offsets of the digits.
std::vector<qsizetype> lone_digits(const QByteArray& text)
{
    std::vector<qsizetype> found;
    // These bounds keep the reads at i - 1, i + 1 and i + 2 within the text; a digit that opens
    // the text is passed over.
    for (qsizetype i = 1; i + 2 < text.size(); ++i) {
        const char c = text.at(i);
        if (c < '1' || c > '9' || text.at(i - 1) != ' ' || text.at(i + 1) != ' ')
            continue;
        qsizetype at = i + 2;
        for (int marks = 0; marks < 2 && at < text.size(); ++marks) {
            const qsizetype mark = opening_mark_at(text, at);
            if (mark == 0)
                break;
            at += mark;
        }
        // In "said 2 Bu" the 2 at offset 5 counts; in "had 2 sons" the small letter rules it out.
        if (at < text.size() && capital_at(text, at))
            found.push_back(i);
    }
    return found;
}

// Each digit, with the spaces on both sides, becomes a line feed.
QByteArray digits_as_line_breaks(const QByteArray& text, const std::vector<qsizetype>& digits)
{
    // With "a 2 Bu" and the digit at offset 2, the loop copies "a", adds the line feed and goes on
    // from offset 4, "Bu". The offsets must be ascending and belong to this very text, as
    // lone_digits gives them.
    QByteArray out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (const qsizetype at : digits) {
        out += text.mid(from, at - 1 - from);
        out += '\n';
        from = at + 2; // the digit and the space after it
    }
    out += text.mid(from);
    return out;
}

QString verse_reference(const QString& book, const ImportedVerse& verse)
{
    return book + QLatin1Char(' ') + number_text(verse.chapter) + QLatin1Char(':') +
           number_text(verse.verse);
}

// count goes up at each call while the list stops at kMaxListedReferences, so listed() can later
// say how many were left out.
void note_reference(QStringList& references, qint64& count, const QString& book,
                    const ImportedVerse& verse)
{
    if (count++ < kMaxListedReferences)
        references << verse_reference(book, verse);
}

// A book with an index is identified by that alone, its name left empty; a book without one has
// only its name to go by.
ChapterRef chapter_of(const ImportedVerse& verse, long long chapter)
{
    return {verse.book, verse.book >= 0 ? QString() : verse.bookName, chapter};
}

// Whether the bridge "verse-last" can only mean the verses from verse to last.
bool bridge_is_certain(const VerseCoverage& coverage, const ImportedVerse& verse, long long last)
{
    const auto* number = std::get_if<long long>(&verse.verse);
    const auto* chapter = std::get_if<long long>(&verse.chapter);
    if (!number || !chapter || last <= *number)
        return false;
    const ChapterRef ref = chapter_of(verse, *chapter);
    // A verse inside the bridge that the source also holds on its own speaks against it: with 14
    // reading "-16 ...", a separate 15 makes the bridge uncertain.
    if (coverage.covers_any(ref, {*number + 1, last}))
        return false;
    const auto counts = standard_verse_counts(verse.book);
    const bool inTable =
        *chapter <= qsizetype(counts.size()) && last <= counts[std::size_t(*chapter - 1)];
    // Either witness will do: the standard count reaches last, or the source has a later verse in
    // the chapter, which shows that the chapter goes on past last.
    return inTable || coverage.last_verse(ref) > last;
}

// Moves a bridge from the text into the verse number: verse 14 with "-15 and he" becomes verse
// "14-15" with "and he". A bridge with no text after it, or one that is not certain, stays as it
// is and is reported with its prefix as written.
void mend_bridge(BibleText& text, ImportedVerse& verse, const VerseCoverage& coverage,
                 const QString& book, SourceDamage& damage)
{
    const auto prefix = bridge_prefix(verse.text);
    if (!prefix)
        return;
    if (prefix->rest >= verse.text.size() || !bridge_is_certain(coverage, verse, prefix->last)) {
        text.problem({verse.bookName, number_text(verse.chapter), number_text(verse.verse), 0},
                     QStringLiteral("ice_aktar_sorun_kopru_belirsiz"), {prefix->written});
        return;
    }
    verse.verse = number_text(verse.verse) + QLatin1Char('-') + QString::number(prefix->last);
    verse.text = verse.text.mid(prefix->rest);
    // Recorded after verse.verse has changed, so the place names the whole range, "3:14-15".
    damage.bridges.push_back(
        {book, number_text(verse.chapter) + QLatin1Char(':') + number_text(verse.verse)});
}

// The psalm whose heading may stand at the end of verse: the next psalm
// when verse is the last its source holds of a psalm, 1 for the last verse
// of the book before the Psalms; 0 for any other verse.
long long next_psalm(const ImportedVerse& verse, const VerseCoverage& coverage)
{
    const auto* chapter = std::get_if<long long>(&verse.chapter);
    const auto span = verse_span(verse.verse);
    if (!chapter || !span || (verse.book != kPsalms && verse.book != kPsalms - 1))
        return 0;
    // The end of a psalm is the last verse the source holds, not the standard count's, so a psalm
    // numbered otherwise still ends where its text does.
    if (coverage.last_verse(chapter_of(verse, *chapter)) != span->last)
        return 0;
    if (verse.book == kPsalms)
        return *chapter + 1;
    return *chapter == qsizetype(standard_verse_counts(verse.book).size()) ? 1 : 0;
}

// Whether rest, the text after a psalm's number, can be a title. Nothing at all will do, as a
// heading may be a bare "PSALM 2"; a small first letter marks running text, as in "psalm 2 says".
bool opens_title(QStringView rest)
{
    if (rest.isEmpty())
        return true;
    const QChar first = rest.front();
    return first.isUpper() || first == QLatin1Char('"') || first == QChar(0x201C) ||
           first == QChar(0x2018) || first == QLatin1Char('\'') || first == QLatin1Char('(');
}

// Takes the next psalm's heading off the end of verse; true when it did.
bool mend_psalm_title(ImportedVerse& verse, long long next)
{
    if (next <= 0 || !verse.text.contains(' '))
        return false;
    // The optional first group takes a line such as "BOOK II" off together with the heading after
    // it. The lookahead wants a space or the end after the number, so "PSALM 1234" does not match
    // as 123.
    static const QRegularExpression heading(
        QStringLiteral("(?:\\s+BOOK\\s+[IVX]+)?\\s+(?:PSALMS?|MEZMUR)\\s+(\\d{1,3})(?=\\s|$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QString text = QString::fromUtf8(verse.text);
    for (auto it = heading.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // A verse that mentions some other psalm keeps its text: only a heading with the number
        // next is cut, and later matches are still tried.
        if (match.captured(1).toLongLong() != next)
            continue;
        const QStringView rest = QStringView(text).sliced(match.capturedEnd()).trimmed();
        const QStringView before = QStringView(text).first(match.capturedStart()).trimmed();
        // Cutting with an empty before would leave the verse without text; a rest longer than
        // kMaxPsalmTitleChars is taken for verse text. With next 2, "they perish. PSALM 2 The
        // Reign" passes and keeps "they perish."
        if (before.isEmpty() || rest.size() > kMaxPsalmTitleChars || !opens_title(rest))
            continue;
        verse.text = before.toUtf8();
        return true;
    }
    return false;
}

bool is_opening_context(QChar c)
{
    return c.isSpace() || c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('"') ||
           c == QChar(0x201C) || c == QChar(0x2018) || c == QChar(0x00AB) || c == QChar(0x2039) ||
           c == QChar(0x2014) || c == QChar(0x2013);
}

// Backticks and acute accents standing for apostrophes become ’, or ‘
// where they open a quotation: how many were mended.
qint64 mend_apostrophes(ImportedVerse& verse)
{
    if (!verse.text.contains('`') && !verse.text.contains("\xC2\xB4"))
        return 0;
    QString text = QString::fromUtf8(verse.text);
    qint64 mended = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('`') && text[i] != QChar(0x00B4))
            continue;
        // An opening mark needs both sides to agree: in "say `Come" a space stands before and a
        // letter after, giving ‘, while "don`t" has a letter before and gets ’.
        const bool afterOpening = i == 0 || is_opening_context(text[i - 1]);
        const bool beforeWord = i + 1 < text.size() && text[i + 1].isLetterOrNumber();
        text[i] = afterOpening && beforeWord ? QChar(0x2018) : QChar(0x2019);
        ++mended;
    }
    verse.text = text.toUtf8();
    return mended;
}

// Collects a list's first items and counts the rest.
class ShortList final {
public:
    // item is called only while the list has room, so texts past the limit are not built. weight
    // goes into total alone: a gap of verses 3-5 adds 3 to total but one entry.
    void add(const std::function<QString()>& item, long long weight)
    {
        total += weight;
        if (m_items.size() < kMaxListedReferences)
            m_items << item();
        ++m_entries;
    }
    bool empty() const { return m_entries == 0; }
    ImportMessage line() const { return listed(m_items, m_entries); }

    long long total = 0; // verses, chapters or books counted

private:
    QStringList m_items;
    qsizetype m_entries = 0;
};

void add_list(QList<ImportMessage>& lines, const QString& key, const ShortList& list)
{
    if (list.empty())
        return;
    lines << ImportMessage{key, {QString::number(list.total)}} << list.line();
}

// Reports each record that covers a verse an earlier-sorted record of the
// same chapter covers too ("14-15" beside "15"); both are kept, as the
// source gives them.
void report_overlaps(BibleText& text)
{
    // These entries are sorted in place of the verses, which keep the source's order; index leads
    // back to the verse. Records without a plain chapter number or a readable span take no part.
    struct Entry {
        std::size_t index;
        long long chapter;
        VerseSpan span;
    };
    std::vector<Entry> entries;
    entries.reserve(text.verses.size());
    for (std::size_t i = 0; i < text.verses.size(); ++i) {
        const ImportedVerse& verse = text.verses[i];
        const auto* chapter = std::get_if<long long>(&verse.chapter);
        const auto span = verse_span(verse.verse);
        if (chapter && span)
            entries.push_back({i, *chapter, *span});
    }
    const auto sameChapter = [&](const Entry& a, const Entry& b) {
        const ImportedVerse& x = text.verses[a.index];
        const ImportedVerse& y = text.verses[b.index];
        return x.book == y.book && a.chapter == b.chapter &&
               (x.book >= 0 || x.bookName == y.bookName);
    };
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        const ImportedVerse& x = text.verses[a.index];
        const ImportedVerse& y = text.verses[b.index];
        if (x.book != y.book)
            return x.book < y.book;
        if (x.book < 0 && x.bookName != y.bookName)
            return x.bookName < y.bookName;
        if (a.chapter != b.chapter)
            return a.chapter < b.chapter;
        return a.span.first != b.span.first ? a.span.first < b.span.first : a.index < b.index;
    });
    // widest is the entry that reaches furthest so far in the chapter, not simply the one before.
    // With 14-20, 15 and 18 in turn, 18 is tested against 14-20 and caught, though 15 ended before
    // it.
    for (std::size_t i = 1, widest = 0; i < entries.size(); ++i) {
        if (!sameChapter(entries[widest], entries[i])) {
            widest = i;
            continue;
        }
        if (entries[i].span.first <= entries[widest].span.last) {
            const ImportedVerse& verse = text.verses[entries[i].index];
            const ImportedVerse& other = text.verses[entries[widest].index];
            text.problem({verse.bookName, number_text(verse.chapter), number_text(verse.verse), 0},
                         QStringLiteral("ice_aktar_sorun_ortusuyor"), {number_text(other.verse)});
        }
        if (entries[i].span.last > entries[widest].span.last)
            widest = i;
    }
}

} // namespace

QString span_text(VerseSpan span)
{
    return span.first == span.last
               ? QString::number(span.first)
               : QString::number(span.first) + QLatin1Char('-') + QString::number(span.last);
}

QString reference_text(const QString& book, long long chapter, const QString& verse)
{
    QString text = book + QLatin1Char(' ') + QString::number(chapter);
    if (!verse.isEmpty())
        text += QLatin1Char(':') + verse;
    return text;
}

// items may already be cut to the limit, as note_reference and ShortList do, so total must be the
// uncut number of items: what is left out is worked out from it.
ImportMessage listed(const QStringList& items, qsizetype total)
{
    const QString shown = items.mid(0, kMaxListedReferences).join(QStringLiteral(", "));
    if (total <= kMaxListedReferences)
        return {QStringLiteral("ice_aktar_liste"), {shown}};
    return {QStringLiteral("ice_aktar_liste_daha"),
            {shown, QString::number(total - kMaxListedReferences)}};
}

VerseCoverage coverage_of(const BibleText& text)
{
    VerseCoverage coverage;
    for (const ImportedVerse& verse : text.verses)
        coverage.add(verse.book, verse.bookName, verse.chapter, verse.verse);
    coverage.join();
    return coverage;
}

SourceDamage mend_source_damage(BibleText& text, BookNames names, VerseDigits digits)
{
    SourceDamage damage;
    damage.digitChoice = digits;
    // Taken before any mend, so a bridge is judged by the numbering the source gave, whatever was
    // mended earlier in the loop.
    const VerseCoverage coverage = coverage_of(text);
    BookNamer namer(names);
    std::vector<std::size_t> withDigits;
    for (std::size_t i = 0; i < text.verses.size(); ++i) {
        ImportedVerse& verse = text.verses[i];
        const QString& book = namer.name_of(verse);
        mend_bridge(text, verse, coverage, book, damage);
        // The heading must go before lone_digits looks, or the 2 in "PSALM 2 The Reign" would
        // count as a lone digit.
        if (mend_psalm_title(verse, next_psalm(verse, coverage)))
            note_reference(damage.titleReferences, damage.titles, book, verse);
        // Apostrophes also come before the digit search: opening_mark_at knows ‘ but not the
        // backtick, so the digit in "said 2 `Bu" is found only once the mark is mended.
        if (const qint64 mended = mend_apostrophes(verse); mended > 0) {
            damage.apostrophes += mended;
            note_reference(damage.apostropheReferences, damage.apostropheVerses, book, verse);
        }
        if (const auto found = lone_digits(verse.text); !found.empty()) {
            damage.digits += qint64(found.size());
            note_reference(damage.digitReferences, damage.digitVerses, book, verse);
            withDigits.push_back(i);
        }
    }
    // The choice depends on how many verses of the whole text have such digits, so the line breaks
    // wait until the loop is done. Mend needs kMinDigitVersesToMend verses, MendAlways a single
    // one; with any other choice the digits stay.
    damage.digitsMended =
        !withDigits.empty() &&
        (digits == VerseDigits::MendAlways ||
         (digits == VerseDigits::Mend && damage.digitVerses >= kMinDigitVersesToMend));
    if (damage.digitsMended)
        for (const std::size_t i : withDigits)
            text.verses[i].text =
                digits_as_line_breaks(text.verses[i].text, lone_digits(text.verses[i].text));
    report_overlaps(text);
    return damage;
}

// Gathers one note for each kind of damage found, digits that were left in place included. With no
// notes the entry's line stays unset. Bridges are not noted here; damage_lines lists them.
ImportEntry slide_changes(const QString& source, const SourceDamage& damage)
{
    ImportEntry entry;
    const auto count = [](qint64 n) { return QString::number(n); };
    if (damage.digits > 0) {
        if (damage.digitsMended)
            entry.notes << ImportMessage{QStringLiteral("ice_aktar_hasar_rakam_satir"),
                                         {count(damage.digits), count(damage.digitVerses)}};
        else if (damage.digitChoice == VerseDigits::Keep)
            entry.notes << ImportMessage{QStringLiteral("ice_aktar_hasar_rakam_birakildi"),
                                         {count(damage.digits), count(damage.digitVerses)}};
        else
            entry.notes << ImportMessage{
                QStringLiteral("ice_aktar_hasar_rakam_az"),
                {count(damage.digits), count(damage.digitVerses), count(kMinDigitVersesToMend)}};
    }
    if (damage.titles > 0)
        entry.notes << ImportMessage{QStringLiteral("ice_aktar_hasar_baslik"),
                                     {count(damage.titles)}};
    if (damage.apostrophes > 0)
        entry.notes << ImportMessage{QStringLiteral("ice_aktar_hasar_kesme"),
                                     {count(damage.apostrophes), count(damage.apostropheVerses)}};
    if (!entry.notes.isEmpty())
        entry.line = {QStringLiteral("ice_aktar_slayt_degisiklik"), {source}};
    return entry;
}

QList<ImportMessage> damage_lines(const QString& source, const SourceDamage& damage)
{
    QList<ImportMessage> lines;
    if (!damage.bridges.empty()) {
        lines << ImportMessage{QStringLiteral("ice_aktar_hasar_kopru"),
                               {source, QString::number(damage.bridges.size())}};
        // Every mend is listed, one line a book, for the operator to check.
        QString book;
        QStringList places;
        // Closes the current book's line. It runs when the book changes and once more at the end,
        // without which the last book's places would be lost. A book that comes up again later
        // gets a further line.
        const auto flush = [&] {
            if (!places.isEmpty())
                lines << ImportMessage{
                    QStringLiteral("ice_aktar_liste"),
                    {book + QLatin1Char(' ') + places.join(QStringLiteral(", "))}};
            places.clear();
        };
        for (const BridgeMend& mend : damage.bridges) {
            if (mend.book != book) {
                flush();
                book = mend.book;
            }
            places << mend.place;
        }
        flush();
    }
    // The number given is of verses, not single marks, to agree with the references listed. titles
    // serves as it is, since a verse loses at most one heading.
    const auto places = [&](const char* key, qint64 verses, const QStringList& references) {
        if (verses > 0)
            lines << ImportMessage{QLatin1String(key), {source, QString::number(verses)}}
                  << listed(references, verses);
    };
    places("ice_aktar_ayrinti_rakam", damage.digitVerses, damage.digitReferences);
    places("ice_aktar_ayrinti_baslik", damage.titles, damage.titleReferences);
    places("ice_aktar_ayrinti_kesme", damage.apostropheVerses, damage.apostropheReferences);
    return lines;
}

QList<ImportMessage> completeness_lines(const VerseCoverage& coverage,
                                        const std::function<QString(int)>& bookName,
                                        const std::function<QString(const QString&)>& otherBookName)
{
    const std::vector<VerseCoverage::Chapter> chapters = coverage.chapters();
    // These lists point into chapters, which must stay unchanged until the function is done.
    std::vector<std::vector<const VerseCoverage::Chapter*>> byBook(kBookCount);
    ShortList others;
    QSet<QString> otherNames;
    for (const VerseCoverage::Chapter& chapter : chapters) {
        if (chapter.ref.book >= 0 && chapter.ref.book < kBookCount)
            byBook[std::size_t(chapter.ref.book)].push_back(&chapter);
        else if (!otherNames.contains(chapter.ref.bookName)) {
            otherNames.insert(chapter.ref.bookName);
            others.add(
                [&] {
                    return otherBookName ? otherBookName(chapter.ref.bookName)
                                         : chapter.ref.bookName;
                },
                1);
        }
    }
    const auto anyIn = [&](int from, int to) {
        for (int book = from; book < to; ++book)
            if (!byBook[std::size_t(book)].empty())
                return true;
        return false;
    };
    QList<ImportMessage> lines;
    const bool oldTestament = anyIn(0, kFirstNewTestamentBook);
    const bool newTestament = anyIn(kFirstNewTestamentBook, kBookCount);
    int from = 0;
    int to = kBookCount;
    // Holding books of just one testament narrows the comparison to it, so the other's books are
    // not listed as missing. With neither, the whole range stays and all 66 are missing.
    if (!oldTestament && newTestament) {
        lines << ImportMessage{QStringLiteral("ice_aktar_tamlik_yeni_ahit"), {}};
        from = kFirstNewTestamentBook;
    } else if (oldTestament && !newTestament) {
        lines << ImportMessage{QStringLiteral("ice_aktar_tamlik_eski_ahit"), {}};
        to = kFirstNewTestamentBook;
    }
    if (!others.empty())
        lines << ImportMessage{QStringLiteral("ice_aktar_tamlik_ek_kitap"),
                               {QString::number(others.total)}}
              << others.line();

    ShortList missingBooks;
    ShortList missingChapters;
    ShortList gaps;
    ShortList beyond;
    QList<ImportMessage> renumbered;
    for (int book = from; book < to; ++book) {
        const auto& held = byBook[std::size_t(book)];
        const QString name = bookName(book);
        if (held.empty()) {
            missingBooks.add([&] { return name; }, 1);
            continue;
        }
        // Verses numbered as another translation numbers them are neither
        // missing nor beyond the count.
        const Renumbering known = known_renumbering(book, name, held);
        renumbered << known.items;
        // Only the parts of a gap that the known renumbering does not explain are counted, each as
        // one entry weighted by its verses.
        const auto addGap = [&](long long chapter, VerseSpan gap) {
            for (const VerseSpan& part : not_explained(gap, known.elsewhere.value(chapter)))
                gaps.add([&] { return reference_text(name, chapter, span_text(part)); },
                         part.last - part.first + 1);
        };
        const auto addBeyond = [&](long long chapter, VerseSpan over) {
            for (const VerseSpan& part : not_explained(over, known.renumbered.value(chapter)))
                beyond.add([&] { return reference_text(name, chapter, span_text(part)); },
                           part.last - part.first + 1);
        };
        const auto counts = standard_verse_counts(book);
        // next walks held in step with the standard chapters and moves on only at a match, which
        // relies on the book's chapters coming in ascending order.
        std::size_t next = 0;
        for (long long chapter = 1; chapter <= qsizetype(counts.size()); ++chapter) {
            if (next >= held.size() || held[next]->ref.chapter != chapter) {
                // A chapter wholly explained by the renumbering is not missing; one explained only
                // in part is listed as missing whole.
                if (not_explained({1, kWholeChapter}, known.elsewhere.value(chapter)).empty())
                    continue;
                missingChapters.add([&] { return reference_text(name, chapter, {}); }, 1);
                continue;
            }
            const long long count = counts[std::size_t(chapter - 1)];
            // The lowest verse not yet seen. With count 10 and spans 1-3 and 6-12, the second span
            // finds 4 expected and adds the gap 4-5, then 11-12 as beyond the count; expected ends
            // at 13, so no gap follows.
            long long expected = 1;
            for (const VerseSpan& span : held[next]->spans) {
                if (span.first > expected && expected <= count)
                    addGap(chapter, {expected, std::min(span.first - 1, count)});
                expected = std::max(expected, span.last + 1);
                if (span.last > count)
                    addBeyond(chapter, {std::max(span.first, count + 1), span.last});
            }
            if (expected <= count)
                addGap(chapter, {expected, count});
            ++next;
        }
        for (; next < held.size(); ++next) // chapters past the standard count
            for (const VerseSpan& span : held[next]->spans)
                addBeyond(held[next]->ref.chapter, span);
    }
    if (!renumbered.isEmpty()) {
        lines << ImportMessage{QStringLiteral("ice_aktar_tamlik_numara"),
                               {QString::number(renumbered.size())}}
              << renumbered.mid(0, kMaxListedReferences);
        if (renumbered.size() > kMaxListedReferences)
            lines << ImportMessage{QStringLiteral("ice_aktar_numara_daha"),
                                   {QString::number(renumbered.size() - kMaxListedReferences)}};
    }
    add_list(lines, QStringLiteral("ice_aktar_tamlik_eksik_kitap"), missingBooks);
    add_list(lines, QStringLiteral("ice_aktar_tamlik_eksik_bolum"), missingChapters);
    add_list(lines, QStringLiteral("ice_aktar_tamlik_eksik_ayet"), gaps);
    add_list(lines, QStringLiteral("ice_aktar_tamlik_fazla_ayet"), beyond);
    // The message of completeness needs the full range of books, so a whole New Testament alone
    // does not get it. Extra books and renumbered verses do not stand in its way, and it goes
    // ahead of the lines already added.
    if (from == 0 && to == kBookCount && missingBooks.empty() && missingChapters.empty() &&
        gaps.empty() && beyond.empty())
        lines.prepend(ImportMessage{QStringLiteral("ice_aktar_tamlik_tam"), {}});
    return lines;
}
