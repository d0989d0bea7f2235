#pragma once

#include "import/bible/bible_text.h"

#include <QIODevice>
#include <QXmlStreamReader>

// The XML side shared by the Zefania and OSIS readers: a QXmlStreamReader
// fed from a device in 64 KiB pieces, so that a file of any size is read
// without being held whole. Encoding by the XML rules (byte-order mark,
// declaration). Safety:
// - a document type declaration that declares entities refuses the file:
//   entities are never expanded, and nothing else is ever read (no external
//   entity, no DTD, no network);
// - an entity reference the reader leaves unresolved is dropped and reported;
// - elements nested deeper than limits.maxDepth refuse the file;
// - the reader's own buffer is bounded: a single token (a text run, a tag)
//   longer than kMaxXmlTokenBytes refuses the file.
// Memory is thus at most the piece, kMaxXmlTokenBytes of pending input, the
// open-element stack (maxDepth) and what the caller keeps (bounded by
// BibleReadLimits).
// (The reader scans a pending token again with every piece fed to it, so
// the bound also keeps a giant comment from costing quadratic time.)
inline constexpr qint64 kMaxXmlTokenBytes = 4 * 1024 * 1024;

class XmlBibleSource final {
public:
    XmlBibleSource(QIODevice& device, const BibleReadLimits& limits, BibleText& out);

    // Moves to the next token of interest (start and end of elements,
    // characters, the end of the document). False at the end of the
    // document, or when reading stops on a fault (then out.failed is set and
    // the fault reported with its line).
    bool next();

    QXmlStreamReader& xml() { return m_xml; }
    int depth() const { return m_depth; }
    qint64 line() const { return m_xml.lineNumber(); }

private:
    bool feed();
    void fail(const QString& key, const QStringList& args = {});

    QIODevice& m_device;
    BibleReadLimits m_limits;
    BibleText& m_out;
    QXmlStreamReader m_xml;
    int m_depth = 0;
    qint64 m_pending = 0; // bytes fed since the last token
    bool m_done = false;
};

// Compares an element's local name, ignoring case (Zefania files differ).
bool is_element(const QXmlStreamReader& xml, QLatin1StringView name);
