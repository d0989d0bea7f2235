#include "import/bible/bible_format.h"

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
