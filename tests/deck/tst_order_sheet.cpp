/*
 * Follows the order of service from workspace entries through plan_order_sheet() to an OrderSheet,
 * and from there through write_order_sheet_pdf() into a file. The planning tests compare the sheet
 * itself, flattened by sections_of(). The PDF tests write into a temporary folder and get the text
 * back through pdfText(), where form feeds give the number of pages. The tests that need this text
 * skip themselves when they get none, but only after the writing has been checked.
 */
#include "app/lang_data.h"
#include "deck/deck_options.h"
#include "deck/deck_plan.h"
#include "deck/order_sheet.h"
#include "deck/section_names.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The order of service on paper: what the sheet holds, and the PDF read
// back by poppler's pdftotext as a reader of the page would see it.
class TstOrderSheet final : public QObject {
    Q_OBJECT

private slots:
    void sectionWords_data();
    void sectionWords();
    void sheetOfAnEntry_data();
    void sheetOfAnEntry();
    void headingFollowsTheClosingSlide();
    void pdfReadsBackInBothLanguages_data();
    void pdfReadsBackInBothLanguages();
    void largePrintTakesMorePages();
    void unwritableFolderIsAnErrorAndLeavesNothing();

private:
    static QString pdfText(const QString& path, QString* why);
};

namespace {

TextMap texts(const QString& language)
{
    return make_lang_data().value(language);
}

using Sections = QList<QPair<QString, QStringList>>;

// Plain Qt pairs and lists can be compared by QCOMPARE and written as brace lists in the data
// rows.
Sections sections_of(const OrderSheetEntry& entry)
{
    Sections list;
    for (const OrderSheetSection& section : entry.sections)
        list << qMakePair(section.name, section.lines);
    return list;
}

} // namespace

void TstOrderSheet::sectionWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("words");
    QTest::newRow("verse 2") << "tr" << "V2" << "Kıta 2";
    QTest::newRow("verse 2, English") << "en" << "V2" << "Verse 2";
    QTest::newRow("chorus") << "tr" << "C" << "Nakarat";
    QTest::newRow("second chorus") << "en" << "C2" << "Chorus 2";
    QTest::newRow("bridge") << "tr" << "B" << "Köprü";
    QTest::newRow("ending") << "en" << "E" << "Ending";
    // From here on the mark comes back unchanged: a whole word, a lower-case letter and a number
    // of five digits are not taken for short marks, unlike V2 above.
    QTest::newRow("a name of its own") << "tr" << "Outro" << "Outro";
    QTest::newRow("lower case is no short mark") << "tr" << "v1" << "v1";
    QTest::newRow("a long number is no short mark") << "tr" << "V12345" << "V12345";
}

void TstOrderSheet::sectionWords()
{
    QFETCH(QString, language);
    QFETCH(QString, mark);
    QFETCH(QString, words);
    QCOMPARE(section_words(mark, texts(language)), words);
}

void TstOrderSheet::sheetOfAnEntry_data()
{
    // The kind travels as an int and is cast back in the test, so EntryKind need not be known to
    // Qt's type system.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Sections>("sections");

    // A line is shown without its outer spaces and its closing slashes: " İki // " becomes "İki".
    QTest::newRow("a song's marks name its sections")
        << int(EntryKind::Song) << QStringLiteral("[V1]\nBir\n İki // \n[C]\nNakarat satırı\n[V2]\nÜç")
        << Sections{{"Kıta 1", {"Bir", "İki"}}, {"Nakarat", {"Nakarat satırı"}}, {"Kıta 2", {"Üç"}}};
    // Lines before the first mark go into a section without a name. The line starting with a dot
    // is hidden, and so is "[not a mark", which has no closing bracket: it neither shows nor opens
    // a section. The blank lines do not part a song, so "Son" still belongs to the chorus.
    QTest::newRow("lines before the first mark, hidden lines, blank lines")
        << int(EntryKind::Song) << QStringLiteral("Giriş\n.gizli\n\n[C]\n\n[not a mark\nSon")
        << Sections{{"", {"Giriş"}}, {"Nakarat", {"Son"}}};
    QTest::newRow("a mark with nothing under it names nothing")
        << int(EntryKind::Song) << QStringLiteral("[V1]\n[C]\nKoro")
        << Sections{{"Nakarat", {"Koro"}}};
    // Several blank lines in a row part the text once and leave no empty section between.
    QTest::newRow("an own text's blank line parts it")
        << int(EntryKind::Text) << QStringLiteral("Çarşamba dua\n\n\nPazar piknik\nSaat 14")
        << Sections{{"", {"Çarşamba dua"}}, {"", {"Pazar piknik", "Saat 14"}}};
    // The mark is dropped here without parting the text, so the lines on both sides of it stay in
    // one section.
    QTest::newRow("a verse has no sections and keeps its numbers")
        << int(EntryKind::Verse) << QStringLiteral("16 Çünkü Tanrı\n[V1]\n17 Tanrı")
        << Sections{{"", {"16 Çünkü Tanrı", "17 Tanrı"}}};
    // The line with only a dot is hidden and [V1] has nothing under it, yet the entry keeps one
    // section with no name and no lines. Code that reads the first section can count on that.
    QTest::newRow("nothing to show still gives one empty section")
        << int(EntryKind::Song) << QStringLiteral("\n.\n[V1]\n") << Sections{{"", {}}};
}

