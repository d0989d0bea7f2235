// Any title as a song file name: the name is never empty, never hidden,
// names no other folder, holds no character that common file systems
// refuse, ends in ".xml" and takes at most kMaxSongFileNameBytes; the
// numbered names that resolve collisions keep all of that.
#include "fuzz_support.h"
#include "import/song/song_file_names.h"

namespace {

void check_name(const QString& name)
{
    FUZZ_CHECK(name.size() > 4 && name.endsWith(QLatin1String(".xml")), fuzz_show(name));
    FUZZ_CHECK(!name.startsWith(QLatin1Char('.')) && !name.startsWith(QLatin1Char(' ')),
               fuzz_show(name));
    FUZZ_CHECK(name.toUtf8().size() <= kMaxSongFileNameBytes, fuzz_show(name));
    FUZZ_CHECK(QString::fromUtf8(name.toUtf8()) == name, fuzz_show(name)); // no lone surrogate
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        FUZZ_CHECK(u >= 0x20 && u != 0x7F && !(u >= 0x80 && u < 0xA0), fuzz_show(name));
        FUZZ_CHECK(!QStringLiteral("/\\:*?\"<>|").contains(c), fuzz_show(name));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString title = fuzz_text(data, size);
    const QString name = song_file_name(title);
    check_name(name);
    int asked = 0;
    const QString numbered =
        unique_song_file_name(name, [&](const QString&) { return ++asked <= 3; });
    check_name(numbered);
    FUZZ_CHECK(numbered.contains(QLatin1String(" (4)")), fuzz_show(numbered));
    return 0;
}
