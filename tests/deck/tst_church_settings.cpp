/*
 * Checks how church settings are taken out of a JSON settings object and put back into it. Most
 * reading tests feed church_settings one odd value and compare the result with a default-built
 * ChurchSettings, so a refused value must look exactly like an absent one. The storing tests run
 * store_church_settings and compare the resulting text, which makes the order of members part of
 * what is checked. Where the file matters, the path is writeAll, load_settings, church_settings,
 * store_church_settings, save_settings and load_settings again, inside a temporary folder that
 * belongs to that one run. No state is shared between tests.
 */
#include "deck/church_settings.h"
#include "app/settings.h"
#include "support/test_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The church's members of settings.json: each read on its own, strictly,
// and written back without touching what the file holds besides them.
class TstChurchSettings final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests and pairs a slot with the one named the same plus
    // _data, which fills its table. Renaming one of a pair without the other breaks the link, and
    // QFETCH then finds no data.
    void eachMemberIsReadOnItsOwn_data();
    void eachMemberIsReadOnItsOwn();
    void noMemberGivesEveryDefault_data();
    void noMemberGivesEveryDefault();
    void roundTripKeepsOtherMembers_data();
    void roundTripKeepsOtherMembers();
    void defaultsAddNothingToTheFile();
    void numberPastADoubleSpoilsOnlyItsMember();
    void unreadableValuesAreStoredAsDefaults();
    void startLanguage_data();
    void startLanguage();
    void versesPerSlideIsReadOnItsOwn_data();
    void versesPerSlideIsReadOnItsOwn();
    void versesPerSlideIsStoredOnlyWhenChosen();
    void orderSheetMembers_data();
    void orderSheetMembers();
};

namespace {

// A Settings built from a std::string is a JSON string value, so dump() returns it with its quotes
// and with escapes where JSON needs them. A line feed in the text thus reaches the file as
// backslash and n.
std::string quoted(const std::string& text)
{
    return Settings(text).dump();
}

// The member of church as the test names it.
QString memberValue(const ChurchSettings& church, const QByteArray& name)
{
    // Values of different types are all turned into text here, so one table column and one loop
    // can compare any of the members. The branches must use the spelling of the JSON names.
    const DeckOptions& deck = church.deck;
    if (name == "keep_sections_together")
        return deck.keepSectionsTogether ? QStringLiteral("true") : QStringLiteral("false");
    if (name == "lines_per_slide")
        return QString::number(deck.linesPerSlide);
    if (name == "closing_turkish_line")
        return deck.closingWords.turkishLine;
    if (name == "closing_english_line")
        return deck.closingWords.englishLine;
    if (name == "closing_verse")
        return deck.closingWords.verse;
    if (name == "deck_folder")
        return church.deckFolder;
    // The enum is given as the word the JSON uses, so a row can expect the same text it writes.
    if (name == "start_language")
        return church.startLanguage == StartLanguage::LastUsed ? QStringLiteral("last_used")
                                                               : QStringLiteral("turkish");
    if (name == "last_language")
        return church.lastLanguage;
    // A name without a branch ends here. Two such results compare equal, so a name added to
    // kMembers needs its own branch above, or the neighbour checks would pass without looking at
    // anything.
    return QStringLiteral("<unknown member>");
}

// The neighbours that eachMemberIsReadOnItsOwn walks through. verses_per_slide, order_sheet and
// order_sheet_large_print are not in this list; they have tests of their own below.
const char* const kMembers[] = {"keep_sections_together", "lines_per_slide", "closing_turkish_line",
                                "closing_english_line",   "closing_verse",   "deck_folder",
                                "start_language",         "last_language"};

} // namespace

