/*
 * Checks both directions between the JSON in Settings and the optional hymnal in ChurchSettings.
 * read() parses one text per row and expects none for a value that breaks the rules, while an
 * empty string is a choice of its own. stored() works on a single Settings object that carries its
 * state from step to step, so the order of its steps matters.
 */
#include "app/settings.h"
#include "deck/church_settings.h"

#include <QTest>

// Makes the optional known to Qt's type system, which a test data column needs.
Q_DECLARE_METATYPE(std::optional<QString>)

// The main hymnal in settings.json: read strictly on its own, written only
// when chosen, and a member that is not one is taken for none.
class TestMainHymnalSetting final : public QObject {
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void stored();
};

void TestMainHymnalSetting::read_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<std::optional<QString>>("hymnal");
    const std::optional<QString> none;
    QTest::newRow("absent") << QByteArray(R"({"show_tutorial": false})") << none;
    QTest::newRow("a name") << QByteArray(R"({"main_hymnal": "Yeni İlahiler"})")
                            << std::optional<QString>(QStringLiteral("Yeni İlahiler"));
    // An optional that holds an empty string is not the same as none; QString() compares equal to
    // the parsed "".
    QTest::newRow("the hymnal without a name")
        << QByteArray(R"({"main_hymnal": ""})") << std::optional<QString>(QString());
    QTest::newRow("not a string") << QByteArray(R"({"main_hymnal": 317})") << none;
    QTest::newRow("null") << QByteArray(R"({"main_hymnal": null})") << none;
    QTest::newRow("white space a song file would collapse")
        << QByteArray(R"({"main_hymnal": " Yeni  İlahiler"})") << none;
    // In a raw string the escape reaches the JSON parser untouched, which turns it into a real
    // control character.
    QTest::newRow("a control character") << QByteArray(R"({"main_hymnal": "Yeni\u0001"})") << none;
    // The longest name taken; the next row is one character over.
    QTest::newRow("200 characters")
        << QByteArray(R"({"main_hymnal": ")") + QByteArray(200, 'a') + QByteArray(R"("})")
        << std::optional<QString>(QString(200, u'a'));
    QTest::newRow("201 characters")
        << QByteArray(R"({"main_hymnal": ")") + QByteArray(201, 'a') + QByteArray(R"("})") << none;
}

void TestMainHymnalSetting::read()
{
    QFETCH(QByteArray, json);
    QFETCH(std::optional<QString>, hymnal);
    const Settings settings = Settings::parse(json.toStdString());
    const ChurchSettings church = church_settings(settings);
    QCOMPARE(church.mainHymnal, hymnal);
    // The other members are untouched by it.
    ChurchSettings others = church;
    others.mainHymnal.reset();
    QVERIFY(others == ChurchSettings());
}

void TestMainHymnalSetting::stored()
{
    // "x" stands for a member the church settings do not know; it has to outlast every store
    // below.
    Settings settings = Settings::parse(R"({"show_tutorial": false, "x": 1})");
    ChurchSettings church;
    store_church_settings(settings, church);
    // Storing none adds no member, not even a null one.
    QCOMPARE(settings.dump(), std::string(R"({"show_tutorial":false,"x":1})"));
    church.mainHymnal = QStringLiteral("Eski Kitap");
    store_church_settings(settings, church);
    QCOMPARE(settings["main_hymnal"].get<std::string>(), std::string("Eski Kitap"));
    QCOMPARE(church_settings(settings).mainHymnal, church.mainHymnal);
    // None chosen again, or one the reader would not take: the member goes.
    church.mainHymnal.reset();
    store_church_settings(settings, church);
    QVERIFY(!settings.contains("main_hymnal"));
    church.mainHymnal = QString(201, u'a');
    store_church_settings(settings, church);
    // The member was already gone before this store, so this shows that a name of 201 characters
    // is not written at all.
    QVERIFY(!settings.contains("main_hymnal"));
    QCOMPARE(settings["x"].get<int>(), 1);
}

QTEST_APPLESS_MAIN(TestMainHymnalSetting)
#include "tst_main_hymnal_setting.moc"
