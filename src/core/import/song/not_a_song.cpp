/*
 * Tells licences, read-me files and prose from songs, first by the file name, then by how many
 * sections and overlong lines the text gave.
 */
#include "import/song/not_a_song.h"

bool is_document_file_name(const QString& fileName)
{
    const QString stem = fileName.section(QLatin1Char('.'), 0, 0).toUpper();
    return stem == QLatin1String("LICENSE") || stem == QLatin1String("LICENCE") ||
           stem == QLatin1String("COPYING") || stem == QLatin1String("README");
}

NotASong plain_text_not_a_song(const ImportedSong& song)
{
    if (song.sections.size() > size_t(kMaxPlainTextSongSections))
        return NotASong::TooManySections;
    qsizetype lines = 0;
    qsizetype longLines = 0;
    for (const SongSection& section : song.sections)
        for (const QString& line : section.lines) {
            if (line.trimmed().isEmpty())
                continue;
            ++lines;
            if (line.size() > kProseLineChars)
                ++longLines;
        }
    // Doubling avoids a rounded half: 3 long lines of 6 are prose, 2 of 5 are not.
    return lines > 0 && 2 * longLines >= lines ? NotASong::Prose : NotASong::No;
}