void TstOrderSheet::sheetOfAnEntry()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(Sections, sections);
    const OrderSheet sheet = plan_order_sheet(
        {make_workspace_entry(EntryKind(kind), QStringLiteral("Başlık"), text)}, {}, texts("tr"));
    // Returns on a mismatch, so entries[0] below is read only when it exists.
    QCOMPARE(int(sheet.entries.size()), 1);
    QCOMPARE(sheet.entries[0].title, QStringLiteral("Başlık"));
    QCOMPARE(sections_of(sheet.entries[0]), sections);
}

void TstOrderSheet::headingFollowsTheClosingSlide()
{
    QTemporaryDir data;
    // An empty data folder and no words of its own: both lines come from the fixed closing words.
    const QStringList fixed = order_sheet_heading(data.path(), {});
    QVERIFY(fixed.size() >= 2);
    QCOMPARE(fixed[0], fixed_closing_words().turkishLine);
    QCOMPARE(fixed[1], fixed_closing_words().englishLine);

    ClosingWords words;
    // Only the Turkish line is set. As the last check shows, each line falls back by itself: the
    // English one stays the fixed one.
    words.turkishLine = QStringLiteral("Pazar Toplantısı Saat 11.00");
    QCOMPARE(order_sheet_heading(data.path(), words).first(), words.turkishLine);

    // A picture for the closing slide: the service lines still head the sheet.
    QFile picture(QDir(data.path()).filePath(QStringLiteral("arkaplan.png")));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.write(QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg=="));
    // Closed before the heading is asked for again, so that the bytes are in the file and no
    // longer in QFile's buffer.
    picture.close();
    QCOMPARE(order_sheet_heading(data.path(), words),
             (QStringList{words.turkishLine, fixed_closing_words().englishLine}));
}

// Gives the text of the whole PDF, or an empty string with the reason in why if the tool is not
// installed, cannot be run, takes longer than 60 seconds or ends with an error.
QString TstOrderSheet::pdfText(const QString& path, QString* why)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        *why = QStringLiteral("pdftotext (poppler-utils) is not installed");
        return {};
    }
    QProcess process;
    // The last argument, a dash, sends the text to standard output instead of a file; the encoding
    // is set so that Turkish letters do not depend on the locale.
    process.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                         QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        *why = QStringLiteral("pdftotext failed: ") + QString::fromUtf8(process.readAllStandardError());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

void TstOrderSheet::pdfReadsBackInBothLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("chorus");
    QTest::addColumn<QString>("lastPage");
    QTest::newRow("Turkish") << "tr" << "Ayin Programı" << "Nakarat" << "Sayfa %1 / %1";
    QTest::newRow("English") << "en" << "Order of Service" << "Chorus" << "Page %1 of %1";
}

