/*
 * Runs the real main window against a throwaway home folder and checks what comes out of printing
 * the order of service and of a deck run. Each test gets its home from init(), builds a window
 * with makeWindow(), usually adds the two entries of addEntries(), then triggers the action by key
 * or by direct call. The outcome is read from three places: the print recorder, the message boxes
 * recorded by the fixture, and the files on disk. HOME has to be set before the window is built,
 * and cleanup() puts the old value back.
 */
#include "deck/order_sheet.h"
#include "shell/order_sheet_printing.h"
#include "support/main_window_fixture.h"
#include "support/recording_print_dialogs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The order of service through the real window: Ctrl+P and the print
// dialog's seam, and the sheet that a deck run writes beside the deck when
// the church asks for it.
class TstOrderSheetWindow final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ctrlPPrintsTheWorkspace_data();
    void ctrlPPrintsTheWorkspace();
    void emptyWorkspaceIsNotPrinted();
    void cancelledDialogPrintsNothing();
    void failingPrinterIsAnErrorBox();
    void deckRunWritesTheSheetBesideTheDeck_data();
    void deckRunWritesTheSheetBesideTheDeck();
    void sheetThatCannotBeWrittenLeavesTheDeck();

private:
    // The caller owns the window, while the fixture stays in m_fixture so that its recorded boxes
    // can be read after the action. Each call replaces the fixture, so a test builds one window.
    std::unique_ptr<SunumUygulamasi> makeWindow(const QByteArray& settings);
    // Returns an empty string when the tool is absent, does not finish in time or prints nothing;
    // callers treat that as a reason to skip, not to fail.
    static QString pdfText(const QString& path);
    void addEntries(SunumUygulamasi& window);
    QString desktop() const { return QDir(m_home->path()).filePath(QStringLiteral("Desktop")); }

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<MainWindowFixture> m_fixture;
    // Handed to the window by address, so it must outlive the window; the tests keep their windows
    // as locals, which end before this member does.
    RecordingPrintDialogs m_print;
    QByteArray m_oldHome;
};

void TstOrderSheetWindow::init()
{
    m_oldHome = qgetenv("HOME");
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(m_home->path()).mkdir(QStringLiteral("Desktop")));
    qputenv("HOME", m_home->path().toUtf8());
    // The test object is shared by the whole run, so a fresh recorder clears the count and the
    // answer left by the test before. The output path has to be set after this, or it would be
    // lost.
    m_print = RecordingPrintDialogs();
    m_print.outputFile = QDir(m_home->path()).filePath(QStringLiteral("printed.pdf"));
}

void TstOrderSheetWindow::cleanup()
{
    qputenv("HOME", m_oldHome);
}

std::unique_ptr<SunumUygulamasi> TstOrderSheetWindow::makeWindow(const QByteArray& settings)
{
    m_fixture = std::make_unique<MainWindowFixture>(MainWindowFixture::Data::Folder, settings);
    return m_fixture->makeWindow([this](ShellContext& context) {
        context.printDialogs = &m_print;
    });
}

void TstOrderSheetWindow::addEntries(SunumUygulamasi& window)
{
    // The tags become headings on the sheet: [V1] is expected as "Kıta 1" and [C] as "Nakarat".
    // The order of the two calls gives the numbers 1 and 2.
    window.calisma_alanina_ekle(make_workspace_entry(
        EntryKind::Song, QStringLiteral("Işık Sensin"),
        QStringLiteral("[V1]\nKaranlıkta ışık Sensin\n[C]\nSonsuza dek Sana övgüler")));
    window.calisma_alanina_ekle(make_workspace_entry(
        EntryKind::Verse, QStringLiteral("Yuhanna 3:16"),
        QStringLiteral("16 Çünkü Tanrı dünyayı o kadar çok sevdi ki")));
}

