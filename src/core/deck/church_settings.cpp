/*
 * Converts between the JSON settings and the ChurchSettings struct. Reading starts from the
 * struct's defaults and judges each member by itself, so one bad value costs only that setting and
 * never fails the whole load. Writing applies the same checks to the struct's texts and numbers,
 * replacing what reading would refuse, and put() keeps a default out of the settings as long as
 * its member is absent. The start language is handed to its own load and store functions in both
 * directions.
 */
#include "deck/church_settings.h"

#include "common/storable_text.h"
#include "common/utf8.h"
#include "library/search_text.h"
#include "library/song_library.h"
#include "session/text_entry_check.h"

#include <QDir>

#include <optional>
#include <string>
#include <utility>

namespace {

constexpr const char* kKeepSections = "keep_sections_together";
constexpr const char* kLinesPerSlide = "lines_per_slide";
constexpr const char* kClosingTurkish = "closing_turkish_line";
constexpr const char* kClosingEnglish = "closing_english_line";
constexpr const char* kClosingVerse = "closing_verse";
constexpr const char* kDeckFolder = "deck_folder";
constexpr const char* kMainHymnal = "main_hymnal";
constexpr const char* kTranslations = "translations";

// Null stands for both a missing member and settings that are no object. The pointer leads into
// settings, so it must not be kept across a change to them.
const Settings* member(const Settings& settings, const char* name)
{
    if (!settings.is_object())
        return nullptr;
    const auto it = settings.find(name);
    return it == settings.end() ? nullptr : &*it;
}

// A string member longer than this in UTF-8 cannot hold an acceptable
// value, so it is not decoded at all.
constexpr std::size_t kMaxStringBytes = std::size_t(kMaxTextEntryCharacters) * 4;

// A missing member, a value of another type and an overlong string all give nothing, so callers
// need a single fallback.
std::optional<QString> string_member(const Settings& settings, const char* name)
{
    const Settings* value = member(settings, name);
    if (!value || !value->is_string())
        return std::nullopt;
    const std::string& utf8 = value->get_ref<const std::string&>();
    if (utf8.size() > kMaxStringBytes)
        return std::nullopt;
    return utf8_text(utf8);
}

bool is_acceptable_text(const QString& text)
{
    // size() counts UTF-16 units, which are never fewer than the code points, so the slower count
    // runs only when the units exceed the bound. A text made of surrogate pairs alone has twice as
    // many units as characters and may still pass.
    if (text.size() > kMaxTextEntryCharacters && code_point_count(text) > kMaxTextEntryCharacters)
        return false;
    return !find_unstorable_character(text).has_value();
}

// Text that cannot be accepted reads as empty, the same value put_text() would store for it.
QString closing_part(const Settings& settings, const char* name)
{
    const std::optional<QString> text = string_member(settings, name);
    return text && is_acceptable_text(*text) ? *text : QString();
}

// Empty is accepted and means no folder is set. Anything else must be one line and an absolute
// path, so that it does not depend on the working directory.
bool is_acceptable_folder(const QString& folder)
{
    return folder.isEmpty() || (is_acceptable_text(folder) && !folder.contains(u'\n') &&
                                !folder.contains(u'\r') && QDir::isAbsolutePath(folder));
}

// As the song library takes a hymnal's name: white space collapsed, not
// over its bound.
bool is_acceptable_hymnal(const QString& name)
{
    // An empty name passes these tests, so a stored "" is read as a name that is present but
    // empty, which differs from no member at all.
    return name.size() <= kMaxHymnalNameChars && name == name.simplified() &&
           is_acceptable_text(name);
}

// Writes value under name unless it is the default and the member is absent.
void put(Settings& settings, const char* name, const Settings& value, bool isDefault)
{
    // A member that is already there is overwritten even by the default; skipping it would bring
    // the old value back at the next load.
    if (isDefault && !settings.contains(name))
        return;
    settings[name] = value;
}

void put_text(Settings& settings, const char* name, const QString& text)
{
    const QString stored = is_acceptable_text(text) ? text : QString();
    put(settings, name, stored.toStdString(), stored.isEmpty());
}

constexpr const char* kVersesPerSlide = "verses_per_slide";
constexpr const char* kOrderSheet = "order_sheet";
constexpr const char* kOrderSheetLargePrint = "order_sheet_large_print";

// Only a JSON true or false counts; 1 or "true" is treated as if the member were absent.
std::optional<bool> bool_member(const Settings& settings, const char* name)
{
    const Settings* value = member(settings, name);
    if (!value || !value->is_boolean())
        return std::nullopt;
    return value->get<bool>();
}

// A JSON integer member in least..most, signed or unsigned, compared
// without conversion; else nothing.
std::optional<int> int_member(const Settings& settings, const char* name, int least, int most)
{
    const Settings* value = member(settings, name);
    if (!value || !value->is_number_integer())
        return std::nullopt;
    // least must not be negative, because the cast to an unsigned type would turn it into a huge
    // bound.
    const bool inRange =
        value->is_number_unsigned()
            ? value->get<std::uint64_t>() >= std::uint64_t(least) &&
                  value->get<std::uint64_t>() <= std::uint64_t(most)
            : value->get<std::int64_t>() >= least && value->get<std::int64_t>() <= most;
    if (!inRange)
        return std::nullopt;
    // Narrowing comes after the range check: 4294967298 cut to a 32-bit int first would come out
    // as 2.
    return int(value->get<std::int64_t>());
}

constexpr const char* kSongCredits = "song_credits";
constexpr const char* kCcliLicence = "ccli_licence";
constexpr const char* kSlideNotes = "slide_notes";

// Reading and writing share this table. The names are what the settings hold, so renaming one
// makes values stored under the old name unknown.
constexpr std::pair<CreditSlides, const char*> kCreditSlideNames[] = {
    {CreditSlides::None, "none"},
    {CreditSlides::First, "first"},
    {CreditSlides::Last, "last"},
    {CreditSlides::Every, "every"},
};

// A value outside the table is written as "none", which keeps the stored name one that reading
// knows.
const char* credit_slides_name(CreditSlides slides)
{
    for (const auto& [value, name] : kCreditSlideNames)
        if (value == slides)
            return name;
    return "none";
}

bool is_acceptable_licence(const QString& text)
{
    return text.isEmpty() || (is_acceptable_text(text) && is_ccli_licence(text));
}

} // namespace

