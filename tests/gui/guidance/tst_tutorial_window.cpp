/*
 * Opens a TutorialWindow over a shown master window and drives its controls, found by object name,
 * with mouse and key events. The settings file lies in a temporary folder and the link opener just
 * records the URL in m_opened, so the tests neither touch the user's settings nor start a mail
 * program. init() renews folder, master and record for each test, and open() builds the guide from
 * them. What closing does is judged by the guide's destruction and by the bytes of the settings
 * file afterwards.
 */
#include "guidance/tool_tip.h"
#include "guidance/tutorial_window.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// How the test ends the guide.
enum class Ending { OkButton, CloseControl };

// A file that cannot be opened gives a marker text instead of empty bytes, so a missing file and
// an empty one compare as different.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

// Lets Ending serve as a column type in the test table. It has to stand at global scope, ahead of
// the first use in addColumn and QFETCH.
Q_DECLARE_METATYPE(Ending)

class TestTutorialWindow final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void texts_data();
    void texts();
    void windowShape();
    void settingsOnClose_data();
    void settingsOnClose();
    void contactButtonOpensTheSupportLink();
    void textBoxCannotBeChanged();
    void noKeyClosesTheWindow();

private:
    TutorialWindow* open(const QString& lang);
    QString settingsFile() const { return QDir(m_dir->path()).filePath("settings.json"); }

    const LangData m_langData = make_lang_data();
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QWidget> m_master;
    // Filled by the callback that open() passes in. One test object serves all the tests, so
    // init() has to clear it.
    QList<QUrl> m_opened;
};

void TestTutorialWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_master = std::make_unique<QWidget>();
    m_master->resize(800, 600);
    m_master->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_master.get()));
    m_opened.clear();
}

void TestTutorialWindow::cleanup()
{
    // The master goes first and takes a guide still open with it, before the folder of its
    // settings file is removed.
    m_master.reset();
    m_dir.reset();
}

// The master owns the returned guide, but the guide destroys itself on closing; tests that close
// it hold it in a QPointer.
TutorialWindow* TestTutorialWindow::open(const QString& lang)
{
    auto* guide = new TutorialWindow(m_master.get(), m_langData, lang,
                                     {settingsFile(), [this](const QUrl& u) { m_opened << u; }});
    // Just a warning, because QVERIFY returns without a value and so cannot be used in a function
    // that returns a pointer.
    if (!QTest::qWaitForWindowExposed(guide))
        qWarning("guide window not exposed");
    return guide;
}

void TestTutorialWindow::texts_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("tr") << "tr";
    QTest::newRow("en") << "en";
}

void TestTutorialWindow::texts()
{
    QFETCH(QString, lang);
    const TextMap& texts = m_langData.value(lang);
    TutorialWindow* guide = open(lang);

    QCOMPARE(guide->windowTitle(), texts.value("tut_title"));
    QCOMPARE(guide->findChild<QLabel*>("lbl_title")->text(), texts.value("tut_title"));
    QCOMPARE(guide->findChild<QPlainTextEdit*>("textbox")->toPlainText(), texts.value("tut_text"));
    QCOMPARE(guide->findChild<QCheckBox*>("checkbox")->text(), texts.value("tut_dont_show"));
    QCOMPARE(guide->findChild<QPushButton*>("btn_ok")->text(), texts.value("tut_ok"));
    auto* contact = guide->findChild<QPushButton*>("btn_contact");
    QCOMPARE(contact->text(), texts.value("tut_contact"));

    // The tip and the link do not change with the language.
    const auto tips = contact->findChildren<ToolTip*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips.first()->text(), QStringLiteral(SUPPORT_EMAIL));
    QCOMPARE(TutorialWindow::supportLink(),
             QStringLiteral("mailto:" SUPPORT_EMAIL "?subject=Korivel%20Support"));
}

void TestTutorialWindow::windowShape()
{
    TutorialWindow* guide = open("tr");
    QVERIFY(guide->isWindow());
    QVERIFY(guide->isVisible());
    QCOMPARE(guide->parentWidget(), m_master.get());
    // Checked on the native windows as well, since the widget parent alone does not show the
    // window manager which window the guide belongs to.
    QCOMPARE(guide->windowHandle()->transientParent(), m_master->windowHandle());
    QCOMPARE(guide->windowModality(), Qt::ApplicationModal);
    QCOMPARE(guide->size(), QSize(600, 480));
    // Equal limits are what make the size fixed.
    QCOMPARE(guide->minimumSize(), guide->maximumSize());
    QVERIFY(!guide->check_var());
    QVERIFY(!guide->findChild<QCheckBox*>("checkbox")->isChecked());

    // Bottom row, left to right: check box, 20 px, OK, free space, contact at the end.
    auto* box = guide->findChild<QCheckBox*>("checkbox");
    auto* ok = guide->findChild<QPushButton*>("btn_ok");
    auto* contact = guide->findChild<QPushButton*>("btn_contact");
    auto* row = guide->findChild<QFrame*>("bottom_frame");
    // Both positions must be relative to the same parent for this to be the gap between the right
    // edge of the box and the left edge of OK.
    QCOMPARE(ok->x() - (box->x() + box->width()), 20);
    // The button's right edge meets the row's, so the row has no margin there.
    QCOMPARE(contact->x() + contact->width(), row->width());
    QVERIFY(ok->width() >= 120);
    QVERIFY(contact->width() >= 100);
    QCOMPARE(guide->findChild<QPlainTextEdit*>("textbox")->size(), QSize(550, 320));
}

