/*
 * Draws XML tokens from a device piece by piece and passes on those a reader needs. The caller
 * loops on next(), which feeds the parser when it runs dry and applies the limits, and looks at
 * each token through xml(). A fault is written to the shared BibleText and ends the reading for
 * good.
 */
#include "import/bible/xml_bible_source.h"

namespace {
constexpr qint64 kPieceBytes = 64 * 1024;
}

bool is_element(const QXmlStreamReader& xml, QLatin1StringView name)
{
    return xml.name().compare(name, Qt::CaseInsensitive) == 0;
}

XmlBibleSource::XmlBibleSource(QIODevice& device, const BibleReadLimits& limits, BibleText& out)
    : m_device(device), m_limits(limits), m_out(out)
{
    // Nothing is ever expanded: a file that declares entities is refused at
    // its declaration (next()), before any reference to them could be met.
    m_xml.setNamespaceProcessing(true);
}

void XmlBibleSource::fail(const QString& key, const QStringList& args)
{
    // Every later call of next() now returns false at once.
    m_done = true;
    m_out.fail(ImportPlace{{}, {}, {}, m_xml.lineNumber()}, key, args);
}

bool XmlBibleSource::feed()
{
    if (m_device.atEnd())
        return false;
    const QByteArray piece = m_device.read(kPieceBytes);
    // A read error looks like the end of the data here; next() then reports the document as cut
    // short.
    if (piece.isEmpty())
        return false;
    m_pending += piece.size();
    m_xml.addData(piece);
    return true;
}

bool XmlBibleSource::next()
{
    while (!m_done) {
        const auto token = m_xml.readNext();
        if (token == QXmlStreamReader::Invalid) {
            // Running out of input is no final error for this parser: it carries on once more data
            // is added.
            if (m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
                // Tested before feeding, so the excess stays within one piece: 64 pieces make
                // exactly 4 MiB and pass, the 65th is refused.
                if (m_pending > kMaxXmlTokenBytes) {
                    fail(QStringLiteral("ice_aktar_sorun_xml_ogesi_buyuk"),
                         {QString::number(kMaxXmlTokenBytes / (1024 * 1024))});
                    return false;
                }
                if (feed())
                    continue;
            }
            fail(QStringLiteral("ice_aktar_sorun_xml"),
                 {QString::number(m_xml.lineNumber()), QString::number(m_xml.columnNumber()),
                  m_xml.errorString()});
            return false;
        }
        // A whole token came through, so the count for the next one starts anew.
        m_pending = 0;
        switch (token) {
        case QXmlStreamReader::DTD:
            if (!m_xml.entityDeclarations().isEmpty()) {
                fail(QStringLiteral("ice_aktar_sorun_varlik"));
                return false;
            }
            break;
        case QXmlStreamReader::EntityReference:
            m_out.problem(ImportPlace{{}, {}, {}, m_xml.lineNumber()},
                          QStringLiteral("ice_aktar_sorun_varlik_atlandi"),
                          {m_xml.name().toString()});
            break;
        case QXmlStreamReader::StartElement:
            // The depth counts the element itself, so the root is at 1.
            if (++m_depth > m_limits.maxDepth) {
                fail(QStringLiteral("ice_aktar_sorun_derinlik"), {QString::number(m_limits.maxDepth)});
                return false;
            }
            return true;
        case QXmlStreamReader::EndElement:
            // Lowered before returning, so at an end tag depth() is that of the parent. Readers
            // compare with "less than" for this reason.
            --m_depth;
            return true;
        case QXmlStreamReader::Characters:
            return true;
        case QXmlStreamReader::EndDocument:
            m_done = true;
            return false;
        default:
            break;
        }
    }
    return false;
}
