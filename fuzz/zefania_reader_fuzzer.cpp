// Any bytes as a Zefania file: the reader never crashes, hangs or grows
// past its bounds, and what it gives is a valid verse file.
#include "bible_text_checks.h"
#include "import/bible/zefania_reader.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray input = fuzz_bytes(data, size);
    QBuffer buffer(&input);
    buffer.open(QIODevice::ReadOnly);
    check_bible_text(read_zefania(buffer, fuzz_bible_limits()), QString::fromUtf8(input.left(200)));
    return 0;
}
