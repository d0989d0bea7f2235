/*
 * Runs the slide preview through the real main window: rows are added with calisma_alanina_ekle(),
 * the preview is opened by its button or key, and its plan, grid, large view and draw counter are
 * read. The slide count is that of the text groups plus one closing slide. Expected groups and
 * lines come from metni_gruplara_bol() and fit_text(), so the preview is held to the same fitting.
 * init() builds harness and window anew for each test, while the temporary home folder serves the
 * whole run.
 */
#include "deck/slide_geometry.h"
#include "deck/slide_painter.h"
#include "deck/slide_text.h"
#include "deck/text_fit.h"
#include "guidance/tool_tip.h"
#include "preview/preview_window.h"
#include "preview/slide_grid.h"
#include "preview/slide_view.h"
#include "support/window_harness.h"
#include "support/workspace_values.h"
#include "workspace/calisma_ogesi.h"
#include "workspace/workspace_list.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include <sys/stat.h>

namespace sg = slide_geometry;

namespace {

// Gives the point in window coordinates, because clicks are sent to the window handle. Qt then
// picks the widget under the point, so a covered button would not be hit, just as for an operator.
QPoint centreIn(const QWidget* window, const QWidget* w)
{
    return w->mapTo(window, w->rect().center());
}

// Every file and folder under path with its size and time.
QStringList listing(const QString& path)
{
    QStringList list;
    QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        list << info.filePath() + ' ' + QString::number(info.size()) + ' ' +
                    QString::number(info.lastModified().toMSecsSinceEpoch());
    }
    // QDirIterator promises no order, so two listings of the same tree can be compared only once
    // sorted.
    list.sort();
    return list;
}

// The number is a rough size: a phrase of four words is repeated words / 5 + 1 times. verse(20)
// gives 5 phrases or 20 words, verse(100) gives 21 or 84, and verse(0) still gives one.
QString verse(int words)
{
    return QString(QStringLiteral("Rab çobanımdır, eksiğim olmaz. ")).repeated(words / 5 + 1);
}

} // namespace

// The slide preview, driven through the main window like an operator.
class TestPreviewWindow final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensOnceFromTheButtonOrTheKey_data();
    void opensOnceFromTheButtonOrTheKey();
    void showsEverySlideWithTheClosingSlide();
    void linesAreTheFittingsLines();
    void followsTheWorkspaceWhileOpen();
    void changesNothingAndWritesNothing();
    void languageSwitchRetitles();
    void selectionShowsTheSlideLarge();
    void drawsOnlyWhatIsInView();
    void badInputDraws_data();
    void badInputDraws();

private:
    PreviewWindow* openByButton();
    // Shows every slide: scrolled through the grid, each selected once.
    void visitEverySlide(PreviewWindow* preview);

    QTemporaryDir m_home;
    LangData m_texts = make_lang_data();
    // Declared before the window, so that it is destroyed after it; cleanup() resets the two in
    // the same order.
    std::unique_ptr<WindowHarness> m_fixture;
    std::unique_ptr<SunumUygulamasi> m_window;
};

void TestPreviewWindow::initTestCase()
{
    // A deck run would write under the home folder: make it the test's.
    qputenv("HOME", QFile::encodeName(m_home.path()));
}

void TestPreviewWindow::init()
{
    m_fixture = std::make_unique<WindowHarness>();
    m_window = m_fixture->makeWindow();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestPreviewWindow::cleanup()
{
    m_window.reset();
    m_fixture.reset();
}

// Returns null when no preview came up, so callers check the result with QVERIFY before using it.
PreviewWindow* TestPreviewWindow::openByButton()
{
    auto* button = m_window->findChild<QPushButton*>("btn_onizleme");
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {},
                      centreIn(m_window.get(), button));
    PreviewWindow* preview = m_window->previewWindow();
    if (preview)
        static_cast<void>(QTest::qWaitForWindowExposed(preview));
    return preview;
}

// A failed QCOMPARE leaves this helper but not the test that called it: the failure is recorded
// and the caller runs on.
void TestPreviewWindow::visitEverySlide(PreviewWindow* preview)
{
    SlideGrid* grid = preview->grid();
    grid->setFocus();
    // Starts from slide 0, so that after i presses of the right key the selection must be i.
    QTest::keyClick(grid, Qt::Key_Home);
    for (int i = 1; i < preview->slideCount(); ++i) {
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->selected(), i);
        // repaint() draws at once where update() would wait for the event loop and could merge
        // several slides into one drawing.
        preview->view()->repaint();
        grid->viewport()->repaint();
    }
}