// Nothing is reported about refused values; the caller gets a usable struct whatever the settings
// hold, even when they are no object.
ChurchSettings church_settings(const Settings& settings)
{
    ChurchSettings church;
    if (const Settings* keep = member(settings, kKeepSections); keep && keep->is_boolean())
        church.deck.keepSectionsTogether = keep->get<bool>();
    // An out-of-range count is ignored rather than moved to the nearest bound, so the default
    // stays.
    if (const Settings* lines = member(settings, kLinesPerSlide);
        lines && lines->is_number_integer()) {
        // Signed and unsigned integers alike, compared without conversion.
        const bool inRange =
            lines->is_number_unsigned()
                ? lines->get<std::uint64_t>() <= std::uint64_t(kMaxLinesPerSlide) &&
                      lines->get<std::uint64_t>() >= std::uint64_t(kMinLinesPerSlide)
                : lines->get<std::int64_t>() >= kMinLinesPerSlide &&
                      lines->get<std::int64_t>() <= kMaxLinesPerSlide;
        if (inRange)
            church.deck.linesPerSlide = int(lines->get<std::int64_t>());
    }
    church.deck.closingWords.turkishLine = closing_part(settings, kClosingTurkish);
    church.deck.closingWords.englishLine = closing_part(settings, kClosingEnglish);
    church.deck.closingWords.verse = closing_part(settings, kClosingVerse);
    if (const std::optional<QString> folder = string_member(settings, kDeckFolder);
        folder && is_acceptable_folder(*folder))
        church.deckFolder = *folder;
    const StartLanguageSetting start = start_language_setting(settings);
    church.startLanguage = start.start;
    church.lastLanguage = start.last;
    church.deck.versesPerSlide =
        int_member(settings, kVersesPerSlide, kMinVersesPerSlide, kMaxVersesPerSlide)
            .value_or(kDefaultVersesPerSlide);
    church.orderSheet = bool_member(settings, kOrderSheet).value_or(false);
    church.orderSheetLargePrint = bool_member(settings, kOrderSheetLargePrint).value_or(false);
    if (const std::optional<QString> hymnal = string_member(settings, kMainHymnal);
        hymnal && is_acceptable_hymnal(*hymnal))
        church.mainHymnal = *hymnal;
    // A name that is not known selects First, while a missing member leaves the default of the
    // deck options.
    if (const std::optional<QString> choice = string_member(settings, kTranslations))
        church.deck.translations = translation_choice(*choice).value_or(TranslationChoice::First);
    // An unknown name matches no row and leaves the default in place.
    if (const std::optional<QString> credits = string_member(settings, kSongCredits)) {
        for (const auto& [value, name] : kCreditSlideNames)
            if (*credits == QLatin1String(name))
                church.deck.songCredits = value;
    }
    if (const std::optional<QString> licence = string_member(settings, kCcliLicence);
        licence && is_acceptable_licence(*licence))
        church.deck.ccliLicence = *licence;
    if (const Settings* notes = member(settings, kSlideNotes); notes && notes->is_boolean())
        church.deck.slideNotes = notes->get<bool>();
    return church;
}

