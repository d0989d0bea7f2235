#pragma once

#include <QString>

#include <vector>

// What the deck needs of one workspace entry.
struct DeckEntry {
    QString orijinal_baslik; // the footer of each of the entry's slides
    QString orijinal_metin;  // cut into slide groups
};

// "<home>/Desktop/Pazar_Sunumu.pptx" with the platform's separators.
QString sunum_cikti_yolu(const QString& homeDir);

// Builds the whole deck from the entries, in order, and saves it to
// outputPath: a 13.333 x 7.5 in deck on the blank layout, one content slide
// per slide group, the emblem picture "hac" of dataDir looked up once, the
// closing slide last. Nothing is written before the save, and a save that
// fails leaves an existing file at outputPath as it was; the folder is
// never created. Any failure throws pptx::Error whose description is
// meant for the operator as it stands.
void sunum_dosyasini_yaz(const std::vector<DeckEntry>& entries, const QString& dataDir,
                         const QString& outputPath);