void TstOrderSheet::pdfReadsBackInBothLanguages()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, chorus);
    QFETCH(QString, lastPage);
    std::vector<WorkspaceEntry> entries;
    entries.push_back(make_workspace_entry(
        EntryKind::Song, QStringLiteral("Işık Sensin"),
        QStringLiteral("[V1]\nKaranlıkta ışık Sensin\nÇoban, ğüşöç İĞÜŞÖÇ\n[C]\nSonsuza dek")));
    entries.push_back(make_workspace_entry(EntryKind::Verse, QStringLiteral("Yuhanna 3:16"),
                                           QStringLiteral("16 Çünkü Tanrı dünyayı çok sevdi.")));
    // Enough words for several pages.
    QStringList many;
    // The last of these lines is looked for below, so a sheet cut off after its first page would
    // be noticed.
    for (int i = 1; i <= 120; ++i)
        many << QStringLiteral("Duyuru satırı %1").arg(i);
    entries.push_back(make_workspace_entry(EntryKind::Text, QStringLiteral("Duyurular"),
                                           many.join(u'\n')));

    const TextMap words = texts(language);
    const OrderSheet sheet =
        plan_order_sheet(entries, {QStringLiteral("Türkçe Toplantı Her Pazar Saat 13.00")}, words);
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(kOrderSheetFileName));
    // The result is 0 on success and an errno value on failure, as the test with the missing
    // folder shows.
    QCOMPARE(write_order_sheet_pdf(path, sheet, words, false), 0);
    QString why;
    const QString text = pdfText(path, &why);
    if (text.isEmpty())
        QSKIP(qPrintable(why));

    // Titles are numbered by their place in the sheet. The heading, titles and lines stay as
    // entered in both languages; only the sheet's own title and the chorus word follow the
    // language.
    for (const QString& expected :
         {QStringLiteral("Türkçe Toplantı Her Pazar Saat 13.00"), title,
          QStringLiteral("1. Işık Sensin"), QStringLiteral("2. Yuhanna 3:16"),
          QStringLiteral("3. Duyurular"), QStringLiteral("Karanlıkta ışık Sensin"),
          QStringLiteral("Çoban, ğüşöç İĞÜŞÖÇ"), chorus, QStringLiteral("16 Çünkü Tanrı"),
          QStringLiteral("Duyuru satırı 120")})
        QVERIFY2(text.contains(expected), qPrintable(expected));
    // Every page carries its number, the last one the count.
    const int pages = int(text.count(u'\f'));
    // pdftotext ends each page with a form feed, so counting them counts the pages.
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    // arg() fills both places of %1 with the same number: three pages give "Sayfa 3 / 3" or "Page
    // 3 of 3", which fits the last page only.
    QVERIFY(text.contains(lastPage.arg(pages)));
    QVERIFY(!text.contains(QStringLiteral("[V1]")));
}

void TstOrderSheet::largePrintTakesMorePages()
{
    QStringList many;
    // With just a few lines both prints would fit on one page, and the strict comparison below
    // would fail.
    for (int i = 1; i <= 150; ++i)
        many << QStringLiteral("Satır %1").arg(i);
    const OrderSheet sheet = plan_order_sheet(
        {make_workspace_entry(EntryKind::Text, QStringLiteral("T"), many.join(u'\n'))}, {},
        texts("tr"));
    QTemporaryDir dir;
    const QString normal = dir.filePath(QStringLiteral("n.pdf"));
    const QString large = dir.filePath(QStringLiteral("l.pdf"));
    // Both files come from the same sheet; only the last argument differs, so any change in pages
    // is due to the print size.
    QCOMPARE(write_order_sheet_pdf(normal, sheet, texts("tr"), false), 0);
    QCOMPARE(write_order_sheet_pdf(large, sheet, texts("tr"), true), 0);
    QString why;
    const QString normalText = pdfText(normal, &why);
    if (normalText.isEmpty())
        QSKIP(qPrintable(why));
    // The tool has just read the normal file, so an empty text here is no reason to skip: it
    // counts 0 pages and fails.
    const QString largeText = pdfText(large, &why);
    QVERIFY2(largeText.count(u'\f') > normalText.count(u'\f'),
             qPrintable(QStringLiteral("%1 pages large, %2 normal")
                            .arg(largeText.count(u'\f'))
                            .arg(normalText.count(u'\f'))));
}

void TstOrderSheet::unwritableFolderIsAnErrorAndLeavesNothing()
{
    QTemporaryDir dir;
    // The folder "missing" is never made. The writer has to report that as ENOENT and must not
    // create the folder itself.
    const QString path = dir.filePath(QStringLiteral("missing/Pazar_Programi.pdf"));
    const OrderSheet sheet = plan_order_sheet(
        {make_workspace_entry(EntryKind::Song, QStringLiteral("A"), QStringLiteral("a"))}, {},
        texts("tr"));
    QCOMPARE(write_order_sheet_pdf(path, sheet, texts("tr"), false), ENOENT);
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TstOrderSheet)
#include "tst_order_sheet.moc"
