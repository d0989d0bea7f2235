#pragma once

#include "support/workspace_values.h"

#include <QString>

#include <vector>

// A service with a song of marked sections, a verse whose text holds a line
// that looks like a marker, an own text with sections, and a song without
// markers: every path of the cut that the deck options touch.
inline std::vector<WorkspaceEntry> sectionedService()
{
    return {songEntry(QStringLiteral("Huzur Nehir Gibi"),
                      QStringLiteral("[V1]\nHuzur nehir gibi akınca yolumda\nKeder dalgalar gibi "
                                     "kabarınca\nNe olursa olsun, Sen öğrettin bana\n[C]\n"
                                     "Ruhum esen, ruhum esen\nEsen, esen\nRuhum esen, ruhum "
                                     "esen\n[V2]\nŞeytan saldırsa da, denemeler gelse de\n"
                                     "Bu teselli yeter bana\nMesih gördü çaresiz halimi\nKanını "
                                     "döktü canım için\nRuhum esen\n")),
            verseEntry(QStringLiteral("Mezmur 23:1-3"),
                       QStringLiteral("Rab çobanımdır,\neksiğim olmaz.\n[Davut'un mezmuru]\n"
                                      "Beni yeşil çayırlarda yatırır,\nsakin suların kıyısına "
                                      "götürür.\nİçimi tazeler.")),
            textEntry(QStringLiteral("Duyurular"),
                      QStringLiteral("[Bu hafta]\nÇarşamba dua toplantısı\nCumartesi gençlik\n"
                                     "[Gelecek hafta]\nPiknik\n")),
            songEntry(QStringLiteral("Kısa İlahi"),
                      QStringLiteral("Bir\nİki\nÜç\nDört\nBeş\nAltı\nYedi")),
            songEntry(QStringLiteral("Uzun Satırlar"),
                      QString(QStringLiteral("Göklerin ve yerin Yaratıcısı, her şeyi bilen ve her "
                                             "yerde olan Rab, bizi sevgisiyle kuşatır\n"))
                          .repeated(7))};
}
