#include "import/bible/bible_text.h"

#include <QSet>
#include <QStringEncoder>

void BibleText::problem(const ImportPlace& place, const QString& key, const QStringList& args)
{
    if (problems.size() >= kMaxKeptProblems) {
        ++problemsNotKept;
        return;
    }
    problems.push_back({QString(), place, ImportMessage{key, args}});
}

void BibleText::fail(const ImportPlace& place, const QString& key, const QStringList& args)
{
    failed = true;
    // The reason a source was refused is always kept.
    problems.push_back({QString(), place, ImportMessage{key, args}});
}

namespace {

// Punctuation that closes what stands before it: no space goes before it.
bool closes(QChar c)
{
    return QStringView(u",.;:!?)]").contains(c);
}

} // namespace

void append_verse_text(QString& verse, QStringView text, bool& gap)
{
    if (text.isEmpty())
        return;
    if (gap) {
        // Where a note stood between a word and its punctuation, the space
        // before the note is not kept ("Hiddekel <note/>, das").
        const QStringView rest = text.trimmed();
        if (rest.isEmpty()) {
            verse += text; // the gap lasts until the next word or sign
            return;
        }
        if (closes(rest.front())) {
            while (!verse.isEmpty() && verse.back().isSpace())
                verse.chop(1);
            text = text.sliced(rest.data() - text.data());
        }
    }
    if (gap && !verse.isEmpty() && verse.back().isLetterOrNumber() &&
        text.front().isLetterOrNumber())
        verse += QLatin1Char(' ');
    gap = false;
    verse += text;
}

namespace {

// 1 to 999,999,999 in plain ASCII digits, no sign, no leading zero.
std::optional<long long> positive_number(QStringView text)
{
    if (text.isEmpty() || text.size() > 9 || text.front() == QLatin1Char('0'))
        return std::nullopt;
    long long value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

long long first_number(const AyetKaydi::Number& number)
{
    if (const auto* value = std::get_if<long long>(&number))
        return *value;
    const QString& text = std::get<QString>(number);
    return positive_number(QStringView(text).left(text.indexOf(QLatin1Char('-')))).value_or(0);
}

// The UTF-8 of text in a buffer of exactly its size: a whole Bible is held
// this way, and the plain conversion reserves three bytes a character.
QByteArray exact_utf8(QStringView text)
{
    qsizetype size = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80)
            size += 1;
        else if (u < 0x800)
            size += 2;
        else if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            size += 4, ++i;
        else
            size += 3; // a lone surrogate becomes U+FFFD
    }
    QByteArray utf8(size, Qt::Uninitialized);
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    char* const end = encoder.appendToBuffer(utf8.data(), text);
    utf8.truncate(end - utf8.constData());
    return utf8;
}

// A chapter number as a file writes it: "16" gives 16; anything else (0,
// "-3", "x", "16a", more than nine digits, a range) gives nothing.
std::optional<AyetKaydi::Number> chapter_number(QStringView text)
{
    if (const auto value = positive_number(text.trimmed()))
        return AyetKaydi::Number{*value};
    return std::nullopt;
}

// A verse number as a file writes it: "16" gives 16, a range "15-16"
// stays the string "15-16"; anything else (as for chapter_number, or a
// backward range) gives nothing.
std::optional<AyetKaydi::Number> verse_number(QStringView text)
{
    text = text.trimmed();
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return chapter_number(text);
    const auto from = positive_number(text.left(dash));
    const auto to = positive_number(text.mid(dash + 1));
    if (!from || !to || *to < *from)
        return std::nullopt;
    if (*to == *from)
        return AyetKaydi::Number{*from};
    return AyetKaydi::Number{QString::number(*from) + QLatin1Char('-') + QString::number(*to)};
}

} // namespace

BibleText failed_text(const QString& key, const QStringList& args)
{
    BibleText text;
    text.fail({}, key, args);
    return text;
}

BibleReadLimits limits_after(BibleReadLimits limits, const BibleText& text)
{
    limits.heldVerses += qint64(text.verses.size());
    // UTF-8 bytes: never fewer than the UTF-16 units the bound counts.
    for (const ImportedVerse& verse : text.verses)
        limits.heldTextChars += verse.text.size();
    return limits;
}

