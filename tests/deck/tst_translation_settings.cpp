/*
 * Checks the translations member in both directions: JSON texts are parsed into a ChurchSettings
 * and its deck fields compared, then a choice is stored back and the dumped JSON compared byte for
 * byte. Qt Test runs the _data slot first and calls the matching test once per row. No application
 * object or settings file is needed.
 */
#include "app/settings.h"
#include "deck/church_settings.h"

#include <QTest>

// The settings member `translations`: what a new service's verses show.
class TstTranslationSettings final : public QObject {
    Q_OBJECT

private slots:
    void readsTheChoice_data();
    void readsTheChoice();
    void storesTheChoice_data();
    void storesTheChoice();
};

void TstTranslationSettings::readsTheChoice_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<TranslationChoice>("choice");
    QTest::addColumn<int>("linesPerSlide"); // another member, read on its own
    // With the member absent the choice is First, and lines_per_slide is still read as 5.
    QTest::newRow("absent") << QByteArray(R"({"lines_per_slide": 5})") << TranslationChoice::First
                            << 5;
    QTest::newRow("first") << QByteArray(R"({"translations": "first"})") << TranslationChoice::First
                           << 4;
    QTest::newRow("second") << QByteArray(R"({"translations": "second", "lines_per_slide": 3})")
                            << TranslationChoice::Second << 3;
    QTest::newRow("both") << QByteArray(R"({"translations": "both"})") << TranslationChoice::Both
                          << 4;
    // Words are matched with their case, so "Both" falls back to First. The 4 is what a JSON text
    // without lines_per_slide gives.
    QTest::newRow("case counts") << QByteArray(R"({"translations": "Both"})")
                                 << TranslationChoice::First << 4;
    QTest::newRow("unknown word") << QByteArray(R"({"translations": "all", "lines_per_slide": 6})")
                                  << TranslationChoice::First << 6;
    // A value of the wrong type falls back like an unknown word and does not stop the reading.
    QTest::newRow("not a string") << QByteArray(R"({"translations": 2})")
                                  << TranslationChoice::First << 4;
}

void TstTranslationSettings::readsTheChoice()
{
    QFETCH(QByteArray, json);
    QFETCH(TranslationChoice, choice);
    QFETCH(int, linesPerSlide);
    const ChurchSettings church = church_settings(Settings::parse(json.toStdString()));
    QCOMPARE(church.deck.translations, choice);
    QCOMPARE(church.deck.linesPerSlide, linesPerSlide);
}

void TstTranslationSettings::storesTheChoice_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<TranslationChoice>("choice");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("default adds nothing")
        << QByteArray(R"({"show_tutorial":false})") << TranslationChoice::First
        << QByteArray(R"({"show_tutorial":false})");
    QTest::newRow("both added") << QByteArray(R"({"show_tutorial":false})")
                                << TranslationChoice::Both
                                << QByteArray(R"({"show_tutorial":false,"translations":"both"})");
    // A member already present is written even when the choice is the default: "second" becomes
    // "first" and stays ahead of show_tutorial.
    QTest::newRow("present default kept in place")
        << QByteArray(R"({"translations":"second","show_tutorial":true})")
        << TranslationChoice::First
        << QByteArray(R"({"translations":"first","show_tutorial":true})");
}

void TstTranslationSettings::storesTheChoice()
{
    QFETCH(QByteArray, before);
    QFETCH(TranslationChoice, choice);
    QFETCH(QByteArray, after);
    Settings settings = Settings::parse(before.toStdString());
    // Read first and then changed in one field, so storing also hands back the untouched values;
    // the expected texts show that these add no members.
    ChurchSettings church = church_settings(settings);
    church.deck.translations = choice;
    store_church_settings(settings, church);
    QCOMPARE(QByteArray::fromStdString(settings.dump()), after);
    // In the first row nothing was written, so First comes back here through the fallback.
    QCOMPARE(church_settings(settings).deck.translations, choice);
}

QTEST_APPLESS_MAIN(TstTranslationSettings)
#include "tst_translation_settings.moc"