void TestPreviewWindow::opensOnceFromTheButtonOrTheKey_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("button") << false;
    QTest::newRow("F5") << true;
}

void TestPreviewWindow::opensOnceFromTheButtonOrTheKey()
{
    QFETCH(bool, byKey);
    auto* button = m_window->findChild<QPushButton*>("btn_onizleme");
    auto* help = m_window->findChild<QPushButton*>("btn_help");
    QVERIFY(button);
    // Beside "?", in the header row, with the same gap as the switch has.
    const QWidget* header = help->parentWidget();
    QCOMPARE(header->objectName(), QStringLiteral("sag_ust_frame"));
    QVERIFY(header->isAncestorOf(button));
    // Measures from the button's right edge, mapped into the header, to the left edge of the help
    // button. Mapping is needed because the button may sit in a frame of its own.
    QCOMPARE(help->x() - button->mapTo(header, QPoint(button->width(), 0)).x(), 5);
    QCOMPARE(button->width(), 24);
    const auto* tip = button->findChild<ToolTip*>();
    QVERIFY(tip);
    QCOMPARE(tip->text(), m_texts["tr"]["onizleme_ipucu"]);

    const auto open = [&] {
        if (byKey) {
            // On the second call the preview may be the active window, so the main window is
            // brought back before the key is sent to it.
            m_window->activateWindow();
            QTest::keyClick(m_window->windowHandle(), SunumUygulamasi::kPreviewKey);
        } else {
            openByButton();
        }
    };
    open();
    // Becomes null when the window is destroyed, which is how the test tells closing from hiding.
    const QPointer<PreviewWindow> first = m_window->previewWindow();
    QVERIFY(first);
    QVERIFY(QTest::qWaitForWindowExposed(first.data()));
    QCOMPARE(first->windowTitle(), m_texts["tr"]["onizleme_baslik"]);

    // A second press raises the same window.
    open();
    QCOMPARE(m_window->previewWindow(), first.data());
    // The pointer alone would not show a second window that was built and then forgotten; counting
    // the children does.
    QCOMPARE(m_window->findChildren<PreviewWindow*>().size(), 1);

    // Escape closes it; the next press opens a new one.
    QTest::keyClick(first->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(first.isNull());
    QVERIFY(!m_window->previewWindow());
    open();
    QVERIFY(m_window->previewWindow());
}

void TestPreviewWindow::showsEverySlideWithTheClosingSlide()
{
    m_window->calisma_alanina_ekle("S", "Şarkı", "1\n2\n3\n4\n\n5\n6\n7\n8\n9");
    m_window->calisma_alanina_ekle("V", "Yuhanna 3:16", verse(20));
    PreviewWindow* preview = openByButton();
    QVERIFY(preview);
    // The four song lines before the blank take one slide and the five after it two; the verse
    // adds one and the closing slide one.
    QCOMPARE(preview->slideCount(), 3 + 1 + 1);
    QCOMPARE(preview->findChild<QLabel*>("lbl_onizleme_sayi")->text(),
             m_texts["tr"]["onizleme_sayi"].arg(5));

    // An empty workspace still shows the closing slide.
    for (CalismaOgesi* row : m_window->findChild<WorkspaceList*>("liste_calisma")->entries())
        QTest::mouseClick(row->findChild<QPushButton*>(), Qt::LeftButton);
    // Each click removes a row by its own button. The preview may catch up later, so the count is
    // retried.
    QTRY_COMPARE(preview->slideCount(), 1);
    QVERIFY(preview->plan().contentSlides.empty());
}

void TestPreviewWindow::linesAreTheFittingsLines()
{
    // One long paragraph that does not fit at the full size; the last check of this test depends
    // on that.
    const QString esther = QStringLiteral(
        "Then were the king's scribes called at that time in the third month, that is, the month "
        "Sivan, on the three and twentieth day thereof; and it was written according to all that "
        "Mordecai commanded unto the Jews, and to the lieutenants, and the deputies and rulers of "
        "the provinces which are from India unto Ethiopia, an hundred twenty and seven provinces, "
        "unto every province according to the writing thereof, and unto every people after their "
        "language, and to the Jews according to their writing, and according to their language.");
    // A long line between two short ones, so wrapped lines and given line breaks occur in the same
    // text.
    const QString song = QStringLiteral("Kısa satır\n") + verse(30) + QStringLiteral("\nSon");
    m_window->calisma_alanina_ekle("V", "Ester 8:9", esther);
    m_window->calisma_alanina_ekle("S", "Uzun", song);
    PreviewWindow* preview = openByButton();
    QVERIFY(preview);

    // Expected groups in workspace order, verse before song, because the plan is compared with
    // them by index.
    QList<QStringList> groups = metni_gruplara_bol(esther) + metni_gruplara_bol(song);
    QCOMPARE(preview->slideCount(), groups.size() + 1);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const ContentSlidePlan& slide = preview->plan().contentSlides[std::size_t(i)];
        QCOMPARE(slide.group, groups[i]);
        // The group's lines are joined into a single text, so the fitted lines of the whole group
        // are found under index 0 below.
        const TextFit model = fit_text({{groups[i].join(u'\n'), sg::kGroupTextPt}}, sg::kGroupText);
        QStringList drawn;
        for (const PlacedTextLine& line : content_slide_lines(slide)) {
            drawn << line.text;
            // One scale holds for the whole group: each drawn line has the full size times that
            // scale.
            QCOMPARE(line.sizePt, sg::kGroupTextPt * model.scale());
        }
        QCOMPARE(drawn, model.layout.lines.at(0));
    }
    QVERIFY(preview->plan().contentSlides.front().fit.fontScale); // Esther is shrunk
}

