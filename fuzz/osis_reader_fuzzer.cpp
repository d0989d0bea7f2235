// Any bytes as an OSIS file, read as they are and once more after the
// mending of broken verses: neither crashes, hangs or grows past its
// bounds, and both give a valid verse file.
#include "bible_text_checks.h"
#include "import/bible/osis_reader.h"
#include "import/bible/osis_repair.h"

#include <QBuffer>

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray input = fuzz_bytes(data, size);
    const QString shown = QString::fromUtf8(input.left(200));
    QBuffer buffer(&input);
    buffer.open(QIODevice::ReadOnly);
    check_bible_text(read_osis(buffer, fuzz_bible_limits()), shown);

    OsisRepair repair = repair_osis_verses(input);
    // Within its promise: at most twice the input, or not done at all.
    FUZZ_CHECK(repair.text.size() <= 2 * input.size(), shown);
    FUZZ_CHECK(!repair.failed || repair.text.isEmpty(), shown);
    FUZZ_CHECK(repair.failed || repair.mended > 0 || repair.text == input, shown);
    FUZZ_CHECK(repair.verses.size() == qsizetype(std::min<qint64>(repair.mended, kMaxListedMends)),
               shown);
    QBuffer mended(&repair.text);
    mended.open(QIODevice::ReadOnly);
    check_bible_text(read_osis(mended, fuzz_bible_limits()), shown);
    return 0;
}
