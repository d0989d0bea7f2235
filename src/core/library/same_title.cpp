/*
 * Finds the run of equal titles around a song, then compares first lyric lines within it to choose
 * between line and file name.
 */
#include "library/same_title.h"

#include <QList>

QString first_lyric_line(const QString& lyrics)
{
    for (const QStringView line : QStringView(lyrics).split(u'\n')) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'.') || trimmed.startsWith(u'['))
            continue;
        QString shown = trimmed.toString();
        shown.remove(QStringLiteral("//"));
        // Collapsing comes after the removal because "a // b" leaves two spaces; a line of only
        // "//" ends up empty and the search moves on.
        shown = shown.simplified();
        if (!shown.isEmpty())
            return shown;
    }
    return {};
}

QString song_distinction(const std::vector<IlahiKaydi>& songs, std::size_t index)
{
    if (index >= songs.size())
        return {};
    const QString& title = songs[index].title;
    std::size_t first = index;
    while (first > 0 && songs[first - 1].title == title)
        --first;
    std::size_t end = index + 1;
    while (end < songs.size() && songs[end].title == title)
        ++end;
    if (end - first < 2)
        return {};
    const QString line = first_lyric_line(songs[index].lyrics);
    // An empty line counts as shared, which skips the loop and falls back to the file name.
    bool shared = line.isEmpty();
    for (std::size_t i = first; i < end && !shared; ++i)
        shared = i != index && first_lyric_line(songs[i].lyrics) == line;
    return shared ? songs[index].fileName : line;
}
