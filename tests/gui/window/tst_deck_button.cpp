#include "deck_reader.h"
#include "package_reader.h"
#include "support/shared_folder.h"
#include "support/test_files.h"
#include "support/window_harness.h"
#include "support/workspace_values.h"

#include <QAbstractButton>
#include <QPushButton>

// The prepare button's run, driven through the window with the message boxes
// recorded: what the operator sees, and what lands on the desktop.

namespace {

// Notes the prepare button's state at the moment each box is shown, which is
// while the real, modal box would be open.
class ProbingMessageBoxes final : public MessageBoxes {
public:
    // Text and enabled state are copied out here, because the live button may have changed again
    // by the time a test looks.
    struct Box {
        QString kind, title, text, buttonText;
        bool buttonEnabled = true;
    };

    void warning(QWidget* p, const QString& title, const QString& text) override
    {
        record(QStringLiteral("warning"), p, title, text);
    }
    void information(QWidget* p, const QString& title, const QString& text) override
    {
        record(QStringLiteral("information"), p, title, text);
    }
    void error(QWidget* p, const QString& title, const QString& text) override
    {
        record(QStringLiteral("error"), p, title, text);
    }

    QList<Box> boxes;

private:
    // Returns at once where a real box would wait, so the code that raised the box carries
    // straight on. The parent must be a widget with btn_hazirla among its descendants, since the
    // result of the lookup is used unchecked.
    void record(const QString& kind, QWidget* parent, const QString& title, const QString& text)
    {
        auto* button = parent->findChild<QPushButton*>(QStringLiteral("btn_hazirla"));
        boxes << Box{kind, title, text, button->text(), button->isEnabled()};
    }
};

// A package that does not open counts as 0 slides, so a missing or broken deck shows up as a wrong
// count in the comparison.
std::size_t slideCount(const QString& deck)
{
    PackageReader package(deck);
    return package.isOpen() ? readSlides(package).size() : 0;
}

} // namespace

class TestDeckButton final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyWorkspaceOnlyWarns_data();
    void emptyWorkspaceOnlyWarns();
    void successReportsWhereTheDeckIs_data();
    void successReportsWhereTheDeckIs();
    void failureReportsTheDescriptionAndKeepsTheOldDeck_data();
    void failureReportsTheDescriptionAndKeepsTheOldDeck();
    void secondRunReplacesTheFirstDeck();

private:
    // A window whose boxes are probed, with the language switched when asked.
    std::unique_ptr<SunumUygulamasi> makeWindow(bool english);
    // Looks the button up by object name, which must stay the same as the one used in the box
    // recorder.
    QPushButton* prepareButton(SunumUygulamasi& w)
    {
        return w.findChild<QPushButton*>(QStringLiteral("btn_hazirla"));
    }
    QString deckPath() { return home().path() + QStringLiteral("/Desktop/Pazar_Sunumu.pptx"); }

    ProbingMessageBoxes m_boxes;
    // Held by pointer so that init can swap in a new directory; the old one is deleted at that
    // moment. home() may only be used once init has run.
    std::unique_ptr<QTemporaryDir> m_homeDir; // a fresh home for every test
    SideChecks m_sideChecks;
    QTemporaryDir& home() { return *m_homeDir; }
    QByteArray m_oldHome;
    const LangData m_lang = make_lang_data();
};

void TestDeckButton::init()
{
    m_oldHome = qgetenv("HOME");
    m_homeDir = std::make_unique<QTemporaryDir>();
    QVERIFY(home().isValid());
    QDir(home().path()).mkdir(QStringLiteral("Desktop"));
    // HOME has to point at the temporary directory before a window is built or a deck prepared, so
    // that the deck lands under deckPath().
    qputenv("HOME", home().path().toUtf8());
    // One test object serves all rows, so boxes left from an earlier row would upset the exact
    // counts.
    m_boxes.boxes.clear();
}

void TestDeckButton::cleanup()
{
    qputenv("HOME", m_oldHome);
    KORIVEL_SKIP_MISSED_SIDE_CHECKS(m_sideChecks);
}