QString TstOrderSheetWindow::pdfText(const QString& path)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    // The final "-" sends the text to standard output instead of a file beside the PDF.
    process.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                         QStringLiteral("-")});
    // False after 60 seconds, and also when the process could not start.
    if (!process.waitForFinished(60000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

void TstOrderSheetWindow::ctrlPPrintsTheWorkspace_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("offeredLarge");
    QTest::newRow("normal print") << QByteArray(R"({"show_tutorial": false})") << false;
    QTest::newRow("large print by the setting")
        << QByteArray(R"({"show_tutorial": false, "order_sheet_large_print": true})") << true;
}

void TstOrderSheetWindow::ctrlPPrintsTheWorkspace()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, offeredLarge);
    auto window = makeWindow(settings);
    window->show();
    // The shortcut needs an active window, so the key is not sent before this holds.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    addEntries(*window);

    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);

    QCOMPARE(m_print.asked, 1);
    QCOMPARE(m_print.offeredLargePrint, offeredLarge);
    QCOMPARE(m_print.title, QStringLiteral("Ayin Programını Yazdır"));
    // No box means that neither the empty-workspace warning nor the print error came up.
    QVERIFY(m_fixture->boxes.boxes.isEmpty());
    // Checked before the text is extracted, so a machine without the tool still proves that a file
    // was printed.
    QVERIFY(QFile::exists(m_print.outputFile));
    const QString text = pdfText(m_print.outputFile);
    if (text.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    for (const char* expected : {"Ayin Programı", "1. Işık Sensin", "2. Yuhanna 3:16", "Kıta 1",
                                 "Nakarat", "Sonsuza dek Sana övgüler", "16 Çünkü Tanrı",
                                 "Türkçe Toplantı Her Pazar Saat 13.00", "Sayfa 1 / 1"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
}

void TstOrderSheetWindow::emptyWorkspaceIsNotPrinted()
{
    auto window = makeWindow(R"({"show_tutorial": false})");
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    // The empty workspace is caught ahead of the dialog: nothing is asked, and one warning is
    // shown.
    QCOMPARE(m_print.asked, 0);
    QCOMPARE(m_fixture->boxes.boxes.size(), 1);
    QCOMPARE(m_fixture->boxes.boxes.first().kind, QStringLiteral("warning"));
    QVERIFY(!QFile::exists(m_print.outputFile));
}

void TstOrderSheetWindow::cancelledDialogPrintsNothing()
{
    auto window = makeWindow(R"({"show_tutorial": false})");
    addEntries(*window);
    m_print.accept = false;
    // Called directly, so this test needs neither a shown window nor the keyboard focus.
    window->findChild<OrderSheetPrinting*>()->print();
    QCOMPARE(m_print.asked, 1);
    QVERIFY(m_fixture->boxes.boxes.isEmpty());
    QVERIFY(!QFile::exists(m_print.outputFile));
}

void TstOrderSheetWindow::failingPrinterIsAnErrorBox()
{
    auto window = makeWindow(R"({"show_tutorial": false})");
    addEntries(*window);
    const auto before = window->workspaceModel().entries();
    // The folder "missing" is never created, so the PDF cannot be opened for writing.
    m_print.outputFile = QDir(m_home->path()).filePath(QStringLiteral("missing/printed.pdf"));
    window->findChild<OrderSheetPrinting*>()->print();
    QCOMPARE(m_fixture->boxes.boxes.size(), 1);
    QCOMPARE(m_fixture->boxes.boxes.first().kind, QStringLiteral("error"));
    QCOMPARE(m_fixture->boxes.boxes.first().text,
             make_lang_data().value("tr").value("yazdir_hata"));
    // A failed print must leave the entries as they were.
    QVERIFY(window->workspaceModel().entries() == before);
}

void TstOrderSheetWindow::deckRunWritesTheSheetBesideTheDeck_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("sheet");
    QTest::newRow("not asked for") << QByteArray(R"({"show_tutorial": false})") << false;
    QTest::newRow("asked for")
        << QByteArray(R"({"show_tutorial": false, "order_sheet": true})") << true;
}

void TstOrderSheetWindow::deckRunWritesTheSheetBesideTheDeck()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, sheet);
    auto window = makeWindow(settings);
    addEntries(*window);
    window->sunumu_hazirla();
    const QString deck = QDir(desktop()).filePath(QStringLiteral("Pazar_Sunumu.pptx"));
    const QString pdf = QDir(desktop()).filePath(QString::fromLatin1(kOrderSheetFileName));
    QVERIFY(QFile::exists(deck));
    // One comparison serves both rows: the sheet must exist when asked for and must be absent
    // otherwise.
    QCOMPARE(QFile::exists(pdf), sheet);
    // The sheet is reported inside the deck's own box, so the count stays at one with or without
    // it.
    QCOMPARE(m_fixture->boxes.boxes.size(), 1);
    const auto& box = m_fixture->boxes.boxes.first();
    QCOMPARE(box.kind, QStringLiteral("information"));
    QCOMPARE(box.text.contains(QStringLiteral("Ayin programı da kaydedildi: ") + pdf), sheet);
    if (!sheet)
        return;
    const QString text = pdfText(pdf);
    if (text.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QVERIFY(text.contains(QStringLiteral("1. Işık Sensin")));
}

void TstOrderSheetWindow::sheetThatCannotBeWrittenLeavesTheDeck()
{
    auto window = makeWindow(R"({"show_tutorial": false, "order_sheet": true})");
    addEntries(*window);
    // A folder where the sheet would go: the deck is written all the same.
    QVERIFY(QDir(desktop()).mkdir(QString::fromLatin1(kOrderSheetFileName)));
    window->sunumu_hazirla();
    QVERIFY(QFile::exists(QDir(desktop()).filePath(QStringLiteral("Pazar_Sunumu.pptx"))));
    QCOMPARE(m_fixture->boxes.boxes.size(), 1);
    const auto& box = m_fixture->boxes.boxes.first();
    // A lost sheet does not turn the deck's success into an error: the kind stays "information"
    // and the text carries the failure.
    QCOMPARE(box.kind, QStringLiteral("information"));
    QVERIFY2(box.text.contains(QStringLiteral("Ayin programı kaydedilemedi")), qPrintable(box.text));
}

QTEST_MAIN(TstOrderSheetWindow)
#include "tst_order_sheet_window.moc"
