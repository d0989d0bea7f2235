#include "import/song/chordpro_reader.h"

#include "import/song/song_text.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

struct Directive {
    QString name;  // lower case, without the "x_" or "-" variants resolved
    QString value; // after the first ":" (or white space), trimmed
};

// Gives nothing unless the braces enclose the whole trimmed line; read_chordpro() then takes a
// line whose brace is left open as lyrics.
std::optional<Directive> directive_of(const QString& trimmed)
{
    if (!trimmed.startsWith(QLatin1Char('{')) || !trimmed.endsWith(QLatin1Char('}')))
        return std::nullopt;
    const QString inner = trimmed.mid(1, trimmed.size() - 2).trimmed();
    qsizetype split = 0;
    while (split < inner.size() && inner.at(split) != QLatin1Char(':') &&
           !inner.at(split).isSpace())
        ++split;
    Directive directive{inner.left(split).toLower(), inner.mid(split).trimmed()};
    // The split stops before the colon, so "{title: X}" and "{title : X}" both leave ": X" here,
    // and one colon is removed to reach "X".
    if (directive.value.startsWith(QLatin1Char(':')))
        directive.value = directive.value.mid(1).trimmed();
    // "{}" and "{: X}" have no name and do not count as directives.
    if (directive.name.isEmpty())
        return std::nullopt;
    return directive;
}

// The kind of block a directive starts or ends: "verse", "chorus",
// "bridge", "tab", "grid", a custom name, or empty for no block directive.
QString block_start(const QString& name)
{
    static const QHash<QString, QString> shortForms{
        {QStringLiteral("sov"), QStringLiteral("verse")},
        {QStringLiteral("soc"), QStringLiteral("chorus")},
        {QStringLiteral("sob"), QStringLiteral("bridge")},
        {QStringLiteral("sot"), QStringLiteral("tab")},
        {QStringLiteral("sog"), QStringLiteral("grid")},
    };
    if (const auto it = shortForms.find(name); it != shortForms.end())
        return *it;
    // "start_of_" is nine characters long. With nothing after it the result is empty, which the
    // caller reads as no block directive.
    if (name.startsWith(QLatin1String("start_of_")))
        return name.mid(9);
    return {};
}

// read_chordpro() only asks whether the result is empty, so an end directive closes the current
// block whatever kind that block was.
QString block_end(const QString& name)
{
    static const QHash<QString, QString> shortForms{
        {QStringLiteral("eov"), QStringLiteral("verse")},
        {QStringLiteral("eoc"), QStringLiteral("chorus")},
        {QStringLiteral("eob"), QStringLiteral("bridge")},
        {QStringLiteral("eot"), QStringLiteral("tab")},
        {QStringLiteral("eog"), QStringLiteral("grid")},
    };
    if (const auto it = shortForms.find(name); it != shortForms.end())
        return *it;
    if (name.startsWith(QLatin1String("end_of_")))
        return name.mid(7);
    return {};
}

// Expects the kind in lower case, which holds because directive_of() lowers the whole name.
bool is_skipped_block(const QString& kind)
{
    return kind == QLatin1String("tab") || kind == QLatin1String("grid") ||
           kind == QLatin1String("abc") || kind == QLatin1String("ly") ||
           kind == QLatin1String("svg") || kind == QLatin1String("textblock");
}

QString without_chords(const QString& line)
{
    QString out;
    out.reserve(line.size());
    qsizetype at = 0;
    while (at < line.size()) {
        if (line.at(at) == QLatin1Char('[')) {
            const qsizetype close = line.indexOf(QLatin1Char(']'), at + 1);
            // indexOf() gives -1 when no bracket closes, and the "[" is then kept as ordinary
            // text.
            if (close > at) {
                at = close + 1;
                continue;
            }
        }
        out += line.at(at++);
    }
    return out;
}

// The most marks naming no chorus that one song notes.
constexpr qsizetype kMaxUnsungMarkNotes = 5;

class Builder {
public:
    ImportedSong song;
    std::vector<SongNote> notes;

    // times: how often the section is sung where it stands ("Chorus x2").
    void start(const QString& kind, const QString& label, int times = 1)
    {
        finish();
        m_kind = kind;
        m_label = label;
        m_times = times;
        m_open = true;
    }

    void line(const QString& text)
    {
        // Lyrics outside a section open a verse of their own; the label is cleared so that one
        // left from an earlier section does not name it.
        if (!m_open) {
            m_kind = QStringLiteral("verse");
            m_label.clear();
            m_open = true;
        }
        m_lines << text;
    }

