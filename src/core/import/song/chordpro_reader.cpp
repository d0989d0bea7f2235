#include "import/song/chordpro_reader.h"

#include "import/song/song_text.h"

#include <QHash>
#include <QSet>

namespace {

struct Directive {
    QString name;  // lower case, without the "x_" or "-" variants resolved
    QString value; // after the first ":" (or white space), trimmed
};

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
    if (directive.value.startsWith(QLatin1Char(':')))
        directive.value = directive.value.mid(1).trimmed();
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
    if (name.startsWith(QLatin1String("start_of_")))
        return name.mid(9);
    return {};
}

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
            if (close > at) {
                at = close + 1;
                continue;
            }
        }
        out += line.at(at++);
    }
    return out;
}

class Builder {
public:
    ImportedSong song;
    std::vector<SongNote> notes;

    void start(const QString& kind, const QString& label)
    {
        finish();
        m_kind = kind;
        m_label = label;
        m_open = true;
    }

    void line(const QString& text)
    {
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
        if (!insideBlock)
            finish();
        else if (m_open && !m_lines.isEmpty())
            m_lines << QString();
    }

    void recall(const QString& label)
    {
        finish();
        const std::optional<QString> named = section_mark_for_name(label);
        const QString mark = named ? *named : m_lastChorus;
        if (mark.isEmpty())
            return; // no chorus yet to repeat
        song.order << mark;
    }

    // A comment that names a chorus with no words after it: that chorus is
    // sung here. The chorus it names by number ("Chorus 2"), or the last
    // one before it; noted when there is none.
    void chorusMark(const QString& text, int line)
    {
        finish();
        const QString named = section_mark_for_name(text).value_or(QString());
        QString mark;
        if (named == QLatin1String("C"))
            mark = m_lastChorus;
        else if (m_markOfName.contains(named))
            mark = m_markOfName.value(named);
        else if (m_choruses.contains(named))
            mark = named;
        else if (named == QLatin1String("C1"))
            mark = m_choruses.value(0);
        if (mark.isEmpty()) {
            notes.push_back({SongNote::Kind::ChorusMarkWithoutChorus, collapse_white_space(text),
                             line});
            return;
        }
        song.order << mark;
        if (!m_chorusSungAtMark)
            notes.push_back({SongNote::Kind::ChorusSungAtMarks, mark, line});
        m_chorusSungAtMark = true;
    }

    void finish()
    {
        if (!m_open)
            return;
        m_open = false;
        while (!m_lines.isEmpty() && m_lines.last().isEmpty())
            m_lines.removeLast();
        if (m_lines.isEmpty())
            return;
        const QString base = base_for(m_kind, m_label);
        // A section of the same kind with the very same words (a chorus
        // written out again) is that section sung again.
        const QString content = base + QChar(0x1F) + m_lines.join(QLatin1Char('\n'));
        if (const auto same = m_markByContent.constFind(content); same != m_markByContent.cend()) {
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
        song.order << mark;
        m_lines.clear();
    }

private:
    static QString base_for(const QString& kind, const QString& label)
    {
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
    QStringList m_choruses;              // the chorus marks, in file order
    QHash<QString, QString> m_markOfName; // "C2" in a chorus's label -> its mark
    bool m_chorusSungAtMark = false;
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
        if (at == start || at >= trimmed.size())
            continue;
        const QChar next = trimmed.at(at);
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

bool names_chorus(const QString& text)
{
    const std::optional<QString> mark = section_mark_for_name(text);
    return mark && mark->startsWith(QLatin1Char('C'));
}

} // namespace

SongReadResult read_chordpro(const QString& text, bool chorusAtMarks)
{
    Builder builder;
    QString blockKind; // the explicit block we are in, if any
    bool skipping = false;
    // A comment naming the chorus, until the next line tells whether it
    // labels the words after it or marks where the chorus is sung.
    std::optional<std::pair<QString, int>> pendingMark;
    const auto resolve_mark = [&] {
        if (!pendingMark)
            return;
        if (chorusAtMarks) {
            builder.chorusMark(pendingMark->first, pendingMark->second);
            blockKind.clear();
        }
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
                // A chorus block right after the comment is the chorus it
                // names, and a {chorus} recall sings it already; any other
                // directive leaves the mark alone.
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
                if (names_chorus(d->value)) {
                    pendingMark.emplace(d->value, lineNumber);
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
            resolve_mark();
            builder.blank(!blockKind.isEmpty());
            continue;
        }
        if (lyric.isEmpty() || is_separator_line(lyric))
            continue; // a line of chords alone, bars and dashes among them
        if (pendingMark) {
            // Words right after the comment: it names their section.
            builder.start(QStringLiteral("verse"), pendingMark->first);
            blockKind.clear();
            pendingMark.reset();
        }
        builder.line(lyric);
    }
    resolve_mark();
    builder.finish();
    SongReadResult result;
    result.song = std::move(builder.song);
    result.notes = std::move(builder.notes);
    return result;
}