VerseCollector::VerseCollector(BibleText& out, const BibleReadLimits& limits)
    : m_out(out), m_limits(limits)
{
}

bool VerseCollector::add(int book, const QString& bookName, QStringView chapter, QStringView verse,
                         QStringView rawText, qint64 line)
{
    if (m_out.failed)
        return false;
    ImportPlace place{bookName, chapter.toString(), verse.toString(), line};
    // A verse file's reference needs a book: one outside the 66 with no
    // name of its own gives none (the readers report such a book once).
    if (book < 0 && (bookName == m_lastRawName ? m_lastName.isEmpty()
                                               : collapse_white_space(bookName).isEmpty()))
        return true;
    const auto chapterValue = chapter_number(chapter);
    const auto verseValue = verse_number(verse);
    if (!chapterValue || !verseValue) {
        m_out.problem(place, QStringLiteral("ice_aktar_sorun_numara"),
                      {chapterValue ? verse.toString() : chapter.toString()});
        return true;
    }
    place.chapter = number_text(*chapterValue);
    place.verse = number_text(*verseValue);
    QString text = collapse_white_space(rawText);
    if (text.isEmpty()) {
        m_out.problem(place, QStringLiteral("ice_aktar_sorun_bos_ayet"));
        return true;
    }
    const QString bookKey = book >= 0 ? QString::number(book) : QLatin1Char('~') + bookName;
    const QString key =
        bookKey + QLatin1Char('\n') + place.chapter + QLatin1Char('\n') + place.verse;
    if (m_seen.contains(key)) {
        m_out.problem(place, QStringLiteral("ice_aktar_sorun_tekrar"));
        return true;
    }
    const long long chapterFirst = first_number(*chapterValue);
    const long long verseFirst = first_number(*verseValue);
    if (bookKey == m_lastBookKey && (chapterFirst < m_lastChapter ||
                                     (chapterFirst == m_lastChapter && verseFirst < m_lastVerse)))
        m_out.problem(
            place, QStringLiteral("ice_aktar_sorun_sira"),
            {QString::number(m_lastChapter) + QLatin1Char(':') + QString::number(m_lastVerse)});
    m_lastBookKey = bookKey;
    m_lastChapter = chapterFirst;
    m_lastVerse = verseFirst;

    m_chars += text.size();
    if (m_limits.heldVerses + qint64(m_out.verses.size()) >= m_limits.maxVerses ||
        m_limits.heldTextChars + m_chars > m_limits.maxTextChars) {
        fail_too_large(place);
        m_out.verses.clear();
        m_out.verses.shrink_to_fit();
        return false;
    }
    m_seen.insert(key, 0);
    if (bookName != m_lastRawName) {
        m_lastRawName = bookName;
        m_lastName = collapse_white_space(bookName);
    }
    m_out.verses.push_back({book, m_lastName, *chapterValue, *verseValue, exact_utf8(text)});
    return true;
}

bool VerseCollector::verse_fits(qsizetype chars, const ImportPlace& place)
{
    if (m_limits.heldTextChars + chars <= m_limits.maxTextChars)
        return true;
    fail_too_large(place);
    return false;
}

void VerseCollector::fail_too_large(const ImportPlace& place)
{
    m_out.fail(place, QStringLiteral("ice_aktar_sorun_cok_buyuk"),
               {QString::number(m_limits.maxVerses),
                QString::number(m_limits.maxTextChars / (1024 * 1024))});
}

void VerseCollector::finish()
{
    if (m_out.failed) {
        m_out.verses.clear();
        return;
    }
    QSet<QString> books;
    QSet<QString> chapters;
    for (const ImportedVerse& verse : m_out.verses) {
        const QString book =
            verse.book >= 0 ? QString::number(verse.book) : QLatin1Char('~') + verse.bookName;
        books.insert(book);
        chapters.insert(book + QLatin1Char('\n') + number_text(verse.chapter));
    }
    m_out.books = int(books.size());
    m_out.chapters = int(chapters.size());
}
