#pragma once

#include "import/song/song_model.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// What a song file holds. The song library reads title, lyrics and the
// songbook numbers; the other elements are there for people and other
// programs, and the library passes over them (it reads only the first
// `title` and `lyrics` children of the root, and its `songbook` children).
struct SongFileContent {
    QString title;
    QString lyrics;
    QStringList authors;           // one `author` element each
    QString copyright;             // `copyright`, when not empty
    QString ccli;                  // `ccli`, when not empty
    QStringList alternativeTitles; // one `alternative_title` element each
    std::vector<SongbookEntry> songbooks; // one `songbook` element each: a hymnal and its number
    QString source;                // `source`, when not empty: the name of the file imported
    // The song in a second language, when it has one: `lyrics_2` (with
    // the language in its `lang` attribute when known) after `lyrics`, and
    // `title_2` after it when the second title is not empty. A song without
    // second lyrics is written exactly as before.
    QString title2;
    QString lyrics2;
    QString language2;
};

// The bytes of a song file: UTF-8 without a byte-order mark, an XML
// declaration, then
//   <song>
//     <title>…</title>
//     <author>…</author> … <copyright>…</copyright> <ccli>…</ccli>
//     <alternative_title>…</alternative_title> …
//     <songbook name="…" entry="…"/> … <source>…</source>
//     <lyrics>…</lyrics>
//     <lyrics_2 lang="…">…</lyrics_2> <title_2>…</title_2>
//   </song>
// written by one QXmlStreamWriter, which escapes every value. The values
// must hold only characters an XML document can carry (see
// remove_unstorable_song_characters()); a line end in them is a line feed.
QByteArray song_file_bytes(const SongFileContent& content);

// The text of the first `source` element of a song file as
// song_file_bytes() writes it (UTF-8, the element on its own; references
// resolved); empty when there is none or it is not well-formed. Looks at
// no more than the element itself, whatever the rest of bytes holds.
QString source_in_song_file(const QByteArray& bytes);

// The `lang` attribute of the `lyrics_2` element as song_file_bytes()
// writes it (a language code: letters, digits and "-", at most 35); empty
// when there is none or it is no such code.
QString second_language_in_song_file(const QByteArray& bytes);

// Why a song file could not be written.
struct SongWriteFailure {
    enum class Kind {
        None,
        Exists,   // the name is taken and replacing was not asked for
        DiskFull, // ENOSPC or EDQUOT
        ReadOnly, // EROFS
        Denied,   // EACCES or EPERM
        Other,    // any other error; systemError holds its errno
    };
    Kind kind = Kind::None;
    int systemError = 0;
};

// Writes bytes as the file `name` in the folder `folder` (a descriptor),
// all or nothing, through save_file_atomically_at (common/safe_save.h): the
// bytes go to a new hidden temporary file in the same folder (which the
// song library never reads, as its name begins with a full stop), which is
// then renamed to name. Without
// replace an existing name is never overwritten, not even one that appears
// while writing (the rename refuses to replace). A failure at any step
// removes the temporary file and leaves the folder as it was.
SongWriteFailure write_song_file_at(int folder, const QString& name, const QByteArray& bytes,
                                    bool replace);