    // Outside an explicit block a blank line ends the verse.
    void blank(bool insideBlock)
    {
        // Inside a block a blank line is kept as a gap between lines, but not before the first
        // lyric; finish() removes those left at the end.
        if (!insideBlock)
            finish();
        else if (m_open && !m_lines.isEmpty())
            m_lines << QString();
    }

    void recall(const QString& label)
    {
        // The open section has to enter the order first, or the recalled chorus would stand before
        // the words it follows.
        finish();
        const std::optional<QString> named = section_mark_for_name(label);
        // A label that names a section wins, and its mark is added without a check that such a
        // section exists.
        const QString mark = named ? *named : m_lastChorus;
        if (mark.isEmpty())
            return; // no chorus yet to repeat
        song.order << mark;
    }

    // A comment that names a chorus with no words after it: that chorus is
    // sung here, times times. named: the mark the comment gives ("C",
    // "C2"), text: the comment as written. The chorus it names by number,
    // or the last one before it; noted when there is none.
    void chorusMark(const QString& named, int times, const QString& text, int line)
    {
        finish();
        const QString mark = chorusFor(named);
        if (mark.isEmpty()) {
            // Each such mark once, and a few at most: a file of many is one fault.
            const QString shown = collapse_white_space(text);
            if (m_unsungMarks.size() < kMaxUnsungMarkNotes && !m_unsungMarks.contains(shown)) {
                m_unsungMarks.insert(shown);
                notes.push_back({SongNote::Kind::ChorusMarkWithoutChorus, shown, line});
            }
            return;
        }
        for (int i = 0; i < times; ++i)
            song.order << mark;
        if (!m_chorusSungAtMark)
            notes.push_back({SongNote::Kind::ChorusSungAtMarks, mark, line});
        m_chorusSungAtMark = true;
    }

    // The chorus written so far that a mark names ("C": the last one), or
    // an empty string.
    QString chorusFor(const QString& named) const
    {
        if (named == QLatin1String("C"))
            return m_lastChorus;
        if (m_markOfName.contains(named))
            return m_markOfName.value(named);
        if (m_choruses.contains(named))
            return named;
        if (named == QLatin1String("C1"))
            return m_choruses.value(0);
        return {};
    }

    void finish()
    {
        if (!m_open)
            return;
        m_open = false;
        const int times = m_times;
        m_times = 1;
        while (!m_lines.isEmpty() && m_lines.last().isEmpty())
            m_lines.removeLast();
        if (m_lines.isEmpty())
            return;
        const QString base = base_for(m_kind, m_label);
        // A section of the same kind with the very same words (a chorus
        // written out again) is that section sung again.
        const QString content = base + QChar(0x1F) + m_lines.join(QLatin1Char('\n'));
        if (const auto same = m_markByContent.constFind(content); same != m_markByContent.cend()) {
            for (int i = 0; i < times; ++i)
                song.order << *same;
            m_lines.clear();
            return;
        }
        // V1, V2... for verses; C, then C2... for choruses and every other kind.
        const int number = ++m_countByBase[base];
        const QString mark =
            base == QLatin1String("V") || number > 1 ? base + QString::number(number) : base;
        if (base == QLatin1String("C")) {
            m_lastChorus = mark;
            m_choruses << mark;
            // A chorus the file names ("Chorus 2") is found by that name.
            if (const std::optional<QString> named = section_mark_for_name(m_label))
                if (!m_markOfName.contains(*named))
                    m_markOfName.insert(*named, mark);
        }
        m_markByContent.insert(content, mark);
        song.sections.push_back({mark, {}, {}, m_lines});
        for (int i = 0; i < times; ++i)
            song.order << mark;
        m_lines.clear();
    }

private:
    // The label outranks the kind, so a block opened as a verse but labelled as a chorus is
    // counted among the choruses.
    static QString base_for(const QString& kind, const QString& label)
    {
        // Only the first character of the mark is used. A number in the label is dropped, because
        // finish() numbers sections by counting them.
        if (const std::optional<QString> named = section_mark_for_name(label))
            return named->left(1);
        if (kind == QLatin1String("verse"))
            return QStringLiteral("V");
        if (kind == QLatin1String("chorus"))
            return QStringLiteral("C");
        if (kind == QLatin1String("bridge"))
            return QStringLiteral("B");
        return kind.toUpper();
    }

    QHash<QString, int> m_countByBase;
    QHash<QString, QString> m_markByContent;
    QString m_kind;
    QString m_label;
    QStringList m_lines;
    QString m_lastChorus;
    QStringList m_choruses;               // the chorus marks, in file order
    QHash<QString, QString> m_markOfName; // "C2" in a chorus's label -> its mark
    bool m_chorusSungAtMark = false;
    QSet<QString> m_unsungMarks; // marks noted as naming no chorus
    int m_times = 1;
    bool m_open = false;
};