void TstChurchSettings::eachMemberIsReadOnItsOwn_data()
{
    // The order of the columns is the order in which the row lambda streams its values, and the
    // types must match those of QFETCH.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("json");  // the member's value as written
    QTest::addColumn<QString>("expected"); // what is read; the default when refused

    const std::string million(1000000, 'x');
    // The longest text the rows expect to be accepted. It is plain ASCII, so its bytes, UTF-16
    // units and characters are the same number, 200000.
    const std::string longest(200000, 'y');
    // The json argument goes into the file unchanged, so a row can hold any JSON value. Text meant
    // as a JSON string has to bring its own quotes, mostly through quoted().
    const auto row = [](const char* label, const char* name, const std::string& json,
                        const QString& expected) {
        QTest::newRow(label) << QByteArray(name) << QByteArray::fromStdString(json) << expected;
    };
    row("keep: true", "keep_sections_together", "true", "true");
    row("keep: false", "keep_sections_together", "false", "false");
    // Only the JSON literals true and false count. 1 and "true" are not converted, and since the
    // default is false, a conversion would show up as "true".
    row("keep: 1", "keep_sections_together", "1", "false");
    row("keep: \"true\"", "keep_sections_together", "\"true\"", "false");
    row("keep: null", "keep_sections_together", "null", "false");
    // The accepted range is 2 to 6, both ends included, and the default is 4. The rows for 1 and 7
    // sit just outside it.
    row("lines: 2", "lines_per_slide", "2", "2");
    row("lines: 6", "lines_per_slide", "6", "6");
    row("lines: 5", "lines_per_slide", "5", "5");
    row("lines: 1", "lines_per_slide", "1", "4");
    row("lines: 7", "lines_per_slide", "7", "4");
    row("lines: -3", "lines_per_slide", "-3", "4");
    // A whole value is not enough: 5.0 is written as a floating-point number and is refused,
    // although it equals the accepted 5.
    row("lines: 5.0", "lines_per_slide", "5.0", "4");
    row("lines: 1e400", "lines_per_slide", "1e400", "4");
    // This number modulo 2^64 is 5, so a reader that let it wrap would see a value in range. The
    // same holds for the next row modulo 2^32: 4294967301 cut to 32 bits is 5. The range has to be
    // checked before any narrowing.
    row("lines: 2^64 + 5", "lines_per_slide", "18446744073709551621", "4");
    row("lines: 2^32 + 5", "lines_per_slide", "4294967301", "4");
    row("lines: -2^63", "lines_per_slide", "-9223372036854775808", "4");
    row("lines: \"5\"", "lines_per_slide", "\"5\"", "4");
    row("lines: [5]", "lines_per_slide", "[5]", "4");
    row("turkish: text", "closing_turkish_line", quoted("Pazar Toplantısı 11.00"),
        QStringLiteral("Pazar Toplantısı 11.00"));
    row("turkish: tab and line feed kept", "closing_turkish_line", quoted("a\tb\nc"),
        QStringLiteral("a\tb\nc"));
    // The letter after \x01 must not be a hex digit, since a hex escape takes in as many as
    // follow; z ends it. One such character refuses the whole text rather than being cut out of
    // it.
    row("turkish: a control character", "closing_turkish_line", quoted("a\x01z"), QString());
    row("turkish: number", "closing_turkish_line", "13", QString());
    row("english: text", "closing_english_line", quoted("Sunday at 11"),
        QStringLiteral("Sunday at 11"));
    // The three bytes are the UTF-8 form of U+FFFF, a noncharacter. The text is valid UTF-8, yet
    // it is refused.
    row("english: U+FFFF", "closing_english_line", quoted("a\xEF\xBF\xBFz"), QString());
    row("english: a million characters", "closing_english_line", quoted(million), QString());
    row("verse: text", "closing_verse", quoted("\"Rab çobanımdır\"\n(Mezmur 23:1)"),
        QStringLiteral("\"Rab çobanımdır\"\n(Mezmur 23:1)"));
    row("verse: as long as an own text", "closing_verse", quoted(longest),
        QString::fromStdString(longest));
    // A decoder may take a leading U+FEFF for a byte order mark and drop it, which would give
    // "Rab". The expected text still has it in front.
    row("verse: a leading U+FEFF is kept", "closing_verse", quoted("\xEF\xBB\xBFRab"),
        QStringLiteral("\uFEFFRab"));
    // Dropping the mark here would leave an empty text, which is also the default, so the row
    // tells a kept character from a lost one.
    row("turkish: only U+FEFF", "closing_turkish_line", "\"\\ufeff\"", QStringLiteral("\uFEFF"));
    // 200001 characters, one over the limit. The text is refused as a whole, not shortened to fit.
    row("verse: one longer", "closing_verse", quoted(longest + "y"), QString());
    row("verse: an object", "closing_verse", "{\"a\": 1}", QString());
    // Written by hand as an escape, because a C string given to quoted() would end at the NUL and
    // leave only "a".
    row("verse: escaped NUL", "closing_verse", "\"a\\u0000b\"", QString());
    // A folder is accepted only as an absolute path on one line. A leading ~ is not expanded, so
    // "~/sunumlar" counts as relative. Tabs and line feeds that a closing text may hold do not
    // carry over to a path.
    row("folder: absolute", "deck_folder", quoted("/srv/sunumlar"),
        QStringLiteral("/srv/sunumlar"));
    row("folder: relative", "deck_folder", quoted("sunumlar"), QString());
    row("folder: home shorthand", "deck_folder", quoted("~/sunumlar"), QString());
    row("folder: with a line feed", "deck_folder", quoted("/srv/a\nb"), QString());
    row("folder: a million characters", "deck_folder", quoted("/" + million), QString());
    row("folder: true", "deck_folder", "true", QString());
    row("start: last_used", "start_language", quoted("last_used"), QStringLiteral("last_used"));
    row("start: turkish", "start_language", quoted("turkish"), QStringLiteral("turkish"));
    // Words are matched exactly, case included. Anything but "last_used" reads as turkish, the
    // default.
    row("start: Last_Used", "start_language", quoted("Last_Used"), QStringLiteral("turkish"));
    row("start: english", "start_language", quoted("english"), QStringLiteral("turkish"));
    row("start: 1", "start_language", "1", QStringLiteral("turkish"));
    // Only "en" and "tr" are languages here, in lower case. Other values read as "tr", so "EN"
    // does not become "en".
    row("last: en", "last_language", quoted("en"), QStringLiteral("en"));
    row("last: tr", "last_language", quoted("tr"), QStringLiteral("tr"));
    row("last: EN", "last_language", quoted("EN"), QStringLiteral("tr"));
    row("last: de", "last_language", quoted("de"), QStringLiteral("tr"));
    row("last: null", "last_language", "null", QStringLiteral("tr"));
}

