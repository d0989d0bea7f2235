/*
 * Reads one USFM book in a single pass over its characters. read_usfm() checks the bytes, makes
 * every line end a '\n' and hands the text to UsfmReader. There each backslash goes to marker(),
 * which closes spans or passes an opening marker to opening(); the flags these set decide whether
 * the characters after it are verse text, part of a book name or dropped. A verse grows in
 * m_verseText until the next \v, \c, \id or the end of the text, when finish_verse() hands it to
 * the collector under the book and chapter then in force.
 */
#include "import/bible/usfm_reader.h"

#include "common/utf8.h"
#include "import/bible/book_table.h"

namespace {

// Markers whose line is no verse text: headings, titles, introductions,
// identification. Compared without the trailing level digit.
bool is_line_marker(QStringView name)
{
    static const QStringList names{
        u"ide"_qs, u"rem"_qs, u"toc"_qs, u"toca"_qs, u"usfm"_qs, u"sts"_qs, u"restore"_qs,
        u"mt"_qs,  u"mte"_qs, u"ms"_qs,  u"mr"_qs,   u"s"_qs,    u"sr"_qs,  u"r"_qs,
        u"d"_qs,   u"sp"_qs,  u"sd"_qs,  u"cl"_qs,   u"cd"_qs,   u"cp"_qs,  u"periph"_qs,
        u"qa"_qs,  u"is"_qs,  u"ip"_qs,  u"ipi"_qs,  u"im"_qs,   u"imi"_qs, u"ipq"_qs,
        u"imq"_qs, u"ipr"_qs, u"iq"_qs,  u"ib"_qs,   u"ili"_qs,  u"iot"_qs, u"io"_qs,
        u"iex"_qs, u"imt"_qs, u"imte"_qs, u"ie"_qs,  u"lit"_qs};
    return names.contains(name);
}

// Paragraph and poetry markers: a verse runs on across them.
bool is_paragraph_marker(QStringView name)
{
    static const QStringList names{
        u"p"_qs,   u"m"_qs,   u"po"_qs, u"pr"_qs, u"cls"_qs, u"pmo"_qs, u"pm"_qs, u"pmc"_qs,
        u"pmr"_qs, u"pi"_qs,  u"mi"_qs, u"nb"_qs, u"pc"_qs,  u"ph"_qs,  u"b"_qs,  u"q"_qs,
        u"qr"_qs,  u"qc"_qs,  u"qm"_qs, u"qd"_qs, u"lh"_qs,  u"li"_qs,  u"lf"_qs, u"lim"_qs,
        u"pb"_qs,  u"tr"_qs,  u"th"_qs, u"thr"_qs, u"tc"_qs, u"tcr"_qs, u"liv"_qs};
    return names.contains(name);
}

// Spans dropped with their content up to their end marker.
bool is_dropped_span(QStringView name)
{
    static const QStringList names{u"f"_qs,  u"fe"_qs, u"ef"_qs, u"x"_qs,  u"ex"_qs,
                                   u"rq"_qs, u"fig"_qs, u"va"_qs, u"vp"_qs, u"ca"_qs};
    return names.contains(name);
}

// Cuts the level off a marker: "q1" gives "q", "mt2" gives "mt". The result is a view into name,
// so it must not outlive the string behind it.
QStringView without_level(QStringView name)
{
    while (!name.isEmpty() && name.back().isDigit())
        name.chop(1);
    return name;
}

// Serves one read: read() moves the result out at its end. The text is held by reference and must
// outlive the reader.
class UsfmReader final {
public:
    UsfmReader(const QString& text, const BibleReadLimits& limits)
        : m_text(text), m_verses(m_out, limits)
    {
        m_out.format = QStringLiteral("USFM");
    }

    BibleText read()
    {
        const qsizetype size = m_text.size();
        for (m_at = 0; m_at < size && !m_out.failed;) {
            const QChar c = m_text.at(m_at);
            if (c == QLatin1Char('\\')) {
                // marker() moves m_at past at least the backslash, so the loop goes on even when
                // no name follows.
                marker();
                continue;
            }
            ++m_at;
            if (c == QLatin1Char('\n')) {
                ++m_line;
                // Runs before the space is added, so a heading inside a verse ends with its line
                // and the verse goes on after it. The line break becomes a space, which keeps the
                // words on both sides apart.
                end_of_line();
                if (m_inVerse && m_dropUntil.isEmpty())
                    m_verseText += QLatin1Char(' ');
                continue;
            }
            // Tested before the verse flags, because \h and \toc1 normally stand where no verse is
            // open and their text would be dropped below.
            if (m_capture) {
                *m_capture += c;
                continue;
            }
            if (m_skipLine || !m_dropUntil.isEmpty() || m_inAttributes || !m_inVerse)
                continue;
            // A bar starts attributes only inside an open character marker: in "\w word|x\w*" the
            // "word" is kept and "x" dropped. A bar in plain verse text stays text.
            if (c == QLatin1Char('|') && m_openCharacters > 0) {
                m_inAttributes = true;
                continue;
            }
            if (m_gap) {
                const QChar one[1] = {c};
                append_verse_text(m_verseText, QStringView(one, 1), m_gap);
            } else {
                m_verseText += c;
            }
            // Asked as the verse grows and not just at its end, so a huge verse can be noticed
            // early. The loop stops through m_out.failed; no result is looked at here.
            m_verses.verse_fits(m_verseText.size(), {m_bookName, m_chapter, m_verse, m_line});
        }
        // The last line may lack a line break and the last verse has no marker after it, so both
        // are closed by hand.
        if (!m_out.failed) {
            end_of_line();
            finish_verse();
        }
        if (!m_out.failed && !m_haveBook)
            m_out.fail({}, QStringLiteral("ice_aktar_sorun_usfm_kitap_yok"));
        m_verses.finish();
        return std::move(m_out);
    }

private:
    // Ends what lasts for one line: skipping and the capture of a name. A dropped span is left
    // open, since a footnote may run over several lines.
    void end_of_line()
    {
        m_skipLine = false;
        if (m_capture) {
            *m_capture = m_capture->trimmed();
            m_capture = nullptr;
        }
    }

