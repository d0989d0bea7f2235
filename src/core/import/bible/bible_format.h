#pragma once

#include "import/bible/bible_text.h"

#include <QByteArray>
#include <QIODevice>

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

// Zefania, OSIS and USFM: the formats there is a reader for.
bool is_bible_format(BibleFormat format);

// The format of a file's beginning, also when it is Windows-1254 (Turkish)
// text that says nothing of its encoding.
BibleFormat bible_format_of_head(const QByteArray& head);

// The one place a Bible's format is found and its reader chosen: reads a
// Bible from the start of device by its content (detect_bible_format()).
// Zefania goes to read_zefania(), OSIS to read_osis() (broken OSIS, as
// mod2osis writes it, of at most kMaxRepairBytes is read once more, mended
// by read_osis_mended(); when that fails too, the first fault is the one
// reported), USFM of at most kMaxUsfmFileBytes to read_usfm(). A device of
// at most 64 MB whose bytes are neither a known format nor readable as
// UTF-8 is read once more as Windows-1254, whole, and a problem says so.
// Empty and unknown bytes give a failed text saying which.
BibleText read_bible(QIODevice& device, const BibleReadLimits& limits);

// The same for bytes held in memory (a member of a zip archive).
BibleText read_bible_bytes(const QByteArray& bytes, const BibleReadLimits& limits = {});

// Past this size a broken OSIS file is not read whole to be mended.
inline constexpr qint64 kMaxRepairBytes = 512LL * 1024 * 1024;

// OSIS whose verses are not well-formed (see osis_repair.h) read after
// mending, with one problem naming each verse mended (past
// kMaxListedMends only counted). Where the mend is not done (past twice the
// size, too deep), the text as it is, with its own fault, and a problem
// saying so when it was the size. Holds the bytes, the mended text (at most
// twice as large) and the verses read: at most four times the size.
BibleText read_osis_mended(const QByteArray& bytes, const BibleReadLimits& limits);
