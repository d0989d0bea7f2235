#pragma once

#include "package_reader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The slides of a saved deck as plain values, read the way a presentation
// program finds them: presentation.xml's slide list, its relationships,
// each slide part and the slide's own relationships.

struct ParagraphInfo {
    QString text;          // a:t texts, each a:br as a line feed
    bool hasPPr = false;
    QString align;         // algn of a:pPr, empty when absent
    bool hasDefRPr = false;
    QString size;          // sz of a:defRPr
    QString bold;          // b of a:defRPr, empty when absent
    QString typeface;      // a:latin typeface
    QString color;         // a:solidFill/a:srgbClr val
    bool runPropertiesSet = false;   // any a:rPr on a run or a line break
};

struct ShapeInfo {
    QString kind;          // "rect", "textbox" or "picture"
    QString name;
    qint64 x = -1, y = -1, cx = -1, cy = -1;
    QString geometry;      // prst of a:prstGeom
    QString fill;          // "" when not set, "none", or the RRGGBB colour
    QString outline;       // "" when no a:ln, "none", or the RRGGBB colour
    bool outlineWidthSet = false;
    QString wrap;          // a:bodyPr wrap
    QString anchor;        // a:bodyPr anchor
    bool normAutofit = false;
    std::vector<ParagraphInfo> paragraphs;
    QString imagePart;     // picture: the media part, e.g. ppt/media/image1.png
    bool stretched = false;
};

struct SlideInfo {
    QString part;
    QString layoutPart;    // e.g. ppt/slideLayouts/slideLayout7.xml
    QString background;    // "" when not set, else RRGGBB
    std::vector<ShapeInfo> shapes;
};

// Throws std::runtime_error when the deck's structure cannot be followed.
std::vector<SlideInfo> readSlides(const PackageReader& package);

// The fontScale of a slide's first a:normAutofit, 100000 when it holds
// none, -1 when it is not a number. Read without a regular expression:
// PCRE's compiled code reads memory that valgrind takes for uninitialised.
int storedFontScale(const QByteArray& slideXml);

// What a content slide shows: its text body's paragraphs after the empty
// first one with their sizes, the footer's last paragraph, and the stored
// font scale.
struct ShownSlide {
    QStringList texts;
    QStringList sizes;
    QString footer;
    int fontScale = 100000;
};

// Every slide of the deck at path but the closing one; empty when the
// deck cannot be opened. Throws as readSlides().
std::vector<ShownSlide> shownSlides(const QString& path);

// Resolves a relationship target relative to the folder of sourcePart.
QString resolveTarget(const QString& sourcePart, const QString& target);
