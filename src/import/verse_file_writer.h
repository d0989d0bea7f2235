#pragma once

#include "library/verse_store.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The verse file as the verse store reads it: UTF-8 without byte-order
// mark, one JSON array, one object per line with the members in the order
// kitap, bolum, ayet, metin ("[\n" … ",\n" … "\n]\n"), numbers as JSON
// integers, a range as a string. Characters outside ASCII are written as
// UTF-8; '"', '\' and control characters are escaped. A lone surrogate
// (which no reader gives) is written as U+FFFD.
QByteArray verse_file_bytes(const std::vector<AyetKaydi>& verses);

inline constexpr const char* kVerseFileName = "kutsal_kitap.json";
inline constexpr const char* kVerseBackupName = "kutsal_kitap.json.bak";

struct VerseFileWrite {
    enum class Problem { None, NoFolder, DiskFull, ReadOnlyDisk, Failed };
    Problem problem = Problem::None;
    QString system;        // the system's words for Failed
    bool backedUp = false; // an earlier verse file is now the .bak
};

// Replaces dataFolder/kutsal_kitap.json with bytes. An existing verse file
// is first kept as kutsal_kitap.json.bak (replacing an older .bak); the new
// file goes through a temporary file in the same folder, flushed to disk,
// and a rename, so that a failure at any point leaves the old verse file
// whole and the folder without a half-written file.
VerseFileWrite write_verse_file(const QString& dataFolder, const QByteArray& bytes);
