#pragma once

#include <QString>

// The slide font compiled into the program: Gelasio Bold (SIL Open Font
// License, resources/fonts/OFL.txt), whose letters are as wide as Georgia
// Bold's and whose line spacing is set to Georgia's. The deck names
// "Georgia"; the text fitting measures with this font's widths, and the
// preview draws with it so that its line breaks are the fitting's.
// The resource is part of the build: a missing font file fails the build.

// ":/fonts/Gelasio-Bold.ttf", for QFontDatabase::addApplicationFont or
// QRawFont.
QString bundled_font_resource();

// "Gelasio", the family the font registers under.
QString bundled_font_family();
