#include "import/song/song_file_names.h"

#include "import/song/song_text.h"

namespace {

const QString kExtension = QStringLiteral(".xml");

bool is_refused(char32_t c)
{
    switch (c) {
    case '/':
    case '\\':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
        return true;
    default:
        return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0xFFFE || c == 0xFFFF ||
               (c >= 0xD800 && c < 0xE000);
    }
}

bool is_reserved_on_windows(const QString& stem)
{
    const QString upper = stem.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    if (upper == QLatin1String("CON") || upper == QLatin1String("PRN") ||
        upper == QLatin1String("AUX") || upper == QLatin1String("NUL"))
        return true;
    return upper.size() == 4 &&
           (upper.startsWith(QLatin1String("COM")) || upper.startsWith(QLatin1String("LPT"))) &&
           upper.at(3) >= QLatin1Char('1') && upper.at(3) <= QLatin1Char('9');
}

// stem cut so that its UTF-8 form takes at most maxBytes, never inside a
// character (a surrogate pair stays whole) nor before a combining mark.
QString cut_to_bytes(const QString& stem, int maxBytes)
{
    int bytes = 0;
    qsizetype end = 0;     // the last cut that splits no character
    qsizetype lastFit = 0; // the last cut within maxBytes at all
    qsizetype at = 0;
    while (at < stem.size()) {
        const char32_t c = stem.at(at).isHighSurrogate() && at + 1 < stem.size()
                               ? QChar::surrogateToUcs4(stem.at(at), stem.at(at + 1))
                               : stem.at(at).unicode();
        const int units = c > 0xFFFF ? 2 : 1;
        const int size = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        if (bytes + size > maxBytes)
            break;
        bytes += size;
        at += units;
        lastFit = at;
        if (at < stem.size() && stem.at(at).isMark())
            continue; // a mark follows: cutting here would split the character
        end = at;
    }
    // A run of marks longer than the room has no clean cut: cut in it.
    return stem.left(end > 0 ? end : lastFit);
}

QString tidy_stem(QString stem)
{
    stem = collapse_white_space(stem);
    qsizetype start = 0;
    while (start < stem.size() && (stem.at(start) == QLatin1Char('.') || stem.at(start).isSpace()))
        ++start;
    qsizetype end = stem.size();
    while (end > start && (stem.at(end - 1) == QLatin1Char('.') || stem.at(end - 1).isSpace()))
        --end;
    return stem.sliced(start, end - start);
}

QString fitted(const QString& stem, const QString& suffix)
{
    const int room = kMaxSongFileNameBytes - int(suffix.toUtf8().size()) - int(kExtension.size());
    return tidy_stem(cut_to_bytes(stem, room)) + suffix + kExtension;
}

} // namespace

QString song_file_name(const QString& title)
{
    QString stem;
    const QString normalized = title.normalized(QString::NormalizationForm_C);
    for (qsizetype at = 0; at < normalized.size(); ++at) {
        const QChar c = normalized.at(at);
        if (c.isHighSurrogate() && at + 1 < normalized.size() &&
            normalized.at(at + 1).isLowSurrogate()) {
            stem += c;
            stem += normalized.at(++at);
            continue;
        }
        if (c.category() == QChar::Other_Format)
            continue; // invisible (a byte-order mark, a direction mark): no part of a name
        stem += is_refused(c.unicode()) ? QChar(QLatin1Char('_')) : c;
    }
    // A title of nothing but refused characters and dots names nothing.
    QString meaningful = stem;
    meaningful.remove(QLatin1Char('_'));
    if (tidy_stem(meaningful).isEmpty())
        stem.clear();
    stem = tidy_stem(stem);
    if (stem.isEmpty())
        stem = QStringLiteral("ilahi");
    if (is_reserved_on_windows(stem))
        stem += QLatin1Char('_');
    return fitted(stem, QString());
}

QString unique_song_file_name(const QString& name, const std::function<bool(const QString&)>& taken)
{
    if (!taken(name))
        return name;
    const QString stem = name.endsWith(kExtension) ? name.chopped(kExtension.size()) : name;
    for (int number = 2;; ++number) {
        const QString candidate =
            fitted(stem, QStringLiteral(" (") + QString::number(number) + QLatin1Char(')'));
        if (!taken(candidate))
            return candidate;
    }
}
