#pragma once

#include "library/verse_store.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

// The verse file as the verse store reads it: UTF-8 without byte-order
// mark, one JSON array, one object per line with the members in the order
// kitap, bolum, ayet, metin ("[\n" … ",\n" … "\n]\n"), numbers as JSON
// integers, a range as a string. Characters outside ASCII are written as
// UTF-8; '"', '\' and control characters are escaped. A lone surrogate
// (which no reader gives) is written as U+FFFD.
QByteArray verse_file_bytes(const std::vector<AyetKaydi>& verses);

// The same built one verse at a time, so that a caller need not hold the
// records as well as the bytes. reserve() takes the UTF-8 size that the
// verses to come will need at most (see json_line_size()), so the buffer
// grows once per batch rather than by doubling.
class VerseFileBuilder final {
public:
    VerseFileBuilder();
    void reserve(qsizetype moreBytes);
    void add(const QString& kitap, const AyetKaydi::Number& bolum, const AyetKaydi::Number& ayet,
             const QString& metin);
    // The same with the text as well-formed UTF-8.
    void add(const QString& kitap, const AyetKaydi::Number& bolum, const AyetKaydi::Number& ayet,
             QByteArrayView metinUtf8);
    qsizetype count() const { return m_count; }
    qsizetype size() const { return m_bytes.size(); } // bytes so far
    QByteArray finish(); // the whole file; the builder is empty afterwards

    // An upper bound on the bytes one verse's line takes.
    static qsizetype json_line_size(const QString& kitap, const QString& metin);
    static qsizetype json_line_size(const QString& kitap, QByteArrayView metinUtf8);

private:
    // A record's members up to the verse text, with the separator before it.
    void beginRecord(const QString& kitap, const AyetKaydi::Number& bolum,
                     const AyetKaydi::Number& ayet);

    QByteArray m_bytes;
    qsizetype m_count = 0;
};

inline constexpr const char* kVerseFileName = "kutsal_kitap.json";
// The verse file of the second translation, in the same form.
inline constexpr const char* kSecondVerseFileName = "kutsal_kitap_2.json";

struct VerseFileWrite {
    // NoFolder and NotAFile: no verse file stood there (its folder is gone,
    // a folder or another file has its name); Failed: any other failure.
    enum class Problem { None, NoFolder, NotAFile, Failed };
    Problem problem = Problem::None;
    int systemError = 0;    // the errno of the failure (file_error_words() tells it)
    bool atBackup = false;  // the failure came while keeping the previous file
    bool unchanged = false; // the verse file already held these bytes
    QString backup;         // where the previous verse file is now kept, or empty
};

// The name a backup made at time takes: "kutsal_kitap-YYYYMMDD-HHMMSS.json.bak",
// and from the second one of the same second on "…-HHMMSS-2.json.bak", "-3" ….
QString verse_backup_name(const QDateTime& time, int counter = 1);
// The same for the file fileName ("kutsal_kitap_2.json" gives
// "kutsal_kitap_2-YYYYMMDD-HHMMSS.json.bak").
QString verse_backup_name(const QString& fileName, const QDateTime& time, int counter = 1);

// Replaces dataFolder/kutsal_kitap.json with bytes. A verse file that
// already holds exactly bytes is left alone (unchanged). Otherwise an
// existing verse file is first kept under verse_backup_name(now), a name
// no earlier backup has (the counter rises until one is free; a backup is
// never replaced); the new file goes through a temporary file in the same
// folder, flushed to disk, and a rename. A failure at any point leaves the
// old verse file whole, the folder without a half-written file and
// without the backup of this run; a backup that cannot be made (a full or
// read-only disk) stops the write before the verse file is touched.
VerseFileWrite write_verse_file(const QString& dataFolder, const QByteArray& bytes,
                                const QDateTime& now = QDateTime::currentDateTime());
// The same for dataFolder/fileName (a plain file name, such as
// kSecondVerseFileName), its backups named by verse_backup_name(fileName, …).
VerseFileWrite write_verse_file(const QString& dataFolder, const QString& fileName,
                                const QByteArray& bytes,
                                const QDateTime& now = QDateTime::currentDateTime());
