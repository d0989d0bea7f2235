/*
 * Checks the later texts of the language table: the same keys in both languages, no empty text, no
 * key shared with the first table, and plain punctuation throughout.
 */
#include "app/lang_data.h"
#include "support/text_table_parts.h"

#include <QSet>
#include <QTest>

// The texts of the later features follow the first 18 keys in the one
// table; both languages must hold every one of them, and none repeats one of the 18.
class TestFeatureTexts final : public QObject {
    Q_OBJECT

private slots:
    void bothLanguagesHoldTheSameKeys();
    void noKeySharedWithTheFirstTable();
    void noLookAlikeCharacters();

private:
    const LangData m_table = texts_of(make_lang_data(), later_text_keys());
};

void TestFeatureTexts::bothLanguagesHoldTheSameKeys()
{
    QCOMPARE(m_table.keys(), QStringList({"en", "tr"}));
    const QStringList keys = later_text_keys();
    // A set drops duplicates, so equal sizes mean that no key is listed twice.
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    for (const QString& lang : {QStringLiteral("tr"), QStringLiteral("en")}) {
        // A sorted copy, because the comparison with the map's keys depends on order.
        QStringList sorted = keys;
        sorted.sort();
        QCOMPARE(m_table.value(lang).keys(), sorted);
        for (const QString& key : keys)
            QVERIFY2(!m_table.value(lang).value(key).isEmpty(), qPrintable(lang + ' ' + key));
    }
}

void TestFeatureTexts::noKeySharedWithTheFirstTable()
{
    for (const QString& key : later_text_keys())
        QVERIFY2(!first_text_keys().contains(key), qPrintable(key));
}

void TestFeatureTexts::noLookAlikeCharacters()
{
    // The ellipsis, the curly single and double quotes and the no-break space, which are easily
    // taken for three dots, straight quotes and a blank.
    const QList<char32_t> banned{0x2026, 0x2018, 0x2019, 0x201C, 0x201D, 0xA0};
    for (const TextMap& texts : m_table)
        for (const QString& text : texts)
            for (char32_t c : banned)
                QVERIFY2(!text.contains(QString::fromUcs4(&c, 1)), qPrintable(text));
}

QTEST_GUILESS_MAIN(TestFeatureTexts)
#include "tst_feature_texts.moc"
