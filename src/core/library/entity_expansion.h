#pragma once

#include <QStringView>
#include <QtGlobal>

// An upper bound on the characters that the entity references of an XML
// document add when a reader expands them, worked out from the text alone
// before any parsing. The reader that later parses the document must refuse
// any one reference that expands to more than perReferenceLimit characters
// (QXmlStreamReader::setEntityExpansionLimit); this bound covers what that
// limit leaves open: how often the references occur. Counting stops once
// the bound passes stopAbove. A document that declares no entity gives 0.
qint64 entity_expansion_bound(QStringView document, qint64 perReferenceLimit, qint64 stopAbove);