void TestTutorialWindow::settingsOnClose_data()
{
    QTest::addColumn<QByteArray>("before"); // null: no settings file
    QTest::addColumn<bool>("tick");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<QByteArray>("after"); // "<missing>": still no file

    // The uneven spacing and line breaks are deliberate input: a file that was rewritten, even
    // with equal values, would differ from these bytes.
    const QByteArray members = "{\n  \"tema\": \"koyu\",\n  \"show_tutorial\": true, \"n\": [1]\n}";
    const QByteArray none = "<missing>";
    QTest::newRow("no file, ticked, OK")
        << QByteArray() << true << Ending::OkButton << QByteArray(R"({"show_tutorial": false})");
    // OK without a tick must not create a file, not even one holding the default.
    QTest::newRow("no file, unticked, OK") << QByteArray() << false << Ending::OkButton << none;
    QTest::newRow("no file, ticked, close control")
        << QByteArray() << true << Ending::CloseControl << none;
    // One value changes; the other members keep their values and order, including those the guide
    // has no use for. The layout becomes a single line.
    QTest::newRow("members, ticked, OK")
        << members << true << Ending::OkButton
        << QByteArray(R"({"tema": "koyu", "show_tutorial": false, "n": [1]})");
    QTest::newRow("members, unticked, OK") << members << false << Ending::OkButton << members;
    // The tick counts only together with OK, so closing by other means drops it and leaves the
    // file byte for byte as it was.
    QTest::newRow("members, ticked, close control")
        << members << true << Ending::CloseControl << members;
    // Text that cannot be parsed is replaced by a new object with this one member, instead of
    // blocking the choice.
    QTest::newRow("broken file, ticked, OK")
        << QByteArray("{\"show_tutorial\": tru") << true << Ending::OkButton
        << QByteArray(R"({"show_tutorial": false})");
}

void TestTutorialWindow::settingsOnClose()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, tick);
    QFETCH(Ending, ending);
    QFETCH(QByteArray, after);

    // Null and empty differ here: a default QByteArray is null and skips the writing. The inner
    // scope closes the file, so its bytes are on disk before the guide opens.
    if (!before.isNull()) {
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    const QPointer<TutorialWindow> guide = open("tr");
    if (tick) {
        QTest::mouseClick(guide->findChild<QCheckBox*>("checkbox"), Qt::LeftButton);
        // Makes sure the click really reached the box; a missed click would otherwise look like an
        // unticked row.
        QVERIFY(guide->check_var());
    }
    if (ending == Ending::OkButton)
        QTest::mouseClick(guide->findChild<QPushButton*>("btn_ok"), Qt::LeftButton);
    else
        guide->close(); // what the window manager's close control does

    // Deletion may wait for the event loop, hence the retries. The file is read after it, when
    // whatever closing writes has been written.
    QTRY_VERIFY(guide.isNull()); // destroyed, not hidden
    QCOMPARE(readFile(settingsFile()), after);
}

void TestTutorialWindow::contactButtonOpensTheSupportLink()
{
    const QPointer<TutorialWindow> guide = open("en");
    QTest::mouseClick(guide->findChild<QPushButton*>("btn_contact"), Qt::LeftButton);
    QCOMPARE(m_opened.size(), 1);
    // The encoded form shows that the space travels as %20; the decoded query below shows that it
    // reads as a space again.
    QCOMPARE(m_opened.first().toString(QUrl::FullyEncoded),
             QStringLiteral("mailto:" SUPPORT_EMAIL "?subject=Korivel%20Support"));
    QCOMPARE(m_opened.first().scheme(), QStringLiteral("mailto"));
    QCOMPARE(m_opened.first().query(QUrl::FullyDecoded), QStringLiteral("subject=Korivel Support"));

    // The guide stays open; OK still closes it.
    QTest::qWait(50);
    QVERIFY(guide && guide->isVisible());
    QTest::mouseClick(guide->findChild<QPushButton*>("btn_ok"), Qt::LeftButton);
    QTRY_VERIFY(guide.isNull());
}

void TestTutorialWindow::textBoxCannotBeChanged()
{
    TutorialWindow* guide = open("tr");
    auto* box = guide->findChild<QPlainTextEdit*>("textbox");
    const QString before = box->toPlainText();
    box->setFocus();
    // The bytes spell ş, İ and x. The first two have no key code of their own, so the text of the
    // event carries the character and the key stays unknown.
    for (const QChar ch : QString::fromUtf8("\xC5\x9F\xC4\xB0x"))
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), {});
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Delete);
    QVERIFY(box->isReadOnly());
    QCOMPARE(box->toPlainText(), before);
}

void TestTutorialWindow::noKeyClosesTheWindow()
{
    const QPointer<TutorialWindow> guide = open("tr");
    // Sent to the window and not to a widget, so Qt passes each key to whatever has the focus. A
    // default button would answer Return, a focused one Space.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(guide->windowHandle(), key);
    QTest::qWait(50);
    QVERIFY(guide && guide->isVisible());
    // The guide being open shows that OK was not pressed; the empty record shows the same for the
    // contact button.
    QVERIFY(m_opened.isEmpty());
}

QTEST_MAIN(TestTutorialWindow)
#include "tst_tutorial_window.moc"
