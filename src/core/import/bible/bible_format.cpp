#include "import/bible/bible_format.h"

#include "import/bible/osis_reader.h"
#include "import/bible/osis_repair.h"
#include "import/bible/usfm_reader.h"
#include "import/bible/zefania_reader.h"
#include "import/song_text_decoding.h"

#include <QBuffer>
#include <QXmlStreamReader>

namespace {

bool starts_with_utf16_mark(const QByteArray& head)
{
    return head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF");
}

// The name of the first element, read with entities left alone (the head
// is only looked at, never expanded or followed).
BibleFormat xml_root_format(const QByteArray& head)
{
    QXmlStreamReader reader(head);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = reader.name();
            const qsizetype colon = name.indexOf(QLatin1Char(':'));
            const QStringView local = colon >= 0 ? name.mid(colon + 1) : name;
            if (local.compare(u"XMLBIBLE", Qt::CaseInsensitive) == 0)
                return BibleFormat::Zefania;
            if (local == u"osis")
                return BibleFormat::Osis;
            return BibleFormat::Unknown;
        }
        if (token == QXmlStreamReader::Invalid)
            break;
    }
    return BibleFormat::Unknown;
}

// Reads the opened file, whose beginning was found to be format, from its
// start.
BibleText read_opened_file(QIODevice& file, BibleFormat format, const BibleReadLimits& limits)
{
    if (!file.seek(0))
        return failed_text(QStringLiteral("ice_aktar_sorun_okunamadi"), {file.errorString()});
    switch (format) {
    case BibleFormat::Empty:
        return failed_text(QStringLiteral("ice_aktar_sorun_bos"));
    case BibleFormat::Unknown:
        return failed_text(QStringLiteral("ice_aktar_sorun_bicim_bilinmiyor"));
    case BibleFormat::Zefania:
        return read_zefania(file, limits);
    case BibleFormat::Osis: {
        BibleText text = read_osis(file, limits);
        // Broken OSIS (as mod2osis writes it) is read once more, mended;
        // when that fails too, the first fault is the one reported.
        if (!text.failed || file.size() > kMaxRepairBytes || !file.seek(0))
            return text;
        BibleText mended = read_osis_mended(file.readAll(), limits);
        if (!mended.failed)
            return mended;
        // A mend not done for its size says so, after the first fault.
        for (const ImportProblem& problem : mended.problems)
            if (problem.message.key == QLatin1String("ice_aktar_sorun_onarim_buyuk"))
                text.problem(problem.place, problem.message.key);
        return text;
    }
    case BibleFormat::Usfm: {
        if (file.size() > kMaxUsfmFileBytes)
            return failed_text(QStringLiteral("ice_aktar_sorun_usfm_buyuk"),
                               {QString::number(kMaxUsfmFileBytes / (1024 * 1024))});
        const QByteArray bytes = file.read(kMaxUsfmFileBytes + 1);
        if (bytes.size() > kMaxUsfmFileBytes)
            return failed_text(QStringLiteral("ice_aktar_sorun_usfm_buyuk"),
                               {QString::number(kMaxUsfmFileBytes / (1024 * 1024))});
        return read_usfm(bytes, limits);
    }
    }
    return {};
}

// The bytes as UTF-8 when they are Windows-1254 (or ISO-8859-9, its
// subset in print) text that says nothing of its encoding: no byte-order
// mark, no XML encoding declaration, and not valid UTF-8. Otherwise
// nothing: a file that names its encoding is read as it says.
std::optional<QByteArray> undeclared_turkish_as_utf8(const QByteArray& bytes)
{
    if (bytes.startsWith("<?xml")) {
        const qsizetype end = bytes.indexOf("?>");
        if (end < 0 || bytes.left(end).contains("encoding"))
            return std::nullopt;
    }
    const auto decoded = decode_song_text(bytes);
    if (!decoded || decoded->encoding != SongTextEncoding::Windows1254)
        return std::nullopt;
    return decoded->text.toUtf8();
}

// A source of at most this size that cannot be read as UTF-8 is tried once
// more as Windows-1254, read whole (a Bible is 4 to 16 MB).
constexpr qint64 kMaxUndeclaredBytes = 64LL * 1024 * 1024;

} // namespace

