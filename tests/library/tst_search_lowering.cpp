// The search index's lowering straight to UTF-8 (by a table, eight ASCII
// units at a time) against the plain lowering of the whole text, wherever
// a non-ASCII character stands, also one the table does not hold and whose
// lowering depends on its neighbours; and the joined pieces of a reference
// label against the label lowered as one text.
#include "library/search_corpus.h"
#include "library/search_text.h"

#include <QTest>

class TestSearchLowering final : public QObject {
    Q_OBJECT

private slots:
    void lowersAsWholeText_data();
    void lowersAsWholeText();
    void joinedPiecesLowerAsJoinedText_data();
    void joinedPiecesLowerAsJoinedText();
};

void TestSearchLowering::lowersAsWholeText_data()
{
    QTest::addColumn<QString>("inserted");
    QTest::newRow("dotted capital I") << QStringLiteral("İ");
    QTest::newRow("Turkish capitals") << QStringLiteral("ÇĞÖŞÜI");
    QTest::newRow("last letter in the table") << QStringLiteral("\u024E");
    QTest::newRow("first letter beyond the table") << QStringLiteral("\u0250");
    QTest::newRow("final sigma") << QStringLiteral("ΑΣ");
    QTest::newRow("beyond U+FFFF") << QStringLiteral("\U00010400");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800));
    QTest::newRow("NUL") << QString(QChar(0));
}

void TestSearchLowering::lowersAsWholeText()
{
    QFETCH(QString, inserted);
    for (int before = 0; before < 20; ++before) {
        for (const int after : {0, 1, 7, 8, 9, 20}) {
            const QString text =
                QString(before, QLatin1Char('A')) + inserted + QString(after, QLatin1Char('z'));
            std::string expected = search_lower(text).toStdString();
            QCOMPARE(search_lower_utf8(text), expected);
            std::string appended = "önce";
            append_search_lower_utf8(text, appended);
            QCOMPARE(appended, "önce" + expected);
        }
    }
    // Longer than one piece of the lowering.
    const QString longText = QStringLiteral("Rab İSA ").repeated(2000) + inserted;
    QCOMPARE(search_lower_utf8(longText), search_lower(longText).toStdString());
}

void TestSearchLowering::joinedPiecesLowerAsJoinedText_data()
{
    QTest::addColumn<QStringList>("pieces");
    QTest::newRow("ASCII") << QStringList{"Yuhanna", " ", "3", ":", "16"};
    QTest::newRow("Turkish") << QStringList{"İbraniler", " ", "1", ":", "2"};
    // A capital sigma lowers by what stands before and after it, across
    // the pieces: a final sigma at the end of a word only.
    QTest::newRow("sigma across pieces") << QStringList{"ΑΣ", " ", "3", ":", "Σ"};
    QTest::newRow("sigma before a colon") << QStringList{"K", " ", "ΑΣ", ":", "Α"};
}

void TestSearchLowering::joinedPiecesLowerAsJoinedText()
{
    QFETCH(QStringList, pieces);
    SearchCorpus joined;
    joined.addJoinedRecord(
        {{pieces[0], pieces[1], pieces[2], pieces[3], pieces[4]}, {QStringLiteral("metin")}});
    SearchCorpus whole;
    whole.addRecord({pieces.join(QString()), QStringLiteral("metin")});
    // Each lowered label finds itself in both, and nothing else does.
    const QString lowered = search_lower(pieces.join(QString()));
    QCOMPARE(joined.find(lowered, 5), whole.find(lowered, 5));
    QCOMPARE(joined.find(lowered, 5).size(), std::size_t(1));
    const QString wrong = search_lower(pieces.join(QLatin1Char('_')));
    QCOMPARE(joined.find(wrong, 5), whole.find(wrong, 5));
}

QTEST_GUILESS_MAIN(TestSearchLowering)
#include "tst_search_lowering.moc"
