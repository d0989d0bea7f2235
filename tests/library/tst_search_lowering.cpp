// The search index's lowering straight to UTF-8 (by a table, eight ASCII
// units at a time) against the plain lowering of the whole text, wherever
// a non-ASCII character stands, also one the table does not hold and whose
// lowering depends on its neighbours; and the joined pieces of a reference
// label against the label lowered as one text. The same for the folding,
// whose table holds Latin, Greek, Cyrillic and punctuation.
#include "library/search_corpus.h"
#include "library/search_fold.h"
#include "library/search_text.h"

#include <QTest>

class TestSearchLowering final : public QObject {
    Q_OBJECT

private slots:
    void lowersAsWholeText_data();
    void lowersAsWholeText();
    void joinedPiecesLowerAsJoinedText_data();
    void joinedPiecesLowerAsJoinedText();
    void foldsAsWholeText_data();
    void foldsAsWholeText();
    void joinedPiecesFoldAsJoinedText_data();
    void joinedPiecesFoldAsJoinedText();
    void everyTableCharacterFoldsAlone();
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

void TestSearchLowering::foldsAsWholeText_data()
{
    lowersAsWholeText_data();
    QTest::newRow("Turkish small letters") << QStringLiteral("çğıöşüâîû");
    QTest::newRow("decomposed after a letter") << QStringLiteral("u\u0308");
    QTest::newRow("marks in the wrong order") << QStringLiteral("a\u0301\u0327");
    QTest::newRow("last letter in the table") << QStringLiteral("\u052F");
    QTest::newRow("first character beyond it") << QStringLiteral("\u0530");
    QTest::newRow("quotes and dashes") << QStringLiteral("\u2019\u201C\u2014\u2026");
    QTest::newRow("wide spaces") << QStringLiteral("\u2000\u2001");
    QTest::newRow("Hangul") << QStringLiteral("한");
    QTest::newRow("Hebrew points") << QStringLiteral("שָׁ");
    QTest::newRow("ligature") << QStringLiteral("ﬃ");
}

void TestSearchLowering::foldsAsWholeText()
{
    QFETCH(QString, inserted);
    for (int before = 0; before < 20; ++before) {
        for (const int after : {0, 1, 7, 8, 9, 20}) {
            const QString text =
                QString(before, QLatin1Char('A')) + inserted + QString(after, QLatin1Char('z'));
            const std::string expected = search_fold(text).toStdString();
            std::string appended = "önce";
            append_search_fold_utf8(text, appended);
            QCOMPARE(appended, "önce" + expected);
        }
    }
    const QString longText = QStringLiteral("Rab İSA ").repeated(2000) + inserted;
    std::string folded;
    append_search_fold_utf8(longText, folded);
    QCOMPARE(folded, search_fold(longText).toStdString());
}

void TestSearchLowering::joinedPiecesFoldAsJoinedText_data()
{
    joinedPiecesLowerAsJoinedText_data();
    QTest::newRow("marks across pieces") << QStringList{"Ba", "\u0301", "3", "\u0327", "Σ"};
}

void TestSearchLowering::joinedPiecesFoldAsJoinedText()
{
    QFETCH(QStringList, pieces);
    SearchCorpus joined(SearchCorpus::Form::Folded);
    joined.addJoinedRecord(
        {{pieces[0], pieces[1], pieces[2], pieces[3], pieces[4]}, {QStringLiteral("metin")}});
    SearchCorpus whole(SearchCorpus::Form::Folded);
    whole.addRecord({pieces.join(QString()), QStringLiteral("metin")});
    const QString folded = search_fold(pieces.join(QString()));
    QCOMPARE(joined.find(folded, 5), whole.find(folded, 5));
    QCOMPARE(joined.find(folded, 5).size(), std::size_t(1));
    const QString wrong = search_fold(pieces.join(QLatin1Char('_')));
    QCOMPARE(joined.find(wrong, 5), whole.find(wrong, 5));
}

void TestSearchLowering::everyTableCharacterFoldsAlone()
{
    // Each character of the table between two letters, and beside each of
    // the Turkish letters: the table's folding is the whole text's.
    for (const auto& [from, to] : {std::pair{0x80, 0x530}, std::pair{0x2000, 0x2070}}) {
        for (int c = from; c < to; ++c) {
            const QString text = QStringLiteral("Aİ") + QChar(c) + QStringLiteral("ıZ");
            std::string folded;
            append_search_fold_utf8(text, folded);
            QCOMPARE(QString::fromStdString(folded), search_fold(text));
        }
    }
}

QTEST_GUILESS_MAIN(TestSearchLowering)
#include "tst_search_lowering.moc"
