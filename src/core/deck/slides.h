#pragma once

#include "deck/deck_plan.h"
#include "deck/pptx/presentation.h"

#include <QString>
#include <QStringList>

#include <optional>

// Appends the content slide of a plan, with the emblem picture at
// emblemPicturePath or the drawn cross. When the plan's fit holds a font
// scale, a:normAutofit carries it. Errors of the writer are not handled.
void icerik_slaydi_ekle(pptx::Presentation& deck, const pptx::SlideLayout& blankLayout,
                        const ContentSlidePlan& plan,
                        const std::optional<QString>& emblemPicturePath);

// Appends the closing slide of a plan: its picture over the whole slide, or
// its text, with a:normAutofit and the font scale only when the text had to
// be shrunk to fit.
void kapanis_slaydi_ekle(pptx::Presentation& deck, const pptx::SlideLayout& blankLayout,
                         const ClosingSlidePlan& plan);

// Appends one content slide: the group's lines in large centred type on a
// light ground, the cross emblem (the picture at ozel_hac_yolu, or a drawn
// cross) at the bottom centre and orijinal_baslik at the bottom right.
// Errors of the writer (a picture that is not one, unstorable text) are
// not handled here.
void icerik_slaydi_ekle(pptx::Presentation& deck, const pptx::SlideLayout& blankLayout,
                        const QStringList& group, const QString& orijinal_baslik,
                        const std::optional<QString>& ozel_hac_yolu);

// Appends the closing slide: the picture "arkaplan" of the data folder over
// the whole slide, or, without one, the lines of kapanis.txt or the fixed
// service times and verse.
void kapanis_slaydi_ekle(pptx::Presentation& deck, const pptx::SlideLayout& blankLayout,
                         const QString& dataDir);