    // A word after a marker: "\c 1", "\v 15-16", "\id ROM".
    QString word()
    {
        // Steps over blanks but not over a line break, so "\id" at the end of a line gives an
        // empty word. The break itself is left for read(), which counts lines there.
        while (m_at < m_text.size() && (m_text.at(m_at) == QLatin1Char(' ') ||
                                        m_text.at(m_at) == QLatin1Char('\t')))
            ++m_at;
        const qsizetype start = m_at;
        while (m_at < m_text.size() && !m_text.at(m_at).isSpace() && m_text.at(m_at) != QLatin1Char('\\'))
            ++m_at;
        return m_text.mid(start, m_at - start);
    }

    // Reads the marker at m_at: an optional '+' (a nested marker, "\+nd"), an ASCII name, and a
    // '*' if it closes. The '+' is not part of the name, so "\+nd" and "\nd" are treated alike.
    void marker()
    {
        qsizetype at = m_at + 1;
        if (at < m_text.size() && m_text.at(at) == QLatin1Char('+'))
            ++at;
        const qsizetype nameStart = at;
        while (at < m_text.size() && (m_text.at(at).isLetterOrNumber() || m_text.at(at) == QLatin1Char('-')) &&
               m_text.at(at).unicode() < 0x80)
            ++at;
        const QString name = m_text.mid(nameStart, at - nameStart);
        const bool closing = at < m_text.size() && m_text.at(at) == QLatin1Char('*');
        if (closing)
            ++at;
        m_at = at;
        // Any marker ends the attributes, so the flag need not know which marker opened them.
        m_inAttributes = false;
        if (name.isEmpty()) {
            if (!closing)
                ++m_at; // a lone backslash: dropped
            return;     // "\*": the end of a milestone
        }
        if (closing) {
            // Inside a dropped span only the end of that same span counts: in "\f + \fq word\fq*
            // note\f*" the "\fq*" is passed over and "\f*" ends it.
            if (!m_dropUntil.isEmpty()) {
                if (name == m_dropUntil) {
                    m_dropUntil.clear();
                    m_gap = true;
                }
                return;
            }
            // The count stays at zero for an end marker that has no opening one.
            if (m_openCharacters > 0)
                --m_openCharacters;
            return;
        }
        // The one space after an opening marker belongs to the marker.
        if (m_at < m_text.size() && (m_text.at(m_at) == QLatin1Char(' ') || m_text.at(m_at) == QLatin1Char('\t')))
            ++m_at;
        if (!m_dropUntil.isEmpty())
            return; // inside a footnote everything waits for its end
        opening(name);
    }

    // The order of the tests matters. Milestones are known by their "-s" or "-e" ending, and
    // "toc1" must be taken as a name before its base "toc" is found among the line markers.
    void opening(const QString& name)
    {
        const QStringView base = without_level(name);
        if (name.endsWith(QLatin1String("-s")) || name.endsWith(QLatin1String("-e"))) {
            skip_milestone_attributes();
            return;
        }
        if (name == u"id") {
            // The open verse belongs to the book before, so it is handed over before start_book()
            // replaces the code and clears the chapter.
            finish_verse();
            start_book(word());
            m_skipLine = true;
            return;
        }
        if (name == u"h" || name == u"toc1") {
            if (m_verseText.isEmpty() || !m_inVerse) {
                m_capture = name == u"h" ? &m_header : &m_toc1;
                m_capture->clear();
            }
            return;
        }
        if (name == u"c") {
            // Must come before m_chapter changes, or the last verse of a chapter would be filed
            // under the next.
            finish_verse();
            m_chapter = word();
            m_skipLine = true; // the rest of the line (trailing spaces)
            return;
        }
        if (name == u"v") {
            finish_verse();
            // \c skips the rest of its line; clearing that here keeps the text when "\c 3 \v 1
            // ..." stands on one line.
            m_skipLine = false;
            m_verse = word();
            m_inVerse = true;
            m_verseLine = m_line;
            m_verseText.clear();
            // A character marker left open in the verse before must not make a bar in this one
            // look like the start of attributes.
            m_openCharacters = 0;
            m_gap = false;
            return;
        }
        if (is_dropped_span(base)) {
            // The full name is kept, not the base, because marker() compares it with the end
            // marker as written.
            m_dropUntil = name;
            return;
        }
        if (is_line_marker(base)) {
            m_skipLine = true;
            return;
        }
        if (is_paragraph_marker(base)) {
            m_skipLine = false;
            if (m_inVerse)
                m_verseText += QLatin1Char(' ');
            return;
        }
        ++m_openCharacters; // a character marker: its words are kept
    }