void TstChurchSettings::eachMemberIsReadOnItsOwn()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, json);
    QFETCH(QString, expected);

    // Through the file, as the program reads it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("settings.json"));
    // The value is pasted in raw, giving for example {"lines_per_slide": 7}. The name needs no
    // escaping, as the rows use plain identifiers.
    QVERIFY(writeAll(file, "{\"" + name + "\": " + json + "}"));
    const Settings settings = load_settings(file);
    const ChurchSettings church = church_settings(settings);
    QCOMPARE(memberValue(church, name), expected);

    // Every other member keeps its default; and next to good values of the
    // others, this one reads the same and spoils none of them.
    const ChurchSettings defaults;
    // Each value here differs from its default, for example 3 lines against 4 and "en" against
    // "tr". A neighbour that fell back to its default would therefore be noticed.
    Settings full = Settings::parse(R"({"keep_sections_together": true, "lines_per_slide": 3,
        "closing_turkish_line": "T", "closing_english_line": "E", "closing_verse": "V",
        "deck_folder": "/tmp", "start_language": "last_used", "last_language": "en"})");
    const ChurchSettings good = church_settings(full);
    // Puts the row's value in place of the good one. contains() is asked first because settings is
    // const, so looking up a missing key cannot create it. Settings() is JSON null, a value no
    // member accepts.
    full[name.toStdString()] = settings.contains(name.toStdString())
                                   ? settings[name.toStdString()]
                                   : Settings(); // 1e400 does not load: the default file
    // Checks both directions for each neighbour: alone in the file, the row's member leaves it at
    // the default; beside good values, it leaves it at the good one.
    for (const char* other : kMembers) {
        if (name == other)
            continue;
        QCOMPARE(memberValue(church, other), memberValue(defaults, other));
        QCOMPARE(memberValue(church_settings(full), other), memberValue(good, other));
    }
    // If the loaded settings lack the member, full holds null there and not the row's value, so
    // only loaded values are compared.
    if (settings.contains(name.toStdString()))
        QCOMPARE(memberValue(church_settings(full), name), expected);
}

