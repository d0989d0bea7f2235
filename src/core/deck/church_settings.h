#pragma once

#include "app/settings.h"
#include "app/start_language.h"
#include "deck/deck_options.h"

#include <QString>

#include <optional>

// The settings a church keeps in settings.json beside `show_tutorial`, one
// member each:
//   keep_sections_together  bool
//   lines_per_slide         integer kMinLinesPerSlide..kMaxLinesPerSlide
//   closing_turkish_line,
//   closing_english_line,
//   closing_verse           strings under the own-text-entry rule of
//                           session/text_entry_check.h: at most
//                           kMaxTextEntryCharacters code points, no control
//                           character but tab, line feed and carriage return,
//                           no lone surrogate, no U+FFFE or U+FFFF
//   deck_folder             string, an absolute path ("" is the desktop)
//   start_language,
//   last_language           the start language (app/start_language.h)
//   verses_per_slide        integer kMinVersesPerSlide..kMaxVersesPerSlide
//   order_sheet             bool: each deck run also writes the order of
//                           service, Pazar_Programi.pdf, beside the deck
//   order_sheet_large_print bool: the sheet, printed or written, in large type
//   main_hymnal             string, the name of the hymnal a typed number is
//                           looked up in (at most kMaxHymnalNameChars, as
//                           the song library takes the name; "" is the
//                           hymnal without a name); absent: the library's
//                           only or most common hymnal (main_hymnal())
//   translations            "first" | "second" | "both": which translation
//                           verses show in a new service (deck.translations)
//   song_credits            "none" | "first" | "last" | "every"
//   ccli_licence            string: "" or a CCLI licence number
//                           (is_ccli_licence(), deck_options.h), which also
//                           keeps the own-text-entry rule
//   slide_notes             bool
// Each member is read on its own: one that is wrong leaves the others as
// they are.

struct ChurchSettings {
    DeckOptions deck;
    QString deckFolder; // empty: the desktop
    StartLanguage startLanguage = StartLanguage::Turkish;
    QString lastLanguage = QStringLiteral("tr"); // "tr" or "en"
    bool orderSheet = false;
    bool orderSheetLargePrint = false;
    std::optional<QString> mainHymnal;           // nothing: the library's most common

    friend bool operator==(const ChurchSettings&, const ChurchSettings&) = default;
};

// Never fails: each member that is missing, of the wrong type, out of range,
// too long or not storable gives that member's default alone. Numbers are
// taken only as JSON integers (4.0 and 1e400 are not).
ChurchSettings church_settings(const Settings& settings);

// Writes the members into settings, keeping every other member (show_tutorial
// untouched) and writing NO member whose value is the default and was absent,
// so settings.json of a church that never opened the window stays as it is.
// A member that was present is overwritten in its place. A value that
// church_settings() would not take back (a relative folder, too long a text,
// lines or verses per slide out of range) is written as that member's default, so what
// is stored always reads back as what is meant.
void store_church_settings(Settings& settings, const ChurchSettings& church);

// start_language() of the church's startLanguage and lastLanguage.
QString start_language(const ChurchSettings& church);
