/*
 * Checks the Turkish and English interface texts by their code points, since some wrong characters
 * cannot be told from the right ones on screen. The text table is built once with the test object
 * and is const, so the tests share it without depending on their order. Rows of a _data function
 * reach the test of the same name through QFETCH. The guide is compared with other texts of the
 * same table, so rewording the workspace heading or the prepare button without the guide makes
 * guideTexts fail.
 */
#include "app/lang_data.h"
#include "support/text_table_parts.h"

#include <QSet>
#include <QTest>

// Builds a string from code points, so the expected values below do not
// depend on how an editor stores the characters.
static QString cps(std::initializer_list<char32_t> points)
{
    // A point above U+FFFF becomes a surrogate pair, so cps({0x1F3B5, 0x20}) is a string of three
    // QChars, not two.
    return QString::fromUcs4(points.begin(), static_cast<qsizetype>(points.size()));
}

class TestLangData final : public QObject {
    Q_OBJECT

private slots:
    void bothLanguagesHoldTheSameKeys();
    void trickyCodePoints_data();
    void trickyCodePoints();
    void noLookAlikeCharacters();
    void guideTexts_data();
    void guideTexts();

private:
    const LangData m_table = texts_of(make_lang_data(), first_text_keys());
};

void TestLangData::bothLanguagesHoldTheSameKeys()
{
    QCOMPARE(m_table.keys(), QStringList({"en", "tr"}));
    const QStringList keys = first_text_keys();
    // The set drops repeats, so 18 counts distinct keys. A key listed twice would fail further
    // down, where the sorted list would be longer than the keys of the map.
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 18);
    QCOMPARE(keys.first(), QStringLiteral("ilahiler"));
    QCOMPARE(keys.last(), QStringLiteral("tut_ok"));
    for (const QString& lang : {QStringLiteral("tr"), QStringLiteral("en")}) {
        // Sorted on a copy because keys() of the table is expected in ascending order, while
        // first_text_keys() has an order of its own.
        QStringList sorted = keys;
        sorted.sort();
        QCOMPARE(m_table.value(lang).keys(), sorted);
        for (const QString& key : keys)
            QVERIFY2(!m_table.value(lang).value(key).isEmpty(), qPrintable(lang + ' ' + key));
    }
}

void TestLangData::trickyCodePoints_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("note and dotted I") << "tr"
                                       << "ilahiler" << cps({0x1F3B5, 0x20, 0x130}) + "lahiler";
    QTest::newRow("note en") << "en"
                             << "ilahiler" << cps({0x1F3B5, 0x20}) + "Worship Songs";
    QTest::newRow("book") << "tr"
                          << "kutsal_kitap" << cps({0x1F4D6, 0x20}) + "Kutsal Kitap";
    QTest::newRow("book en") << "en"
                             << "kutsal_kitap" << cps({0x1F4D6, 0x20}) + "Bible";
    // U+FE0F after the gear is an invisible selector that asks for the emoji form. Dropping it
    // from the text changes nothing a reader of the source would notice, but fails this row.
    QTest::newRow("gear with selector") << "tr"
                                        << "calisma_alani"
                                        << cps({0x2699, 0xFE0F, 0x20, 0xC7, 'a', 'l', 0x131, 0x15F,
                                                'm', 'a', ' ', 'A', 'l', 'a', 'n', 0x131});
    QTest::newRow("gear en") << "en"
                             << "calisma_alani" << cps({0x2699, 0xFE0F, 0x20}) + "Workspace";
    QTest::newRow("three full stops")
        << "tr"
        << "ilahi_ara" << cps({0x130}) + "lahi veya s" + cps({0xF6}) + "z ara...";
    QTest::newRow("placeholder en") << "en"
                                    << "ayet_ara"
                                    << "e.g., John 3:16...";
    QTest::newRow("busy") << "tr"
                          << "hazirlaniyor"
                          << "Haz" + cps({0x131}) + "rlan" + cps({0x131}) + "yor...";
    QTest::newRow("plain apostrophes")
        << "en"
        << "hata_veri_yok"
        << "'data' folder not found. Please ensure the 'data' folder is next to the executable.";
    QTest::newRow("missing folder tr")
        << "tr"
        << "hata_veri_yok"
        << "data klas" + cps({0xF6}) + "r" + cps({0xFC}) + " bulunamad" + cps({0x131}) + ". L" +
               cps({0xFC}) + "tfen uygulaman" + cps({0x131}) + "n yan" + cps({0x131}) +
               "nda 'data' klas" + cps({0xF6}) + "r" + cps({0xFC}) + "n" + cps({0xFC}) + "n oldu" +
               cps({0x11F}) + "undan emin olun.";
    QTest::newRow("ok tr") << "tr"
                           << "tut_ok"
                           << "Tamam, Anlad" + cps({0x131}) + "m";
    QTest::newRow("contact tr") << "tr"
                                << "tut_contact"
                                << "Geli" + cps({0x15F}) + "tiriciye Ula" + cps({0x15F});
}

void TestLangData::trickyCodePoints()
{
    QFETCH(QString, lang);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // QString comparison does not normalize, so equal looks are not enough: the code units must
    // match one by one.
    QCOMPARE(m_table.value(lang).value(key), expected);
}

void TestLangData::noLookAlikeCharacters()
{
    // An ellipsis character, curly quotes or a non-breaking space would look
    // the same on screen and still be wrong.
    const QList<char32_t> banned{0x2026, 0x2018, 0x2019, 0x201C, 0x201D, 0xA0};
    // Goes through all texts of both languages, including those that have no row in
    // trickyCodePoints.
    for (const TextMap& texts : m_table)
        for (const QString& text : texts)
            for (char32_t c : banned)
                QVERIFY2(!text.contains(cps({c})), qPrintable(text));
}

void TestLangData::guideTexts_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("workspaceWord");
    QTest::newRow("tr") << "tr"
                        << "KORIVEL'E HO" + cps({0x15E}) + " GELD" + cps({0x130}) + "N" +
                               cps({0x130}) + "Z!"
                        << cps({0xC7}) + "al" + cps({0x131, 0x15F}) + "ma Alan" + cps({0x131});
    QTest::newRow("en") << "en"
                        << "WELCOME TO KORIVEL!"
                        << "Workspace";
}

void TestLangData::guideTexts()
{
    QFETCH(QString, lang);
    QFETCH(QString, firstLine);
    QFETCH(QString, workspaceWord);
    const TextMap& texts = m_table.value(lang);
    const QStringList lines = texts.value("tut_text").split('\n');
    // split keeps empty parts, so the two blank lines count among the 12, and a line feed at the
    // very end would make a 13th.
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines.first(), firstLine);
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(lines.at(i).isEmpty(), i == 1 || i == 6);
    // The guide names the workspace heading and the prepare button as the
    // window shows them.
    QVERIFY(lines.at(4).contains("'" + workspaceWord + "'"));
    // The heading carries an icon before the word and the guide quotes the word alone, so both are
    // checked against workspaceWord instead of against each other.
    QVERIFY(texts.value("calisma_alani").endsWith(" " + workspaceWord));
    QVERIFY(lines.at(5).contains("'" + texts.value("hazirla_btn") + "'"));
    QVERIFY(lines.at(8).contains("'data/ilahiler'"));
}

QTEST_GUILESS_MAIN(TestLangData)
#include "tst_lang_data.moc"
