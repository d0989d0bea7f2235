/*
 * Turns a typed passage into a book and a list of verse spans, and writes spans back as text. The
 * text is split where the book ends; Tokens then cuts the remainder into numbers and separators,
 * and read_item() consumes one span at a time, leaving the current token on whatever follows it.
 * The reading loop hands the chapter of one item on to the next, so that a bare number after a
 * comma can be a verse. A failure at any point discards the whole reference rather than returning
 * the part read so far.
 */
#include "library/scripture_reference.h"

namespace {

constexpr int kMaxDigits = 9; // keeps every number within an int

bool is_ascii_digit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool is_dash(QChar c)
{
    // Hyphen-minus, hyphen, non-breaking hyphen, figure dash, en dash, em dash, minus.
    const char16_t u = c.unicode();
    return u == u'-' || (u >= 0x2010 && u <= 0x2014) || u == 0x2212;
}

bool is_apostrophe(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'\'' || u == u'`' || u == 0x2018 || u == 0x2019 || u == 0x02BC || u == 0x00B4;
}

// May stand inside a book name, between its letters.
bool is_book_character(QChar c)
{
    return c.isLetter() || c.isMark() || c.isSpace() || c == QLatin1Char('.') || is_apostrophe(c);
}

// The numbers and separators after the book, one token at a time.
class Tokens {
public:
    enum Kind { Number, Colon, Dash, Comma, Semicolon, End, Invalid };

    // The first token is read at once, so kind() is valid before any call to advance().
    explicit Tokens(QStringView text) : m_text(text) { advance(); }

    Kind kind() const { return m_kind; }
    int number() const { return m_number; }

    void advance()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
        // The end repeats: a further advance() stays at End and reads nothing past the text.
        if (m_pos == m_text.size()) {
            m_kind = End;
            return;
        }
        const QChar c = m_text[m_pos];
        if (is_ascii_digit(c)) {
            readNumber();
            return;
        }
        ++m_pos;
        // "3.16" is written for "3:16" in much of Europe, Turkey included.
        if (c == QLatin1Char(':') || c == QLatin1Char('.'))
            m_kind = Colon;
        else if (is_dash(c))
            m_kind = Dash;
        else if (c == QLatin1Char(','))
            m_kind = Comma;
        else if (c == QLatin1Char(';'))
            m_kind = Semicolon;
        else
            m_kind = Invalid;
    }

private:
    void readNumber()
    {
        const qsizetype start = m_pos;
        int value = 0;
        while (m_pos < m_text.size() && is_ascii_digit(m_text[m_pos])) {
            // Checked before the tenth digit is added, so the multiplication below cannot
            // overflow. Leading zeros count as digits too: "0000000016" is refused.
            if (m_pos - start == kMaxDigits) {
                m_kind = Invalid;
                return;
            }
            value = value * 10 + (m_text[m_pos].unicode() - u'0');
            ++m_pos;
        }
        // Zero is refused here because VerseSpan uses verse 0 to mean a whole chapter; a typed
        // "3:0" would otherwise read as chapter 3.
        m_kind = value > 0 ? Number : Invalid;
        m_number = value;
    }

    QStringView m_text;
    qsizetype m_pos = 0;
    Kind m_kind = End;
    int m_number = 0;
};

// Where the book ends and the chapters begin, or -1 when the text does not
// start with a book followed by a digit.
qsizetype end_of_book(QStringView text)
{
    // For "1. Korintliler 13" the leading part passes "1", the dot and the space, and the loop
    // below then runs from "K" to the "1" of "13", which is the position returned.
    qsizetype pos = 0;
    // A book number: digits, then an optional dot and spaces, then a letter.
    while (pos < text.size() && is_ascii_digit(text[pos]))
        ++pos;
    if (pos > 0) {
        if (pos < text.size() && text[pos] == QLatin1Char('.'))
            ++pos;
        while (pos < text.size() && text[pos].isSpace())
            ++pos;
        // Without a letter here the digits are no book number, as in "3:16", which names no book.
        if (pos == text.size() || !text[pos].isLetter())
            return -1;
    }
    // Dots, spaces and apostrophes alone make no book, so ". 3" is refused.
    bool sawLetter = false;
    while (pos < text.size() && !is_ascii_digit(text[pos])) {
        if (!is_book_character(text[pos]))
            return -1;
        sawLetter = sawLetter || text[pos].isLetter();
        ++pos;
    }
    return sawLetter && pos < text.size() ? pos : -1;
}

bool runs_forward(const VerseSpan& span)
{
    // Verses are both 0 here, so only the chapters can be compared.
    if (span.wholeChapters())
        return span.toChapter >= span.fromChapter;
    return span.toChapter > span.fromChapter ||
           (span.toChapter == span.fromChapter && span.toVerse >= span.fromVerse);
}

