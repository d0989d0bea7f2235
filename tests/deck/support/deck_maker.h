#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Small PowerPoint decks made in the tests, part by part, the way a
// presentation program lays them out: the package's relationships,
// docProps/app.xml naming the program, ppt/presentation.xml listing the
// slides and one part per slide.

struct DeckPart {
    QString name;
    QByteArray bytes;
    bool deflated = false; // stored unless asked
};

// A zip archive of the parts, in order.
QByteArray zip_parts(const QList<DeckPart>& parts);

// The slide XML of one shape tree's content (p:sp elements and the like).
QByteArray slide_xml(const QByteArray& shapes);

// A shape: the title placeholder (type "title", or another ph type), with
// one paragraph per line.
QByteArray placeholder_shape(const QString& type, const QStringList& lines);
// A text box (txBox="1") of lines, each paragraph's runs at size (in
// hundredths of a point; 0 leaves it unset).
QByteArray text_box(const QStringList& lines, int size = 0);
// A rectangle whose one paragraph holds the lines as runs split by a:br.
QByteArray broken_lines_shape(const QStringList& lines);
// A rectangle of lines (no text box mark) whose top edge is at top EMU.
QByteArray placed_shape(const QStringList& lines, long long top);
// A picture, no text.
QByteArray picture_shape();

struct DeckMaker {
    QString application = QStringLiteral("Microsoft Office PowerPoint");
    QList<QByteArray> slides; // slide XML, in presentation order
    QList<DeckPart> extra;    // further parts (media, say)
    // When set, the slides are listed in this order of their parts
    // (1-based part numbers), which need not be the order they are stored in.
    QList<int> order;

    QList<DeckPart> parts() const;
    QByteArray bytes() const { return zip_parts(parts()); }
};