void TestPreviewWindow::followsTheWorkspaceWhileOpen()
{
    PreviewWindow* preview = openByButton();
    QVERIFY(preview);
    QCOMPARE(preview->slideCount(), 1);

    m_window->calisma_alanina_ekle("A", "Birinci", "bir");
    m_window->calisma_alanina_ekle("B", "İkinci", "iki");
    m_window->calisma_alanina_ekle("C", "Üçüncü", "üç");
    QTRY_COMPARE(preview->slideCount(), 4);

    // The middle one goes by its "X": the others keep their order.
    const auto rows = m_window->findChild<WorkspaceList*>("liste_calisma")->entries();
    // The rows were taken in workspace order, so index 1 is "İkinci".
    QTest::mouseClick(rows[1]->findChild<QPushButton*>(), Qt::LeftButton);
    QTRY_COMPARE(preview->slideCount(), 3);
    // The footer shows the title of the row, which makes it a handy mark for the order of the
    // slides.
    QCOMPARE(preview->plan().contentSlides[0].footer.text, QStringLiteral("Birinci"));
    QCOMPARE(preview->plan().contentSlides[1].footer.text, QStringLiteral("Üçüncü"));
    QCOMPARE(preview->plan().contentSlides[1].group, QStringList{QStringLiteral("üç")});

    // The large view follows the selection after the change.
    preview->grid()->select(1);
    QCOMPARE(preview->view()->slide(), 1);
}

void TestPreviewWindow::changesNothingAndWritesNothing()
{
    QFile kapanis(QDir(m_fixture->dataDir()).filePath("kapanis.txt"));
    QVERIFY(kapanis.open(QIODevice::WriteOnly));
    // With text in this file the closing slide is built from it, so the preview also has to read a
    // file and still leave it as it was.
    kapanis.write("Pazar 11.00\nSunday 11 am\n");
    kapanis.close();
    m_window->calisma_alanina_ekle("A", "Birinci", verse(100));
    m_window->calisma_alanina_ekle("B", "İkinci", "iki");
    const auto entries = titlesAndTexts(m_window->workspace());
    const QString base = QFileInfo(m_fixture->dataDir()).path();
    // Taken after the rows are added and just before the preview opens, so a difference can come
    // only from previewing. The parent of the data folder is listed too, to catch files written
    // beside it.
    const QStringList before = listing(base) + listing(m_home.path());

    PreviewWindow* preview = openByButton();
    QVERIFY(preview);
    QVERIFY(preview->plan().closing.fromKapanisFile);
    visitEverySlide(preview);
    // A new size makes grid and large view lay out and draw again, another chance to write
    // something.
    preview->resize(1400, 900);
    QApplication::processEvents();
    preview->close();
    QTRY_VERIFY(!m_window->previewWindow());

    QCOMPARE(listing(base) + listing(m_home.path()), before);
    QCOMPARE(titlesAndTexts(m_window->workspace()), entries);
    QVERIFY(m_fixture->boxes.boxes.isEmpty());
}

