// Any bytes as a zip archive handed to the Bible import: the reader never
// crashes, hangs or unpacks past its bounds, and each Bible member it gives
// reads as every Bible reader promises.
#include "bible_text_checks.h"
#include "import/bible/bible_format.h"
#include "import/bible/zip_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = fuzz_bytes(data, size);
    ZipLimits limits;
    limits.maxMemberBytes = 64 * 1024;
    limits.maxTotalBytes = 128 * 1024;
    limits.maxEntries = 64;
    limits.headBytes = 1024;
    const ZipContents contents = read_zip_archive(input, limits, [](const QByteArray& head) {
        const BibleFormat format = detect_bible_format(head);
        return format != BibleFormat::Unknown && format != BibleFormat::Empty;
    });
    const QString shown = QString::fromLatin1(input.left(64).toHex());
    FUZZ_CHECK(!contents.error || contents.members.empty(), shown);
    qint64 total = 0;
    for (const ZipMember& member : contents.members) {
        FUZZ_CHECK(member.bytes.size() <= limits.maxMemberBytes, shown);
        total += member.bytes.size();
        check_bible_text(read_bible_bytes(member.bytes, fuzz_bible_limits()), shown);
    }
    FUZZ_CHECK(total <= limits.maxTotalBytes, shown);
    return 0;
}
