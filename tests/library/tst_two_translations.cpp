/*
 * Checks a search and a passage lookup that run over two verse stores in different languages, the
 * first store taking precedence. Each test joins a small Turkish and a small English list in a
 * TwoTranslations; its find gives record numbers, which labels turns into references to compare. A
 * place that both stores match comes under the first's book name, and the second adds what the
 * first does not give. The last test leaves the second store empty.
 */
#include "library/two_translations.h"

#include <QTest>

namespace {

// The expected lists below follow the order of these records.
std::vector<AyetKaydi> turkish()
{
    return {{QStringLiteral("Yuhanna"), 3LL, 16LL, QStringLiteral("Tanrı dünyayı o kadar sevdi")},
            {QStringLiteral("Yuhanna"), 3LL, 17LL, QStringLiteral("Tanrı Oğlu'nu dünyaya")},
            {QStringLiteral("Mezmurlar"), 23LL, 1LL, QStringLiteral("RAB çobanımdır")}};
}

// The 3:16, 3:17 and 23:1 records pair with the Turkish ones by place, though no book name is the
// same in both lists.
std::vector<AyetKaydi> english()
{
    return {{QStringLiteral("John"), 3LL, 16LL, QStringLiteral("For God so loved the world")},
            {QStringLiteral("John"), 3LL, 17LL, QStringLiteral("For God sent not his Son")},
            {QStringLiteral("John"), 3LL, 18LL, QStringLiteral("He that believeth on him")},
            {QStringLiteral("Psalms"), 23LL, 1LL, QStringLiteral("The LORD is my shepherd")}};
}

// A record number may point into either store, so it is resolved through the object that gave it;
// an index into one list alone would not do.
QStringList labels(const TwoTranslations& both, const std::vector<std::size_t>& found)
{
    QStringList out;
    for (const std::size_t record : found)
        out << reference_label(both.record(record));
    return out;
}

} // namespace

class TestTwoTranslations final : public QObject {
    Q_OBJECT

private slots:
    void searchListsEachVerseOnce_data();
    void searchListsEachVerseOnce();
    void searchStopsAtTheLimit();
    void eitherLanguageFindsThePassage_data();
    void eitherLanguageFindsThePassage();
    void withoutSecondIsTheFirstAlone();
};

void TestTwoTranslations::searchListsEachVerseOnce_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("in the first only") << "sevdi" << QStringList{"Yuhanna 3:16"};
    // Mezmurlar 23:1 is the same verse, but its Turkish text does not match, so the label comes
    // from the store that did.
    QTest::newRow("in the second only, under its own reference")
        << "shepherd" << QStringList{"Psalms 23:1"};
    QTest::newRow("a verse both texts match, once") << "3:16" << QStringList{"Yuhanna 3:16"};
    QTest::newRow("a verse only the second holds") << "believeth" << QStringList{"John 3:18"};
    QTest::newRow("matches of both, the first's first")
        << "god" << QStringList{"John 3:16", "John 3:17"};
    // The query matches inside a reference, so 23:1 counts as well. John 3:16, John 3:17 and
    // Psalms 23:1 match too, but their places are already listed; only John 3:18 is new.
    QTest::newRow("first's then the second's other places")
        << "3:1" << QStringList{"Yuhanna 3:16", "Yuhanna 3:17", "Mezmurlar 23:1", "John 3:18"};
    QTest::newRow("no match in either") << "qqzz" << QStringList{};
}

void TestTwoTranslations::searchListsEachVerseOnce()
{
    QFETCH(QString, query);
    QFETCH(QStringList, expected);
    const std::vector<AyetKaydi> first = turkish();
    const std::vector<AyetKaydi> second = english();
    const TwoTranslations both(first, second);
    QCOMPARE(labels(both, both.find(query)), expected);
}

// For "or" no Turkish record matches, while John 3:16, John 3:17 and Psalms 23:1 do ("For", "For",
// "LORD"); the limit of 2 drops the psalm.
void TestTwoTranslations::searchStopsAtTheLimit()
{
    const std::vector<AyetKaydi> first = turkish();
    const std::vector<AyetKaydi> second = english();
    const TwoTranslations both(first, second);
    // The first store alone has three matches here, so the limit drops Mezmurlar 23:1 and leaves
    // no room for John 3:18.
    QCOMPARE(labels(both, both.find(QStringLiteral("3:1"), 2)),
             (QStringList{"Yuhanna 3:16", "Yuhanna 3:17"}));
    // The room left after the first's matches is filled from the second.
    QCOMPARE(labels(both, both.find(QStringLiteral("or"), 2)),
             (QStringList{"John 3:16", "John 3:17"}));
}

void TestTwoTranslations::eitherLanguageFindsThePassage_data()
{
    QTest::addColumn<bool>("englishFirst");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("fromSecond");

    for (const bool englishFirst : {false, true}) {
        const char* order = englishFirst ? "English first" : "Turkish first";
        // The label is in the first store's language, whichever language the reference was typed
        // in.
        const QString john = englishFirst ? "John 3:16" : "Yuhanna 3:16";
        QTest::addRow("%s: John 3:16", order) << englishFirst << "John 3:16" << john << false;
        QTest::addRow("%s: Yuhanna 3:16", order) << englishFirst << "Yuhanna 3:16" << john << false;
        QTest::addRow("%s: yuh 3:16-17", order)
            << englishFirst << "yuh 3:16-17" << (englishFirst ? "John 3:16-17" : "Yuhanna 3:16-17")
            << false;
        // Only the English store holds John 3:18.
        QTest::addRow("%s: Yuhanna 3:18", order) << englishFirst << "Yuhanna 3:18"
                                                 << "John 3:18" << !englishFirst;
    }
}

void TestTwoTranslations::eitherLanguageFindsThePassage()
{
    QFETCH(bool, englishFirst);
    QFETCH(QString, reference);
    QFETCH(QString, label);
    QFETCH(bool, fromSecond);
    const std::vector<AyetKaydi> first = englishFirst ? english() : turkish();
    const std::vector<AyetKaydi> second = englishFirst ? turkish() : english();
    const TwoTranslations both(first, second);
    const TwoTranslations::FoundPassage found = both.findPassage(reference);
    QCOMPARE(found.passage.status, Passage::Status::Found);
    QCOMPARE(found.passage.label, label);
    QCOMPARE(found.second, fromSecond);
}

void TestTwoTranslations::withoutSecondIsTheFirstAlone()
{
    const std::vector<AyetKaydi> first = turkish();
    const std::vector<AyetKaydi> none;
    const TwoTranslations one(first, none);
    // An empty second list counts as no second store, and there is then no match between the two
    // to offer.
    QVERIFY(!one.hasSecond());
    QVERIFY(!one.match());
    // Equal record numbers, not just equal labels: the first store's records keep the numbers a
    // plain index over it gives them.
    QCOMPARE(one.find(QStringLiteral("3:1")), VerseIndex(first).find(QStringLiteral("3:1")));
    // The Turkish list has neither the name John nor a verse 3:18. A lookup that fails must not
    // claim the second store.
    const TwoTranslations::FoundPassage found = one.findPassage(u"John 3:18");
    QCOMPARE(found.passage.status, Passage::Status::NotFound);
    QVERIFY(!found.second);
}

// No application object is created for these tests. The moc include below is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(TestTwoTranslations)
#include "tst_two_translations.moc"