void TestPreviewWindow::languageSwitchRetitles()
{
    m_window->calisma_alanina_ekle("A", "Birinci", "bir");
    PreviewWindow* preview = openByButton();
    QVERIFY(preview);
    auto* toggle = m_window->findChild<QAbstractButton*>("lang_switch");
    auto* button = m_window->findChild<QPushButton*>("btn_onizleme");

    QTest::mouseClick(toggle, Qt::LeftButton);
    // Compared without retrying: the new title must be in place when the click returns.
    QCOMPARE(preview->windowTitle(), m_texts["en"]["onizleme_baslik"]);
    QCOMPARE(preview->findChild<QLabel*>("lbl_onizleme_sayi")->text(),
             m_texts["en"]["onizleme_sayi"].arg(2));
    // The switch must not leave the old tip on the button beside a new one, or both would open.
    QCOMPARE(button->findChildren<ToolTip*>().size(), 1);
    QCOMPARE(button->findChild<ToolTip*>()->text(), m_texts["en"]["onizleme_ipucu"]);

    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(preview->windowTitle(), m_texts["tr"]["onizleme_baslik"]);
    QCOMPARE(button->findChild<ToolTip*>()->text(), m_texts["tr"]["onizleme_ipucu"]);
    // The slides themselves hold no interface text.
    QCOMPARE(preview->slideCount(), 2);
}

void TestPreviewWindow::selectionShowsTheSlideLarge()
{
    for (int i = 0; i < 6; ++i)
        m_window->calisma_alanina_ekle("A", QString::number(i), QString::number(i));
    PreviewWindow* preview = openByButton();
    QVERIFY(preview);
    SlideGrid* grid = preview->grid();
    QCOMPARE(preview->view()->slide(), 0);

    // cellRect() is used in viewport coordinates, so the click goes to the viewport and not to the
    // grid around it.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(3).center());
    QCOMPARE(grid->selected(), 3);
    QCOMPARE(preview->view()->slide(), 3);
    // The label counts from 1 while the selection counts from 0: index 3 of 7 slides reads "4 /
    // 7", followed by the row's title, here "3".
    QCOMPARE(preview->findChild<QLabel*>("lbl_onizleme_slayt")->text(),
             QStringLiteral("4 / 7   3"));
    QTest::keyClick(grid, Qt::Key_End);
    QCOMPARE(preview->view()->slide(), 6); // the closing slide
    QCOMPARE(preview->findChild<QLabel*>("lbl_onizleme_slayt")->text(),
             QStringLiteral("7 / 7   ") + m_texts["tr"]["onizleme_kapanis"]);

    // The large view is the slide itself: its ground at the corner, the
    // drawn cross at the bottom centre.
    SlideView* view = preview->view();
    // Back to a content slide, since the closing slide was selected last.
    QTest::keyClick(grid, Qt::Key_Home);
    // grab() renders the widget itself, so windows lying over it do not matter. Widget coordinates
    // are then used as image pixels, which holds at a device pixel ratio of 1.
    const QImage shown = view->grab().toImage();
    const QRect slide = view->slideRect();
    // Three pixels inside the corner, clear of blending at the slide's edge.
    QCOMPARE(shown.pixelColor(slide.topLeft() + QPoint(3, 3)), QColor(245, 245, 220));
    const QRectF beam = slide_box_pt(sg::kCross[2].box);
    // Turns points into widget pixels: a slide drawn half as many pixels wide as it is points wide
    // gives 0.5, and a beam centre at 100 pt lands 50 px from the slide's edge.
    const double scale = slide.width() / slide_width_pt();
    const QPoint beamCentre = slide.topLeft() + (beam.center() * scale).toPoint();
    QCOMPARE(shown.pixelColor(beamCentre), QColor(139, 69, 19));
}

