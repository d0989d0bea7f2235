/*
 * Checks the start language on its way out of and back into JSON settings, using two table-driven
 * tests. The reading test parses a JSON text, turns it into a setting with start_language_setting
 * and resolves that with start_language. The storing test puts a setting into parsed JSON with
 * store_start_language, compares the dumped text and then reads the setting back. The settings
 * live in memory here, so no file is involved.
 */
#include "app/start_language.h"

#include <QTest>

Q_DECLARE_METATYPE(StartLanguage)

// The start language as settings.json holds it, read, resolved and stored.
class TestStartLanguage final : public QObject {
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void storeWritesOnlyWhatIsMeant_data();
    void storeWritesOnlyWhatIsMeant();
};

void TestStartLanguage::read_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<StartLanguage>("start");
    // The last language as read, kept apart from the language it resolves to: with Turkish chosen
    // and English used last, this is "en" while the language is "tr".
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("language");

    QTest::newRow("nothing") << QByteArray("{}") << StartLanguage::Turkish << "tr"
                             << "tr";
    QTest::newRow("last used, English")
        << QByteArray(R"({"start_language": "last_used", "last_language": "en"})")
        << StartLanguage::LastUsed << "en"
        << "en";
    QTest::newRow("Turkish although English was last")
        << QByteArray(R"({"start_language": "turkish", "last_language": "en"})")
        << StartLanguage::Turkish << "en"
        << "tr";
    // Matching is exact: "Last_Used" differs from "last_used" only in case and still reads as
    // Turkish, and "de" reads as "tr".
    QTest::newRow("other values")
        << QByteArray(R"({"start_language": "Last_Used", "last_language": "de"})")
        << StartLanguage::Turkish << "tr"
        << "tr";
    QTest::newRow("wrong types") << QByteArray(R"({"start_language": 1, "last_language": ["en"]})")
                                 << StartLanguage::Turkish << "tr"
                                 << "tr";
    QTest::newRow("not an object") << QByteArray("[]") << StartLanguage::Turkish << "tr"
                                   << "tr";
}

void TestStartLanguage::read()
{
    QFETCH(QByteArray, json);
    QFETCH(StartLanguage, start);
    QFETCH(QString, last);
    QFETCH(QString, language);

    const StartLanguageSetting setting =
        start_language_setting(Settings::parse(json.toStdString()));
    QCOMPARE(setting.start, start);
    QCOMPARE(setting.last, last);
    QCOMPARE(start_language(setting), language);
}

void TestStartLanguage::storeWritesOnlyWhatIsMeant_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<StartLanguage>("start");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QByteArray>("after");

    // Defaults are not added where the members are missing, so the object keeps its single member.
    QTest::newRow("defaults into nothing")
        << QByteArray(R"({"show_tutorial": false})") << StartLanguage::Turkish << "tr"
        << QByteArray(R"({"show_tutorial":false})");
    QTest::newRow("last used")
        << QByteArray(R"({"show_tutorial": false})") << StartLanguage::LastUsed << "en"
        << QByteArray(
               R"({"show_tutorial":false,"start_language":"last_used","last_language":"en"})");
    // Members already there are overwritten even with defaults, each in its old place; leaving
    // them alone would keep English.
    QTest::newRow("back to the defaults in place")
        << QByteArray(R"({"last_language": "en", "start_language": "last_used", "x": 1})")
        << StartLanguage::Turkish << "tr"
        << QByteArray(R"({"last_language":"tr","start_language":"turkish","x":1})");
    // "de" counts as Turkish, the default, so no last_language is added.
    QTest::newRow("a language of no kind is Turkish")
        << QByteArray("{}") << StartLanguage::LastUsed << "de"
        << QByteArray(R"({"start_language":"last_used"})");
}

void TestStartLanguage::storeWritesOnlyWhatIsMeant()
{
    QFETCH(QByteArray, before);
    QFETCH(StartLanguage, start);
    QFETCH(QString, last);
    QFETCH(QByteArray, after);

    Settings settings = Settings::parse(before.toStdString());
    store_start_language(settings, {start, last});
    // dump() without an indent writes no spaces, and comparing text also checks the member order.
    QCOMPARE(QByteArray::fromStdString(settings.dump()), after);
    const StartLanguageSetting back = start_language_setting(settings);
    QCOMPARE(back.start, start);
    QCOMPARE(back.last, last == QLatin1String("en") ? QStringLiteral("en") : QStringLiteral("tr"));
}

QTEST_GUILESS_MAIN(TestStartLanguage)
#include "tst_start_language.moc"