std::unique_ptr<SunumUygulamasi> TestDeckButton::makeWindow(bool english)
{
    // The context keeps a plain pointer to m_boxes, which outlives the windows because they are
    // locals of the tests. Links are swallowed by the empty function.
    ShellContext context{AppPaths::fromBase(home().path() + QStringLiteral("/base")), &m_boxes,
                         [](const QUrl&) {}};
    // The folder and settings file are put in place before the window is constructed, so the
    // settings are there from its first moment.
    QDir(home().path()).mkpath(QStringLiteral("base/data"));
    if (!writeAll(context.paths.settingsFile, R"({"show_tutorial": false})"))
        qFatal("cannot write the settings file of the test");
    auto window = std::make_unique<SunumUygulamasi>(context);
    // The switch is a toggle away from the Turkish start, so a single click gives English.
    if (english)
        QTest::mouseClick(window->findChild<QAbstractButton*>(QStringLiteral("lang_switch")),
                          Qt::LeftButton);
    return window;
}

void TestDeckButton::emptyWorkspaceOnlyWarns_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("tr") << false;
    QTest::newRow("en") << true;
}

void TestDeckButton::emptyWorkspaceOnlyWarns()
{
    QFETCH(bool, english);
    auto window = makeWindow(english);
    const TextMap texts = m_lang.value(english ? "en" : "tr");
    QCOMPARE(window->current_lang(), english ? QStringLiteral("en") : QStringLiteral("tr"));
    // Plain text instead of a real deck: any write to the path would change these bytes.
    QVERIFY(writeAll(deckPath(), "an older deck"));

    window->sunumu_hazirla();

    QCOMPARE(m_boxes.boxes.size(), 1);
    const auto box = m_boxes.boxes.first();
    QCOMPARE(box.kind, QStringLiteral("warning"));
    QCOMPARE(box.title, texts.value("uyari_baslik"));
    QCOMPARE(box.text, texts.value("uyari_mesaj"));
    // The button was never touched, and the desktop neither.
    QCOMPARE(box.buttonText, texts.value("hazirla_btn"));
    QVERIFY(box.buttonEnabled);
    QCOMPARE(prepareButton(*window)->text(), texts.value("hazirla_btn"));
    QCOMPARE(readAll(deckPath()), QByteArray("an older deck"));
}

void TestDeckButton::successReportsWhereTheDeckIs_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("tr") << false;
    QTest::newRow("en") << true;
}

void TestDeckButton::successReportsWhereTheDeckIs()
{
    QFETCH(bool, english);
    auto window = makeWindow(english);
    const TextMap texts = m_lang.value(english ? "en" : "tr");
    // 2 + 1 + 3 slide groups, then the closing slide.
    window->calisma_alanina_ekle("🎵 A", "A", "1\n2\n3\n4\n5");
    window->calisma_alanina_ekle("📖 John 3:16", "John 3:16", "For God so loved the world");
    window->calisma_alanina_ekle("🎵 B", "B", "1\n2\n3\n4\n5\n6\n7\n8\n9");
    // Taken before the run and compared after it, to show that preparing a deck leaves the
    // workspace as it was.
    const auto before = titlesAndTexts(window->workspace());

    window->sunumu_hazirla();

    QCOMPARE(m_boxes.boxes.size(), 1);
    const auto box = m_boxes.boxes.first();
    QCOMPARE(box.kind, QStringLiteral("information"));
    QCOMPARE(box.title, texts.value("basarili_baslik"));
    // The location label is the same word in both languages, so the English row expects it too.
    QCOMPARE(box.text, texts.value("basarili_mesaj") + QStringLiteral("\nKonum: ") +
                           QDir::toNativeSeparators(deckPath()));
    // Busy while the box is open, ready once it is closed.
    QCOMPARE(box.buttonText, texts.value("hazirlaniyor"));
    QVERIFY(!box.buttonEnabled);
    QCOMPARE(prepareButton(*window)->text(), texts.value("hazirla_btn"));
    QVERIFY(prepareButton(*window)->isEnabled());

    // 2 + 1 + 3 + 1 = 7, counted by reading the written file back.
    QCOMPARE(slideCount(deckPath()), std::size_t(7));
    QString checkOutput;
    if (m_sideChecks.available(QStringLiteral("tools/pptx-check")))
        QCOMPARE(runPptxCheck(deckPath(), &checkOutput), 0);
    QCOMPARE(titlesAndTexts(window->workspace()), before);
}