void TstChurchSettings::numberPastADoubleSpoilsOnlyItsMember()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.json"));
    const QByteArray bytes = R"({"show_tutorial": false, "lines_per_slide": 1e400, )"
                             R"("keep_sections_together": true, "closing_verse": "\ufeffRab"})";
    QVERIFY(writeAll(file, bytes));
    const Settings settings = load_settings(file);
    // false is the telling value here: default_settings() has show_tutorial as true, so falling
    // back to the defaults for the whole file would fail this line.
    QVERIFY(!show_tutorial_requested(settings));
    const ChurchSettings church = church_settings(settings);
    QCOMPARE(church.deck.linesPerSlide, ChurchSettings().deck.linesPerSlide);
    QVERIFY(church.deck.keepSectionsTogether);
    QCOMPARE(church.deck.closingWords.verse, QStringLiteral("\uFEFFRab"));

    // The settings window stores what it shows: the number it could not
    // read becomes the default the operator saw; the rest stays.
    Settings stored = settings;
    // church holds the default 4 for the unreadable number, so storing it gives the member a value
    // that can be saved and read again.
    store_church_settings(stored, church);
    save_settings(stored, file);
    const Settings again = load_settings(file);
    QVERIFY(!show_tutorial_requested(again));
    QVERIFY(church_settings(again) == church);
}

void TstChurchSettings::noMemberGivesEveryDefault_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("show_tutorial only") << QByteArray(R"({"show_tutorial": true})");
    QTest::newRow("empty object") << QByteArray("{}");
    // "lines" holds a number that lines_per_slide would accept, but a similar name must not be
    // taken for the member.
    QTest::newRow("other members") << QByteArray(R"({"note": "x", "lines": 6})");
    // Here and in the next row the top level is not an object, so there are no members to look up.
    // church_settings has to answer with defaults all the same.
    QTest::newRow("an array") << QByteArray("[1, 2]");
    QTest::newRow("null") << QByteArray("null");
    // The eight names of kMembers, each with a wrong type or a refused value: 400 is outside 2 to
    // 6, the folder is relative, and "fr" is neither "en" nor "tr".
    QTest::newRow("every member wrong")
        << QByteArray(R"({"keep_sections_together": "yes", "lines_per_slide": 400,
            "closing_turkish_line": [], "closing_english_line": {}, "closing_verse": false,
            "deck_folder": "Masaüstü", "start_language": null, "last_language": "fr"})");
}

void TstChurchSettings::noMemberGivesEveryDefault()
{
    QFETCH(QByteArray, json);
    const ChurchSettings church = church_settings(Settings::parse(json.toStdString()));
    QVERIFY(church == ChurchSettings{});
    // Holds ChurchSettings to the defaults of DeckOptions itself; a different default set for its
    // deck would fail here.
    QVERIFY(church.deck == DeckOptions{});
    QVERIFY(church.deck.closingWords.isEmpty());
    QCOMPARE(start_language(church), QStringLiteral("tr"));
}

void TstChurchSettings::roundTripKeepsOtherMembers_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after"); // the file after storing `chosen` below

    // The English line is chosen empty, which is its default, so it is not added. The 0 in
    // show_tutorial is not a boolean, yet it must stay as written and not be tidied up.
    QTest::newRow("unknown members and show_tutorial as written")
        << QByteArray(R"({"note": [1, {"a": null}], "show_tutorial": 0, "zeta": "z"})")
        << QByteArray(R"({"note": [1, {"a": null}], "show_tutorial": 0, "zeta": "z", )"
                      R"("keep_sections_together": true, "lines_per_slide": 6, )"
                      R"("closing_turkish_line": "Pazar 11.00", )"
                      R"("closing_verse": "\"Rab\"\nMezmur 23", "deck_folder": "/srv/deste", )"
                      R"("start_language": "last_used", "last_language": "en"})");
    // lines_per_slide and last_language keep their places and get new values, and the five missing
    // members follow at the end. closing_english_line was "Old", so the default has to be written
    // as ""; leaving it alone would bring "Old" back on the next read.
    QTest::newRow("present members overwritten in place")
        << QByteArray(R"({"lines_per_slide": 3, "show_tutorial": "evet", )"
                      R"("closing_english_line": "Old", "last_language": "tr"})")
        << QByteArray(R"({"lines_per_slide": 6, "show_tutorial": "evet", )"
                      R"("closing_english_line": "", "last_language": "en", )"
                      R"("keep_sections_together": true, "closing_turkish_line": "Pazar 11.00", )"
                      R"("closing_verse": "\"Rab\"\nMezmur 23", "deck_folder": "/srv/deste", )"
                      R"("start_language": "last_used"})");
    QTest::newRow("no show_tutorial stays without one")
        << QByteArray(R"({})")
        << QByteArray(R"({"keep_sections_together": true, "lines_per_slide": 6, )"
                      R"("closing_turkish_line": "Pazar 11.00", )"
                      R"("closing_verse": "\"Rab\"\nMezmur 23", "deck_folder": "/srv/deste", )"
                      R"("start_language": "last_used", "last_language": "en"})");
}

