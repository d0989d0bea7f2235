/*
 * Checks the framing of PNG and JPEG bytes without decoding any pixels. Both checks step from one
 * length-prefixed block to the next, testing that a block fits in the remaining bytes before
 * reading it, and stop at the first problem. PNG data is followed to IEND with every checksum on
 * the way compared, JPEG data only to its first scan.
 */
#include "deck/pptx/image_check.h"

#include <array>
#include <cstdint>

namespace pptx {

namespace {

// The CRC-32 that PNG uses, one table lookup per byte. The complement on entry and exit lets an
// earlier result be passed as crc to continue over more data.
std::uint32_t crc32(const char* data, qsizetype size, std::uint32_t crc = 0)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (qsizetype i = 0; i < size; ++i)
        crc = table[(crc ^ std::uint8_t(data[i])) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Each byte goes through uint8_t first, since a signed char of 0x80 or more would otherwise set
// the higher bits.
std::uint32_t read_big_endian32(const char* p)
{
    return (std::uint32_t(std::uint8_t(p[0])) << 24) | (std::uint32_t(std::uint8_t(p[1])) << 16)
           | (std::uint32_t(std::uint8_t(p[2])) << 8) | std::uint32_t(std::uint8_t(p[3]));
}

} // namespace

QString png_structure_problem(const QByteArray& bytes)
{
    static const QByteArray kSignature("\x89PNG\r\n\x1a\n", 8);
    if (!bytes.startsWith(kSignature))
        return QStringLiteral("the PNG signature is missing");
    qsizetype pos = kSignature.size();
    bool first = true;
    while (pos < bytes.size()) {
        // A chunk takes at least 12 bytes: 4 each for length, type and checksum.
        if (bytes.size() - pos < 12)
            return QStringLiteral("the PNG data is cut short");
        const char* chunk = bytes.constData() + pos;
        const std::uint32_t length = read_big_endian32(chunk);
        // Compares with what is left instead of adding to pos, so a huge stored length cannot
        // overflow; the check above keeps the difference from going negative.
        if (length > std::uint32_t(bytes.size() - pos - 12))
            return QStringLiteral("the PNG data is cut short");
        const QByteArray type(chunk + 4, 4);
        if (first && type != "IHDR")
            return QStringLiteral("the PNG header chunk is missing");
        first = false;
        const std::uint32_t stored = read_big_endian32(chunk + 8 + length);
        // The checksum covers type and data but not the length field, hence the start at 4 and the
        // 4 extra bytes.
        if (crc32(chunk + 4, qsizetype(length) + 4) != stored)
            return QStringLiteral("a PNG chunk (%1) is damaged").arg(QString::fromLatin1(type));
        pos += 12 + qsizetype(length);
        if (type == "IEND")
            return {};
    }
    return QStringLiteral("the PNG data is cut short");
}

QString jpeg_structure_problem(const QByteArray& bytes)
{
    if (!bytes.startsWith("\xFF\xD8"))
        return QStringLiteral("the JPEG start marker is missing");
    // Walk the segments to the first scan, so that a thumbnail inside an
    // application segment is not taken for the picture itself.
    const auto byteAt = [&bytes](qsizetype i) { return std::uint8_t(bytes.at(i)); };
    qsizetype pos = 2;
    for (;;) {
        // Extra 0xFF bytes may pad the space before a marker; this stops on the last of them.
        while (pos + 1 < bytes.size() && byteAt(pos) == 0xFF && byteAt(pos + 1) == 0xFF)
            ++pos;
        if (pos + 4 > bytes.size() || byteAt(pos) != 0xFF)
            return QStringLiteral("the JPEG data is cut short or damaged");
        const std::uint8_t marker = byteAt(pos + 1);
        if (marker == 0xD9)
            return QStringLiteral("the JPEG data holds no picture");
        // These markers stand alone with no length field, so only their two bytes are skipped.
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            pos += 2;
            continue;
        }
        // The length counts its own two bytes, so 2 is the smallest valid value; a stored 16 moves
        // pos by 18 with the marker.
        const qsizetype length = (qsizetype(byteAt(pos + 2)) << 8) | byteAt(pos + 3);
        if (length < 2 || pos + 2 + length > bytes.size())
            return QStringLiteral("the JPEG data is cut short or damaged");
        if (marker == 0xDA) {
            // An end marker before the scan data, such as a thumbnail's, does not count, and a
            // result of -1 for none at all fails the same comparison.
            if (bytes.lastIndexOf("\xFF\xD9") < pos + 2 + length)
                return QStringLiteral("the JPEG data is cut short");
            return {};
        }
        pos += 2 + length;
    }
}

} // namespace pptx
