#pragma once

#include <QString>

#include <vector>

struct IlahiKaydi {
    QString title;
    QString lyrics;
};

// Reads every song file directly inside folder and returns the records
// sorted by title in code-point order (stable). A missing or unreadable
// folder gives an empty library; a file that is not a readable XML
// document is left out.
std::vector<IlahiKaydi> load_song_folder(const QString& folder);
