// Any bytes as an OSIS file, read as they are and once more after the
// mending of broken verses: neither crashes, hangs or grows past its
// bounds, and both give a valid verse file.
#include "bible_text_checks.h"
#include "import/bible/osis_reader.h"
#include "import/bible/osis_repair.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray input = fuzz_bytes(data, size);
    const QString shown = QString::fromUtf8(input.left(200));
    QBuffer buffer(&input);
    buffer.open(QIODevice::ReadOnly);
    check_bible_text(read_osis(buffer, fuzz_bible_limits()), shown);

    OsisRepair repair = repair_osis_verses(input);
    FUZZ_CHECK(repair.text.size() <= 2 * input.size() + 16 * repair.verses.size(), shown);
    QBuffer mended(&repair.text);
    mended.open(QIODevice::ReadOnly);
    check_bible_text(read_osis(mended, fuzz_bible_limits()), shown);
    return 0;
}