// Takes the song data that a directive and {meta} both carry: the CCLI
// number, the copyright and the authors (artist, composer, lyricist; each
// name once, compared as it is kept). False for any other name.
bool take_metadata(ImportedSong& song, const QString& name, const QString& value)
{
    if (name == QLatin1String("ccli")) {
        song.ccli = ccli_digits(value);
    } else if (name == QLatin1String("copyright")) {
        song.copyright = collapse_white_space(value);
    } else if (name == QLatin1String("artist") || name == QLatin1String("composer") ||
               name == QLatin1String("lyricist")) {
        const QString author = collapse_white_space(value);
        if (!author.isEmpty() && !song.authors.contains(author))
            song.authors << author;
    } else {
        return false;
    }
    return true;
}

} // namespace

// One matching line is enough, and the closing brace need not be on it. The set is separate from
// the names read_chordpro() tests: "key" counts here though the reader drops it, while "composer"
// alone does not.
bool is_chordpro(const QString& text)
{
    static const QSet<QString> known{
        QStringLiteral("title"),  QStringLiteral("t"),       QStringLiteral("subtitle"),
        QStringLiteral("st"),     QStringLiteral("soc"),     QStringLiteral("eoc"),
        QStringLiteral("sov"),    QStringLiteral("eov"),     QStringLiteral("sob"),
        QStringLiteral("eob"),    QStringLiteral("sot"),     QStringLiteral("eot"),
        QStringLiteral("chorus"), QStringLiteral("comment"), QStringLiteral("c"),
        QStringLiteral("ci"),     QStringLiteral("artist"),  QStringLiteral("key"),
        QStringLiteral("tempo"),  QStringLiteral("capo"),    QStringLiteral("define"),
        QStringLiteral("meta"),
    };
    for (const QString& line : split_song_lines(text)) {
        const QString trimmed = line.trimmed();
        if (!trimmed.startsWith(QLatin1Char('{')))
            continue;
        qsizetype at = 1;
        while (at < trimmed.size() && trimmed.at(at).isSpace())
            ++at;
        const qsizetype start = at;
        while (at < trimmed.size() && trimmed.at(at).unicode() < 128 &&
               (trimmed.at(at).isLetterOrNumber() || trimmed.at(at) == QLatin1Char('_')))
            ++at;
        // No name after the brace, as in a JSON line beginning {"title", or nothing after the
        // name: not a directive.
        if (at == start || at >= trimmed.size())
            continue;
        const QChar next = trimmed.at(at);
        // The name must end here, so "{title-x}" does not pass as "title".
        if (next != QLatin1Char(':') && next != QLatin1Char('}') && !next.isSpace())
            continue;
        const QString name = trimmed.sliced(start, at - start).toLower();
        if (known.contains(name) || name.startsWith(QLatin1String("start_of_")) ||
            name.startsWith(QLatin1String("end_of_")))
            return true;
    }
    return false;
}

namespace {

bool is_comment(const QString& name)
{
    return name == QLatin1String("comment") || name == QLatin1String("c") ||
           name == QLatin1String("ci") || name == QLatin1String("cb") ||
           name == QLatin1String("highlight");
}

// A comment that names the chorus: "Chorus", "(Refrain)", "Nakarat 2",
// "Repeat Chorus", "Chorus x2", "Nakarat (2x)", "Tekrar: Koro".
struct ChorusMention {
    QString mark;  // "C", "C2"...
    int times = 1; // "x2": sung twice
    QString text;  // the comment as written
    int line = 0;
    bool blankAfter = false; // a blank line came after it
};

// The most times one mark sings a chorus ("x3").
constexpr int kMaxChorusTimes = 4;

std::optional<ChorusMention> chorus_mention(const QString& text, int line)
{
    QString words = collapse_white_space(text).toLower();
    words.replace(QLatin1Char('('), QLatin1Char(' '));
    words.replace(QLatin1Char(')'), QLatin1Char(' '));
    words.replace(QLatin1Char(':'), QLatin1Char(' '));
    QStringList list = words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ChorusMention mention;
    const auto is_repeat = [](const QString& word) {
        return word == QLatin1String("repeat") || word == QLatin1String("tekrar");
    };
    while (!list.isEmpty() && is_repeat(list.first()))
        list.removeFirst();
    while (!list.isEmpty() && is_repeat(list.last()))
        list.removeLast();
    if (!list.isEmpty()) {
        // "x2", "2x", "×2"
        QString count = list.last();
        count.remove(QLatin1Char('x')).remove(QChar(0x00D7));
        if (count.size() == 1 && count.front() >= QLatin1Char('1') &&
            count.front() <= QLatin1Char('9') && count != list.last()) {
            mention.times = std::min(count.front().digitValue(), kMaxChorusTimes);
            list.removeLast();
        }
    }
    const std::optional<QString> mark = section_mark_for_name(list.join(QLatin1Char(' ')));
    if (!mark || !mark->startsWith(QLatin1Char('C')))
        return std::nullopt;
    mention.mark = *mark;
    mention.text = text;
    mention.line = line;
    return mention;
}

// The label a chorus mark gives the words right after it.
QString chorus_label(const QString& mark)
{
    return QStringLiteral("Chorus ") + mark.mid(1);
}

} // namespace