void TstChurchSettings::roundTripKeepsOtherMembers()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    ChurchSettings chosen;
    chosen.deck.keepSectionsTogether = true;
    chosen.deck.linesPerSlide = 6;
    // The order is Turkish line, English line, verse. The empty second text is what the rows rely
    // on for closing_english_line.
    chosen.deck.closingWords = {QStringLiteral("Pazar 11.00"), QString(),
                                QStringLiteral("\"Rab\"\nMezmur 23")};
    chosen.deckFolder = QStringLiteral("/srv/deste");
    chosen.startLanguage = StartLanguage::LastUsed;
    chosen.lastLanguage = QStringLiteral("en");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("settings.json"));
    QVERIFY(writeAll(file, before));
    Settings settings = load_settings(file);
    store_church_settings(settings, chosen);
    save_settings(settings, file);
    // The expected text goes through the same parser and writer as the file, so spacing in the
    // rows does not matter, while values and the order of members do.
    const Settings expected = Settings::parse(after.toStdString());
    QCOMPARE(readAll(file), QByteArray::fromStdString(settings_to_text(expected)));
    const Settings reread = load_settings(file);
    QVERIFY(church_settings(reread) == chosen);
    // Compared with the reading of the text before storing, because the rows also hold values such
    // as 0 and "evet" whose reading is not the subject here.
    QCOMPARE(show_tutorial_requested(reread),
             show_tutorial_requested(Settings::parse(before.toStdString())));
}

void TstChurchSettings::defaultsAddNothingToTheFile()
{
    for (const char* text :
         {R"({"show_tutorial": true})", R"({"show_tutorial": false, "x": 1})", "{}"}) {
        Settings settings = Settings::parse(text);
        const Settings before = settings;
        // Reading and storing straight back must change nothing: members that are absent read as
        // defaults, and an absent default is not written.
        store_church_settings(settings, church_settings(settings));
        QCOMPARE(QByteArray::fromStdString(settings_to_text(settings)),
                 QByteArray::fromStdString(settings_to_text(before)));
    }
}

void TstChurchSettings::unreadableValuesAreStoredAsDefaults()
{
    // The values are set directly in the struct, so they never passed the checks of
    // church_settings. Storing has to apply the same limits by itself: 9 is over 6, 200001 is one
    // over the text limit, the folder is relative, and "de" is not a known language.
    ChurchSettings odd;
    odd.deck.linesPerSlide = 9;
    odd.deck.closingWords.turkishLine = QStringLiteral("a\x02z");
    odd.deck.closingWords.verse = QString(200001, u'v');
    odd.deckFolder = QStringLiteral("relative/folder");
    odd.lastLanguage = QStringLiteral("de");
    Settings settings = default_settings();
    store_church_settings(settings, odd);
    // Nothing that reads back as something else; absent defaults stay absent.
    QCOMPARE(QByteArray::fromStdString(settings_to_text(settings)),
             QByteArray(R"({"show_tutorial": true})"));
    // The same odd values, now with three of the members present. A present member cannot be
    // skipped, or its old value would live on, so 5 becomes 4 and both texts become empty. The
    // Turkish line and last_language are absent and stay so.
    settings =
        Settings::parse(R"({"lines_per_slide": 5, "deck_folder": "/srv", "closing_verse": "v"})");
    store_church_settings(settings, odd);
    QCOMPARE(QByteArray::fromStdString(settings_to_text(settings)),
             QByteArray(R"({"lines_per_slide": 4, "deck_folder": "", "closing_verse": ""})"));
    QVERIFY(church_settings(settings) == ChurchSettings{});
}