// The fault name selects the setup branch in the test. A new name without its own branch would
// only plant an old deck, and the run would then not fail as expected.
void TestDeckButton::failureReportsTheDescriptionAndKeepsTheOldDeck_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("described"); // a word the description must hold

    QTest::newRow("no Desktop folder") << "no-desktop" << "Desktop";
    QTest::newRow("emblem that is no picture") << "bad-hac" << "hac.png";
    QTest::newRow("closing picture that is no picture") << "bad-arkaplan" << "arkaplan.jpg";
    QTest::newRow("text the deck cannot hold") << "control-char" << "U+0001";
    QTest::newRow("output path is a folder") << "folder" << "Pazar_Sunumu.pptx";
}

void TestDeckButton::failureReportsTheDescriptionAndKeepsTheOldDeck()
{
    QFETCH(QString, fault);
    QFETCH(QString, described);
    auto window = makeWindow(false);
    const QString dataDir = window->paths().dataDir;
    window->calisma_alanina_ekle("🎵 A", "A", "line one\nline two");

    const QByteArray oldDeck = "the deck of last week";
    if (fault == "no-desktop") {
        QVERIFY(QDir(home().path() + "/Desktop").removeRecursively());
    } else if (fault == "folder") {
        // A directory takes the place of the deck file, so this row has no old bytes to compare
        // later.
        QVERIFY(QDir().mkpath(deckPath()));
    } else {
        QVERIFY(writeAll(deckPath(), oldDeck));
    }
    // The pictures are spoiled only after the window exists, since its paths give the data folder.
    if (fault == "bad-hac")
        QVERIFY(writeAll(dataDir + "/hac.png", "not a picture at all"));
    if (fault == "bad-arkaplan")
        QVERIFY(writeAll(dataDir + "/arkaplan.jpg", "\xFF\xD8 not a JPEG either"));
    if (fault == "control-char")
        window->calisma_alanina_ekle("🎵 B", "B", QStringLiteral("bell\x01"));

    window->sunumu_hazirla();

    QCOMPARE(m_boxes.boxes.size(), 1);
    const auto box = m_boxes.boxes.first();
    QCOMPARE(box.kind, QStringLiteral("error"));
    QCOMPARE(box.title, QStringLiteral("Hata"));
    QVERIFY2(box.text.contains(described), qPrintable(box.text));
    // The title already says Hata, so the text must go straight to the description.
    QVERIFY(!box.text.startsWith(QStringLiteral("Hata")));
    QCOMPARE(box.buttonText, QStringLiteral("Hazırlanıyor..."));
    QCOMPARE(prepareButton(*window)->text(), QStringLiteral("PPTX Sunumu Hazırla"));
    QVERIFY(prepareButton(*window)->isEnabled());

    // A failed run must not create the missing folder, nor replace the directory standing at the
    // output path.
    if (fault == "no-desktop")
        QVERIFY(!QFileInfo::exists(home().path() + "/Desktop"));
    else if (fault == "folder")
        QVERIFY(QFileInfo(deckPath()).isDir());
    else
        QCOMPARE(readAll(deckPath()), oldDeck);
}

void TestDeckButton::secondRunReplacesTheFirstDeck()
{
    auto window = makeWindow(false);
    window->calisma_alanina_ekle("🎵 A", "A", "one");
    window->sunumu_hazirla();
    QCOMPARE(slideCount(deckPath()), std::size_t(2));

    // The same song is added twice on purpose: two song slides and the closing one make 3, whereas
    // appending to the first deck's 2 slides would give 5.
    window->calisma_alanina_ekle("🎵 A", "A", "one");
    window->sunumu_hazirla();
    QCOMPARE(m_boxes.boxes.size(), 2);
    QCOMPARE(m_boxes.boxes.last().kind, QStringLiteral("information"));
    QCOMPARE(slideCount(deckPath()), std::size_t(3));
    // Hidden files are listed as well, so a leftover dot-file beside the deck would fail the
    // comparison.
    QCOMPARE(QDir(home().path() + "/Desktop").entryList(QDir::Files | QDir::Hidden),
             QStringList{"Pazar_Sunumu.pptx"});
}

QTEST_MAIN(TestDeckButton)
#include "tst_deck_button.moc"