SongReadResult read_chordpro(const QString& text, bool chorusAtMarks)
{
    Builder builder;
    QString blockKind; // the explicit block we are in, if any
    bool skipping = false;
    // A comment naming the chorus, until the next line tells whether it
    // labels the words after it or marks where the chorus is sung.
    std::optional<ChorusMention> pendingMark;
    const auto resolve_mark = [&] {
        if (!pendingMark)
            return;
        // The mark ends the section before it, sung there or not.
        builder.finish();
        blockKind.clear();
        if (chorusAtMarks)
            builder.chorusMark(pendingMark->mark, pendingMark->times, pendingMark->text,
                               pendingMark->line);
        pendingMark.reset();
    };
    int lineNumber = 0;
    for (const QString& raw : split_song_lines(text)) {
        ++lineNumber;
        const QString trimmed = raw.trimmed();
        if (skipping) {
            if (const std::optional<Directive> d = directive_of(trimmed))
                if (!block_end(d->name).isEmpty())
                    skipping = false;
            continue;
        }
        if (trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (const std::optional<Directive> d = directive_of(trimmed)) {
            const QString& name = d->name;
            if (pendingMark) {
                // A chorus block after the comment (blank lines between
                // allowed) is the chorus it names, and a {chorus} recall
                // sings it already; any other directive leaves the mark
                // alone.
                const QString kind = block_start(name);
                if (kind == QLatin1String("chorus") || name == QLatin1String("chorus"))
                    pendingMark.reset();
                else
                    resolve_mark();
            }
            if (name == QLatin1String("title") || name == QLatin1String("t")) {
                if (builder.song.title.isEmpty())
                    builder.song.title = collapse_white_space(d->value);
                else
                    builder.song.alternativeTitles << collapse_white_space(d->value);
            } else if (name == QLatin1String("subtitle") || name == QLatin1String("st")) {
                if (!d->value.isEmpty())
                    builder.song.alternativeTitles << collapse_white_space(d->value);
            } else if (take_metadata(builder.song, name, d->value)) {
                // ccli, copyright or an author: taken
            } else if (name == QLatin1String("meta")) {
                take_metadata(builder.song, d->value.section(QLatin1Char(' '), 0, 0).toLower(),
                              d->value.section(QLatin1Char(' '), 1).trimmed());
            } else if (name == QLatin1String("chorus")) {
                builder.recall(d->value);
            } else if (is_comment(name)) {
                if (std::optional<ChorusMention> mention = chorus_mention(d->value, lineNumber)) {
                    pendingMark = std::move(mention);
                } else if (section_mark_for_name(d->value)) {
                    builder.start(QStringLiteral("verse"), d->value);
                    blockKind.clear();
                }
            } else if (const QString kind = block_start(name); !kind.isEmpty()) {
                if (is_skipped_block(kind)) {
                    builder.finish();
                    skipping = true;
                } else {
                    builder.start(kind, d->value);
                    blockKind = kind;
                }
            } else if (!block_end(name).isEmpty()) {
                builder.finish();
                blockKind.clear();
            }
            continue; // any other directive
        }
        const QString lyric = collapse_white_space(without_chords(raw));
        if (trimmed.isEmpty() || is_separator_line(trimmed)) {
            if (pendingMark)
                pendingMark->blankAfter = true;
            builder.blank(!blockKind.isEmpty());
            continue;
        }
        if (lyric.isEmpty() || is_separator_line(lyric))
            continue; // a line of chords alone, bars and dashes among them
        if (pendingMark &&
            (!pendingMark->blankAfter || builder.chorusFor(pendingMark->mark).isEmpty())) {
            // Words right after the comment, or after a blank line when
            // there is no such chorus yet to sing: it names their section.
            builder.start(QStringLiteral("chorus"), chorus_label(pendingMark->mark),
                          chorusAtMarks ? pendingMark->times : 1);
            blockKind.clear();
            pendingMark.reset();
        }
        resolve_mark();
        builder.line(lyric);
    }
    resolve_mark();
    builder.finish();
    SongReadResult result;
    result.song = std::move(builder.song);
    result.notes = std::move(builder.notes);
    return result;
}
