#pragma once

#include <QString>

// What the deck writer's text target makes of one input: paragraph text
// and typeface, cut at the first U+001F. That character can never be
// stored, so no storable input is lost by the cut.
struct PptxTextInput {
    QString text;
    QString typeface;
};

inline PptxTextInput split_pptx_text_input(const QString& whole)
{
    const qsizetype cut = whole.indexOf(QChar(0x1F));
    if (cut < 0)
        return {whole, QStringLiteral("Arial")};
    return {whole.left(cut), whole.mid(cut + 1)};
}
