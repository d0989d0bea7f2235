#pragma once

#include <QByteArray>

// Which reader a Bible file goes to, decided by its content alone (never by
// its name): the first element of an XML document (XMLBIBLE: Zefania,
// osis: OSIS, in any encoding the XML rules allow), or USFM text, which
// starts (after a UTF-8 byte-order mark and white space) with a backslash
// marker such as "\id". Anything else, including binary data (a NUL byte
// outside UTF-16 text), is Unknown; no bytes at all are Empty.
enum class BibleFormat { Unknown, Empty, Zefania, Osis, Usfm };

// How much of a file's beginning detect_bible_format() needs.
inline constexpr qint64 kFormatDetectionBytes = 256 * 1024;

BibleFormat detect_bible_format(const QByteArray& head);