    void skip_milestone_attributes()
    {
        const qsizetype end = m_text.indexOf(QLatin1String("\\*"), m_at);
        const qsizetype newline = m_text.indexOf(QLatin1Char('\n'), m_at);
        // Attributes never run past the line; a milestone without "\*"
        // ends there.
        if (end >= 0 && (newline < 0 || end < newline))
            m_at = end + 2;
        else if (newline >= 0)
            m_at = newline;
        else
            m_at = m_text.size();
    }

    void start_book(const QString& code)
    {
        // Names and chapter are cleared so that a second \id in the same text takes nothing over
        // from the first.
        m_haveBook = true;
        m_code = code;
        m_book = book_by_usfm_code(code);
        m_header.clear();
        m_toc1.clear();
        m_chapter.clear();
        m_reportedUnknown = false;
    }

    // Worked out when a verse ends and not at \id, because \h and \toc1 follow the \id line.
    QString book_name() const
    {
        if (!m_header.isEmpty())
            return m_header;
        if (!m_toc1.isEmpty())
            return m_toc1;
        return m_code;
    }

    // Does nothing when no verse is open, so each marker that ends a verse can call it freely. The
    // flag is cleared first, so a verse is handed over at most once.
    void finish_verse()
    {
        if (!m_inVerse)
            return;
        m_inVerse = false;
        m_bookName = book_name();
        if (!m_haveBook)
            return; // the whole file is refused at its end
        // "\id" with no code, and no \h or \toc1: a book without a name,
        // whose verses no reference could hold.
        const bool nameless = m_book < 0 && collapse_white_space(m_bookName).isEmpty();
        // An unknown book is reported once per \id, not once per verse. If it has a name, its
        // verses are still added under that name.
        if (m_book < 0 && !m_reportedUnknown) {
            m_reportedUnknown = true;
            if (nameless)
                m_out.problem({{}, {}, {}, m_verseLine},
                              QStringLiteral("ice_aktar_sorun_kitap_adsiz"),
                              {QStringLiteral("\\id")});
            else
                m_out.problem({m_bookName, {}, {}, m_verseLine},
                              QStringLiteral("ice_aktar_sorun_kitap_bilinmiyor"), {m_code});
        }
        if (nameless)
            return;
        m_verses.add(m_book, m_bookName, m_chapter, m_verse, m_verseText, m_verseLine + 1);
    }

    const QString& m_text;
    // Must stay declared before m_verses, which is constructed from it.
    BibleText m_out;
    VerseCollector m_verses;
    qsizetype m_at = 0;
    qint64 m_line = 0; // 0 for the first line
    bool m_haveBook = false;
    bool m_reportedUnknown = false;
    QString m_code;
    int m_book = -1;
    QString m_header;
    QString m_toc1;
    // Points at m_header or m_toc1 while that line is being read, otherwise null.
    QString* m_capture = nullptr;
    QString m_bookName;
    QString m_chapter;
    QString m_verse;
    qint64 m_verseLine = 0;
    QString m_verseText;
    bool m_inVerse = false;
    bool m_gap = false; // a dropped footnote just ended
    bool m_skipLine = false;
    bool m_inAttributes = false;
    int m_openCharacters = 0;
    QString m_dropUntil;
};

} // namespace

BibleText read_usfm(const QByteArray& bytes, const BibleReadLimits& limits)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    std::optional<QString> decoded = decode_utf8(view);
    if (!decoded || view.contains('\0')) {
        // The line of the first bad byte; a zero byte in good UTF-8 is
        // told at the first line.
        const qsizetype bad = first_invalid_utf8(view);
        BibleText out;
        out.format = QStringLiteral("USFM");
        out.fail({{}, {}, {}, bad < 0 ? 1 : qint64(view.first(bad).count('\n')) + 1},
                 QStringLiteral("ice_aktar_sorun_utf8"));
        return out;
    }
    QString text = std::move(*decoded);
    // The pairs go first; replacing lone '\r' first would turn each "\r\n" into two line breaks
    // and double the line count.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return UsfmReader(text, limits).read();
}
