#pragma once

#include "import/import_report.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Reads the files of a zip archive held in memory, as churches are handed
// a Bible ("kjv.zip" with one XML file in it, or a zip of USFM books).
// Nothing is ever written to disk, so a member's name is only shown, never
// followed; a name that would climb out of a folder ("../x", "/etc/x") is
// passed over all the same, as an archive no honest tool writes.
//
// Bounds, so that a hostile archive (a zip bomb) cannot take the memory:
// every member is unpacked streaming and stops at maxMemberBytes whatever
// its header claims; a member whose header claims more, or a packing ratio
// above maxRatio, is not unpacked at all; all members together stop at
// maxTotalBytes; an archive of more than maxEntries entries is refused.
// A member is kept only when wanted(head) says so for the first headBytes
// of it; the others are counted as passed over without being unpacked
// further.
//
// Fails (error set, no members) when the bytes are not a zip archive
// libzip can open, or the archive is over maxEntries. A member that cannot
// be read (encrypted, a broken stream, over a bound) is passed over with
// its reason; the rest are still read.
struct ZipLimits {
    qint64 maxMemberBytes = 128LL * 1024 * 1024;
    qint64 maxTotalBytes = 256LL * 1024 * 1024;
    qint64 maxRatio = 200;     // unpacked / packed, for members over 1 MiB
    qint64 maxEntries = 10000; // directories included
    qint64 headBytes = 256 * 1024;
};

struct ZipMember {
    QString name; // as the archive names it (UTF-8, or CP 437 as libzip guesses)
    QByteArray bytes;
};

struct ZipPassedOver {
    QString name;
    ImportMessage reason; // "ice_aktar_zip_..." with its arguments
};

struct ZipContents {
    std::optional<ImportMessage> error; // the archive as a whole
    std::vector<ZipMember> members;     // the wanted members, in archive order
    std::vector<ZipPassedOver> passedOver;
    int otherFiles = 0; // members unwanted by their head (not counted in passedOver)
};

// True when bytes begin as a zip archive does ("PK\3\4", or "PK\5\6" for
// an empty one).
bool looks_like_zip(QByteArrayView head);

ZipContents read_zip_archive(const QByteArray& bytes, const ZipLimits& limits,
                             const std::function<bool(const QByteArray& head)>& wanted);

// The same for a reader that knows its members by name (a package such as
// a PowerPoint deck): a member is unpacked only when wantedName(name) says
// so; the others count in otherFiles without a byte of them unpacked.
ZipContents read_zip_archive(const QByteArray& bytes, const ZipLimits& limits,
                             const std::function<bool(const QString& name)>& wantedName,
                             const std::function<bool(const QByteArray& head)>& wanted);