BibleFormat detect_bible_format(const QByteArray& head)
{
    if (head.isEmpty())
        return BibleFormat::Empty;
    if (head.contains('\0') && !starts_with_utf16_mark(head))
        return BibleFormat::Unknown;
    qsizetype at = head.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (at < head.size() && (head[at] == ' ' || head[at] == '\t' || head[at] == '\r' ||
                                head[at] == '\n'))
        ++at;
    if (at + 1 < head.size() && head[at] == '\\' && ((head[at + 1] >= 'a' && head[at + 1] <= 'z') ||
                                                     (head[at + 1] >= 'A' && head[at + 1] <= 'Z')))
        return BibleFormat::Usfm;
    if (starts_with_utf16_mark(head) || (at < head.size() && head[at] == '<'))
        return xml_root_format(head);
    return BibleFormat::Unknown;
}

bool is_bible_format(BibleFormat format)
{
    return format == BibleFormat::Zefania || format == BibleFormat::Osis ||
           format == BibleFormat::Usfm;
}

// The format of a file's beginning, also when it is undeclared Turkish text.
BibleFormat bible_format_of_head(const QByteArray& head)
{
    const BibleFormat format = detect_bible_format(head);
    if (format != BibleFormat::Unknown)
        return format;
    if (const auto utf8 = undeclared_turkish_as_utf8(head))
        return detect_bible_format(*utf8);
    return format;
}

BibleText read_osis_mended(const QByteArray& bytes, const BibleReadLimits& limits)
{
    OsisRepair repair = repair_osis_verses(bytes);
    if (repair.failed) {
        // The mend was not done: the text's own first fault is the reason.
        QBuffer original;
        original.setData(bytes);
        original.open(QIODevice::ReadOnly);
        BibleText text = read_osis(original, limits);
        if (repair.tooLarge)
            text.problem({}, QStringLiteral("ice_aktar_sorun_onarim_buyuk"));
        return text;
    }
    QBuffer buffer;
    buffer.setData(repair.text);
    buffer.open(QIODevice::ReadOnly);
    BibleText text = read_osis(buffer, limits);
    buffer.close();
    buffer.setData(QByteArray());
    repair.text = QByteArray(); // the verses are read: the mended text goes
    if (text.failed)
        return text;
    for (const QString& id : repair.verses) {
        const QStringList parts = id.section(QLatin1Char(':'), -1).split(QLatin1Char('.'));
        ImportPlace place;
        if (parts.size() >= 3)
            place = {parts.mid(0, parts.size() - 2).join(QLatin1Char('.')),
                     parts.at(parts.size() - 2), parts.last(), 0};
        else
            place.book = id;
        text.problem(place, QStringLiteral("ice_aktar_sorun_onarildi"));
    }
    // Mended verses past those listed are only counted, as problems past
    // the kept ones are.
    text.problemsNotKept += repair.mended - qint64(repair.verses.size());
    return text;
}

BibleText read_bible(QIODevice& device, const BibleReadLimits& limits)
{
    const BibleFormat format = detect_bible_format(device.read(kFormatDetectionBytes));
    BibleText text = read_opened_file(device, format, limits);
    if ((format != BibleFormat::Unknown && !text.failed) || device.size() > kMaxUndeclaredBytes ||
        !device.seek(0))
        return text;
    const auto utf8 = undeclared_turkish_as_utf8(device.readAll());
    if (!utf8)
        return text;
    QBuffer buffer;
    buffer.setData(*utf8);
    buffer.open(QIODevice::ReadOnly);
    const BibleFormat decodedFormat = detect_bible_format(utf8->left(kFormatDetectionBytes));
    BibleText decoded = read_opened_file(buffer, decodedFormat, limits);
    if (decoded.failed)
        return text;
    decoded.problem({}, QStringLiteral("ice_aktar_sorun_1254"));
    return decoded;
}

BibleText read_bible_bytes(const QByteArray& bytes, const BibleReadLimits& limits)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return read_bible(buffer, limits);
}
