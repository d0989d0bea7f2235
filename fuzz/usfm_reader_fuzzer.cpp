// Any bytes as a USFM book: the reader never crashes or hangs, and what it
// gives is a valid verse file.
#include "bible_text_checks.h"
#include "import/bible/usfm_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = fuzz_bytes(data, size);
    check_bible_text(read_usfm(input, fuzz_bible_limits()), QString::fromUtf8(input.left(200)));
    return 0;
}
