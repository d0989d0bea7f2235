#pragma once

#include "deck_reader.h"

#include <QStringList>

// What a content slide and the closing slide of a Korivel deck hold, shape
// by shape, checked with QTest macros (a failure marks the running test).

// emblemPart: the media part of the emblem picture, or empty for the drawn
// cross.
void verifyContentSlide(const SlideInfo& slide, const QStringList& lines, const QString& footer,
                        const QString& emblemPart);
void verifyClosingTextSlide(const SlideInfo& slide);
// The closing text in the fixed text's three paragraphs (texts as the
// reader gives them, line breaks as line feeds), shrunk to fit or not.
void verifyClosingTextSlide(const SlideInfo& slide, const QStringList& paragraphs, bool shrunk);
void verifyClosingPictureSlide(const SlideInfo& slide, const QString& picturePart);