void TstChurchSettings::startLanguage_data()
{
    QTest::addColumn<bool>("lastUsed");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("expected");
    // The plain literals are stored as QString by Qt Test's own overload, which fits the column
    // type.
    QTest::newRow("turkish, last en") << false << "en"
                                      << "tr";
    QTest::newRow("turkish, last tr") << false << "tr"
                                      << "tr";
    QTest::newRow("last used en") << true << "en"
                                  << "en";
    QTest::newRow("last used tr") << true << "tr"
                                  << "tr";
    // church_settings would already have turned "de" into "tr", but here it is set directly, so
    // start_language has to refuse it itself.
    QTest::newRow("last used other") << true << "de"
                                     << "tr";
}

void TstChurchSettings::startLanguage()
{
    QFETCH(bool, lastUsed);
    QFETCH(QString, last);
    QFETCH(QString, expected);
    ChurchSettings church;
    church.startLanguage = lastUsed ? StartLanguage::LastUsed : StartLanguage::Turkish;
    church.lastLanguage = last;
    QCOMPARE(start_language(church), expected);
}

void TstChurchSettings::versesPerSlideIsReadOnItsOwn_data()
{
    QTest::addColumn<QByteArray>("json"); // the member's value as written
    QTest::addColumn<int>("expected");    // what is read; the default when refused
    // The accepted range is 1 to 4. As 4 is also the default, it is the rows for 1, 2 and 3 that
    // tell a value that was read from one that was refused.
    QTest::newRow("1") << QByteArray("1") << 1;
    QTest::newRow("2") << QByteArray("2") << 2;
    QTest::newRow("3") << QByteArray("3") << 3;
    QTest::newRow("4") << QByteArray("4") << 4;
    QTest::newRow("0") << QByteArray("0") << kDefaultVersesPerSlide;
    QTest::newRow("5") << QByteArray("5") << kDefaultVersesPerSlide;
    QTest::newRow("-1") << QByteArray("-1") << kDefaultVersesPerSlide;
    QTest::newRow("2.0") << QByteArray("2.0") << kDefaultVersesPerSlide;
    QTest::newRow("1e400") << QByteArray("1e400") << kDefaultVersesPerSlide;
    // Modulo 2^64 this is 2, and the next row is 2 modulo 2^32. Both would land in range if the
    // number were narrowed before the check.
    QTest::newRow("2^64 + 2") << QByteArray("18446744073709551618") << kDefaultVersesPerSlide;
    QTest::newRow("2^32 + 2") << QByteArray("4294967298") << kDefaultVersesPerSlide;
    QTest::newRow("-2^63") << QByteArray("-9223372036854775808") << kDefaultVersesPerSlide;
    QTest::newRow("\"2\"") << QByteArray("\"2\"") << kDefaultVersesPerSlide;
    QTest::newRow("true") << QByteArray("true") << kDefaultVersesPerSlide;
    QTest::newRow("[2]") << QByteArray("[2]") << kDefaultVersesPerSlide;
}

void TstChurchSettings::versesPerSlideIsReadOnItsOwn()
{
    QFETCH(QByteArray, json);
    QFETCH(int, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("settings.json"));
    QVERIFY(writeAll(file, "{\"verses_per_slide\": " + json + "}"));
    // Not const, so that the member can be set back to its default below and the rest compared in
    // one go with ==.
    ChurchSettings church = church_settings(load_settings(file));
    QCOMPARE(church.deck.versesPerSlide, expected);
    // Everything else keeps its default.
    church.deck.versesPerSlide = kDefaultVersesPerSlide;
    QVERIFY(church == ChurchSettings{});

    // Beside good values of every other member, it spoils none of them and
    // none of them changes it.
    const QByteArray others = R"({"keep_sections_together": true, "lines_per_slide": 3,
        "closing_turkish_line": "T", "closing_english_line": "E", "closing_verse": "V",
        "deck_folder": "/tmp", "start_language": "last_used", "last_language": "en")";
    const ChurchSettings good = church_settings(Settings::parse((others + "}").toStdString()));
    QVERIFY(writeAll(file, others + ", \"verses_per_slide\": " + json + "}"));
    ChurchSettings both = church_settings(load_settings(file));
    if (json == "1e400") // the file does not load: the default file
        return;
    QCOMPARE(both.deck.versesPerSlide, expected);
    // After its own check the member is made equal on both sides, so == now speaks for the
    // neighbours alone.
    both.deck.versesPerSlide = good.deck.versesPerSlide;
    QVERIFY(both == good);
}