void TestPreviewWindow::drawsOnlyWhatIsInView()
{
    for (int i = 0; i < 100; ++i)
        m_window->calisma_alanina_ekle("A", QString::number(i), verse(12));
    PreviewWindow* preview = openByButton();
    QVERIFY(preview);
    QCOMPARE(preview->slideCount(), 101);
    QApplication::processEvents();
    QVERIFY(preview->drawCount() > 0);
    // The bound leaves room for the visible cells, yet lies far below 101, so drawing every slide
    // on opening would break it.
    QVERIFY2(preview->drawCount() < 40, qPrintable(QString::number(preview->drawCount())));

    // Scrolling to the end draws the last ones; the first stay kept.
    QScrollBar* bar = preview->grid()->verticalScrollBar();
    bar->setValue(bar->maximum());
    preview->grid()->viewport()->repaint();
    // Counted after the end is drawn. Going back to the top must not raise it, so the first slides
    // have to come from kept pictures.
    const int drawn = preview->drawCount();
    bar->setValue(0);
    preview->grid()->viewport()->repaint();
    QCOMPARE(preview->drawCount(), drawn);
}

void TestPreviewWindow::badInputDraws_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kapanis"); // "", "empty", "binary", "folder", "fifo", "large"
    // 182 times 11 characters is 2,002, cut to exactly 2,000.
    const QString line = QString(QStringLiteral("Hallelujah ")).repeated(182).left(2000);
    // A single word without spaces gives the wrapping no natural place to break.
    QTest::newRow("100,000-character line") << QString(100000, u'm') << "";
    QTest::newRow("4 lines of 2,000") << QStringList(4, line).join(u'\n') << "";
    // 1,200 emoji without a space. They lie outside the basic plane, so each takes more than one
    // QChar and must not be cut in the middle.
    QTest::newRow("only emoji") << QString(QStringLiteral("🙏🕊️🔥")).repeated(400) << "";
    // The number of slides for an empty text is not fixed here; the test asks metni_gruplara_bol()
    // for it.
    QTest::newRow("empty group") << QString() << "";
    QTest::newRow("kapanis.txt empty") << "Amin"
                                       << "empty";
    QTest::newRow("kapanis.txt binary") << "Amin"
                                        << "binary";
    QTest::newRow("kapanis.txt folder") << "Amin"
                                        << "folder";
    QTest::newRow("kapanis.txt fifo") << "Amin"
                                      << "fifo";
    QTest::newRow("kapanis.txt 1 MB of one line") << "Amin"
                                                  << "large";
}

void TestPreviewWindow::badInputDraws()
{
    QFETCH(QString, text);
    QFETCH(QString, kapanis);
    const QString path = QDir(m_fixture->dataDir()).filePath("kapanis.txt");
    QFile file(path);
    if (kapanis == "folder") {
        // A folder under the file's name: the path exists but cannot be read as text.
        QVERIFY(QDir(m_fixture->dataDir()).mkdir("kapanis.txt"));
    } else if (kapanis == "fifo") {
        // Opening a FIFO for reading normally blocks until a writer comes. None does here, so a
        // preview that simply opened it would hang.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (!kapanis.isEmpty()) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The length is given because the bytes contain zeros, and a QByteArray built from the
        // pointer alone would end at the first.
        if (kapanis == "binary")
            file.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18));
        if (kapanis == "large")
            file.write(QByteArray(1 << 20, 'a'));
        // Closed before the preview opens, so that it finds the full content on disk and not what
        // is still buffered.
        file.close();
    }
    m_window->calisma_alanina_ekle("X", "Kötü", text);
    PreviewWindow* preview = openByButton();
    QVERIFY(preview);
    QCOMPARE(preview->slideCount(), int(metni_gruplara_bol(text).size()) + 1);
    // Holds for rows without a file as well: the closing slide falls back to its built-in content
    // in each of them.
    QVERIFY(!preview->plan().closing.fromKapanisFile);
    visitEverySlide(preview);
    // At least as many drawings as slides, so a slide skipped because of its text would show up as
    // a lower count.
    QVERIFY(preview->drawCount() >= preview->slideCount());
}

QTEST_MAIN(TestPreviewWindow)
#include "tst_preview_window.moc"