void store_church_settings(Settings& settings, const ChurchSettings& church)
{
    // Named members can be set only on an object, so anything else is replaced by the default
    // settings first.
    if (!settings.is_object())
        settings = default_settings();
    const ChurchSettings defaults;
    put(settings, kKeepSections, church.deck.keepSectionsTogether,
        church.deck.keepSectionsTogether == defaults.deck.keepSectionsTogether);
    // A count outside the range becomes the default, not the nearest bound, matching what reading
    // does with such a number.
    const int lines = church.deck.linesPerSlide >= kMinLinesPerSlide &&
                              church.deck.linesPerSlide <= kMaxLinesPerSlide
                          ? church.deck.linesPerSlide
                          : kDefaultLinesPerSlide;
    put(settings, kLinesPerSlide, lines, lines == kDefaultLinesPerSlide);
    put_text(settings, kClosingTurkish, church.deck.closingWords.turkishLine);
    put_text(settings, kClosingEnglish, church.deck.closingWords.englishLine);
    put_text(settings, kClosingVerse, church.deck.closingWords.verse);
    // A folder that reading would refuse is stored as empty, which also replaces an older folder.
    const QString folder = is_acceptable_folder(church.deckFolder) ? church.deckFolder : QString();
    put(settings, kDeckFolder, folder.toStdString(), folder.isEmpty());
    store_start_language(settings, {church.startLanguage, church.lastLanguage});
    const int verses = church.deck.versesPerSlide >= kMinVersesPerSlide &&
                               church.deck.versesPerSlide <= kMaxVersesPerSlide
                           ? church.deck.versesPerSlide
                           : kDefaultVersesPerSlide;
    put(settings, kVersesPerSlide, verses, verses == kDefaultVersesPerSlide);
    // Off is the default that reading falls back to, so the negated value doubles as the default
    // test.
    put(settings, kOrderSheet, church.orderSheet, !church.orderSheet);
    put(settings, kOrderSheetLargePrint, church.orderSheetLargePrint,
        !church.orderSheetLargePrint);
    // Bypasses put(), since no hymnal is expressed by the member's absence: an unset or
    // unacceptable name erases it, while an empty name is stored as "".
    if (church.mainHymnal && is_acceptable_hymnal(*church.mainHymnal))
        settings[kMainHymnal] = church.mainHymnal->toStdString();
    else if (settings.is_object())
        settings.erase(kMainHymnal);
    put(settings, kTranslations, translation_choice_name(church.deck.translations).toStdString(),
        church.deck.translations == defaults.deck.translations);
    put(settings, kSongCredits, credit_slides_name(church.deck.songCredits),
        church.deck.songCredits == CreditSlides::None);
    // Checked as on reading, so a licence text that fails is stored as empty instead of being
    // kept.
    const QString licence =
        is_acceptable_licence(church.deck.ccliLicence) ? church.deck.ccliLicence : QString();
    put(settings, kCcliLicence, licence.toStdString(), licence.isEmpty());
    put(settings, kSlideNotes, church.deck.slideNotes, !church.deck.slideNotes);
}

QString start_language(const ChurchSettings& church)
{
    return start_language(StartLanguageSetting{church.startLanguage, church.lastLanguage});
}