// One item: "c", "c-c", "c:v", "c:v-v", "c:v-c:v", "c-c:v"; or, when
// `verseOfChapter` is not 0, "v", "v-v", "v-c:v" in that chapter.
std::optional<VerseSpan> read_item(Tokens& tokens, int verseOfChapter)
{
    if (tokens.kind() != Tokens::Number)
        return std::nullopt;
    VerseSpan span;
    const int first = tokens.number();
    tokens.advance();
    if (tokens.kind() == Tokens::Colon) {
        tokens.advance();
        if (tokens.kind() != Tokens::Number)
            return std::nullopt;
        span.fromChapter = first;
        span.fromVerse = tokens.number();
        tokens.advance();
    } else if (verseOfChapter != 0) {
        // In "8:28,31" the second item arrives with verseOfChapter 8 and becomes 8:31. An item
        // with its own colon, as in "8:28,9:1", has taken the branch above and ignores it.
        span.fromChapter = verseOfChapter;
        span.fromVerse = first;
    } else {
        span.fromChapter = first;
    }

    if (tokens.kind() != Tokens::Dash) {
        span.toChapter = span.fromChapter;
        span.toVerse = span.fromVerse;
        return span;
    }
    tokens.advance();
    if (tokens.kind() != Tokens::Number)
        return std::nullopt;
    const int last = tokens.number();
    tokens.advance();
    if (tokens.kind() == Tokens::Colon) {
        tokens.advance();
        if (tokens.kind() != Tokens::Number)
            return std::nullopt;
        span.toChapter = last;
        span.toVerse = tokens.number();
        tokens.advance();
        if (span.fromVerse == 0)
            span.fromVerse = 1; // "3-4:2": from the start of chapter 3
    } else if (span.wholeChapters()) {
        // A bare number after the dash has the same unit as the start: "23-24" ends at chapter 24,
        // while "3:16-18" ends at verse 18 of chapter 3.
        span.toChapter = last;
    } else {
        span.toChapter = span.fromChapter;
        span.toVerse = last;
    }
    if (!runs_forward(span))
        return std::nullopt;
    return span;
}

QString verse_part(const VerseSpan& span)
{
    // Names no chapter, so it suits only a span that starts and ends in the same one; both callers
    // check that first.
    QString part = QString::number(span.fromVerse);
    if (span.toVerse != span.fromVerse)
        part += QLatin1Char('-') + QString::number(span.toVerse);
    return part;
}

QString full_part(const VerseSpan& span)
{
    if (span.wholeChapters()) {
        QString part = QString::number(span.fromChapter);
        if (span.toChapter != span.fromChapter)
            part += QLatin1Char('-') + QString::number(span.toChapter);
        return part;
    }
    if (span.toChapter == span.fromChapter)
        return QString::number(span.fromChapter) + QLatin1Char(':') + verse_part(span);
    return QString::number(span.fromChapter) + QLatin1Char(':') + QString::number(span.fromVerse) +
           QLatin1Char('-') + QString::number(span.toChapter) + QLatin1Char(':') +
           QString::number(span.toVerse);
}

} // namespace

std::optional<ScriptureReference> read_scripture_reference(QStringView text)
{
    text = text.trimmed();
    const qsizetype bookEnd = end_of_book(text);
    if (bookEnd < 0)
        return std::nullopt;

    ScriptureReference reference;
    // The split falls on the first chapter digit, so the space before it still belongs to the book
    // part and is trimmed off.
    reference.book = text.first(bookEnd).trimmed().toString();
    Tokens tokens(text.sliced(bookEnd));
    int verseOfChapter = 0; // after ",", when the last item named verses
    while (true) {
        const auto span = read_item(tokens, verseOfChapter);
        // The size is tested before the item is added: exactly kMaxReferenceItems items pass, and
        // one more refuses the whole text.
        if (!span || reference.spans.size() == kMaxReferenceItems)
            return std::nullopt;
        reference.spans.push_back(*span);
        const Tokens::Kind separator = tokens.kind();
        if (separator == Tokens::End)
            return reference;
        if (separator != Tokens::Comma && separator != Tokens::Semicolon)
            return std::nullopt;
        // The chapter carried on is the one where the span ended: in "3:16-4:2,5" the 5 is verse
        // 4:5. A semicolon or a whole-chapter item resets it to 0, which makes the next bare
        // number a chapter.
        verseOfChapter = separator == Tokens::Comma && !span->wholeChapters() ? span->toChapter : 0;
        // After a trailing separator this reaches End, which read_item() refuses on the next
        // round.
        tokens.advance();
    }
}

QString spans_label(const std::vector<VerseSpan>& spans)
{
    QString label;
    const VerseSpan* previous = nullptr;
    for (const VerseSpan& span : spans) {
        // The short form mirrors how a comma is read back, so the label yields the same spans. A
        // span that crosses chapters is written in full even when it starts in the current one:
        // 3:16 followed by 3:17-4:2 gives "3:16; 3:17-4:2".
        const bool sameChapter = previous && !previous->wholeChapters() && !span.wholeChapters() &&
                                 span.fromChapter == span.toChapter &&
                                 span.fromChapter == previous->toChapter;
        if (sameChapter)
            label += QLatin1Char(',') + verse_part(span);
        else
            label += (previous ? QStringLiteral("; ") : QString()) + full_part(span);
        previous = &span;
    }
    return label;
}