void TstChurchSettings::versesPerSlideIsStoredOnlyWhenChosen()
{
    // The default is not added to a file that lacks it.
    Settings settings = Settings::parse(R"({"show_tutorial": false, "lines_per_slide": 3})");
    ChurchSettings church = church_settings(settings);
    store_church_settings(settings, church);
    QCOMPARE(QByteArray::fromStdString(settings_to_text(settings)),
             QByteArray(R"({"show_tutorial": false, "lines_per_slide": 3})"));
    // A choice is added at the end, and read back.
    church.deck.versesPerSlide = 2;
    // Only verses_per_slide changes in the text. lines_per_slide is stored again too, but with the
    // same 3 in the same place.
    store_church_settings(settings, church);
    QCOMPARE(
        QByteArray::fromStdString(settings_to_text(settings)),
        QByteArray(R"({"show_tutorial": false, "lines_per_slide": 3, "verses_per_slide": 2})"));
    QCOMPARE(church_settings(settings).deck.versesPerSlide, 2);
    // Back to the default: overwritten in its place, as present members are.
    church.deck.versesPerSlide = kDefaultVersesPerSlide;
    store_church_settings(settings, church);
    QCOMPARE(
        QByteArray::fromStdString(settings_to_text(settings)),
        QByteArray(R"({"show_tutorial": false, "lines_per_slide": 3, "verses_per_slide": 4})"));
    // A value out of range is stored as the default, never as itself.
    for (const int odd : {0, 5, -1}) {
        church.deck.versesPerSlide = odd;
        // fresh has no verses_per_slide, so the default that replaces the odd value is not added.
        // The 3 lines in the expected text come from church, which still carries them from the
        // first parse.
        Settings fresh = default_settings();
        store_church_settings(fresh, church);
        QCOMPARE(QByteArray::fromStdString(settings_to_text(fresh)),
                 QByteArray(R"({"show_tutorial": true, "lines_per_slide": 3})"));
        // settings already has the member from the steps above, so this covers the other case: an
        // odd value over a present one.
        store_church_settings(settings, church);
        QCOMPARE(church_settings(settings).deck.versesPerSlide, kDefaultVersesPerSlide);
    }
}

void TstChurchSettings::orderSheetMembers_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("sheet");
    QTest::addColumn<bool>("large");
    QTest::newRow("both on") << QByteArray(R"({"order_sheet": true, "order_sheet_large_print": true})")
                             << true << true;
    QTest::newRow("sheet only") << QByteArray(R"({"order_sheet": true})") << true << false;
    // The two members are read independently: large print stays true even though the sheet itself
    // is off.
    QTest::newRow("large only") << QByteArray(R"({"order_sheet_large_print": true})") << false
                                << true;
    QTest::newRow("a number is no choice")
        << QByteArray(R"({"order_sheet": 1, "order_sheet_large_print": "yes"})") << false << false;
    // The number is 2^64 + 2, too large for 64 bits. It must not keep order_sheet, standing before
    // it, from being read.
    QTest::newRow("an out-of-range neighbour spoils nothing")
        << QByteArray(R"({"order_sheet": true, "verses_per_slide": 18446744073709551618})") << true
        << false;
}

void TstChurchSettings::orderSheetMembers()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, sheet);
    QFETCH(bool, large);
    Settings settings = Settings::parse(json.toStdString());
    const ChurchSettings church = church_settings(settings);
    QCOMPARE(church.orderSheet, sheet);
    QCOMPARE(church.orderSheetLargePrint, large);
    // Stored back, what was read stays; a default that was absent is not added.
    Settings again = Settings::parse(R"({"show_tutorial": false})");
    store_church_settings(again, church);
    // Both members default to false, so they are expected in the stored settings exactly when true
    // was read.
    QCOMPARE(again.contains("order_sheet"), sheet);
    QCOMPARE(again.contains("order_sheet_large_print"), large);
    QVERIFY(church_settings(again) == church);
}

// Provides a main() that runs the tests under a QCoreApplication, with no display needed. The moc
// output is included after the class because Q_OBJECT is used in a .cpp file, and the generated
// code needs the full definition.
QTEST_GUILESS_MAIN(TstChurchSettings)
#include "tst_church_settings.moc"
