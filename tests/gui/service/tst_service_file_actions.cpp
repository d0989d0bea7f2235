// Service files saved and opened through the (recorded) file dialogs, the
// errors they give, and the header buttons that do it.
#include "deck_reader.h"
#include "guidance/tool_tip.h"
#include "search/result_button.h"
#include "session/recovery_file.h"
#include "session/service_file.h"
#include "support/recording_file_dialogs.h"
#include "support/recording_message_boxes.h"
#include "support/scratch_tmpfs.h"
#include "support/song_files.h"
#include "support/test_files.h"
#include "support/four_songs_window.h"
#include "support/workspace_values.h"
#include "widgets/scroll_list.h"
#include "window/sunum_uygulamasi.h"
#include "workspace/calisma_ogesi.h"
#include "workspace/workspace_list.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamWriter>

#include <sys/stat.h>


using Harness = FourSongsHarness;

// Saves, opens and refuses service files through the real window: a test queues a path as the next
// file dialog answer, presses Ctrl+S or Ctrl+O or clicks a header button, then checks the dialogs
// and message boxes the harness recorded. Answers must be queued before the key or click, because
// the dialog is over when that call returns. Functions ending in _data supply the rows for the
// test of the same name. The last two tests look at the header row itself: which buttons fit,
// where they sit and what their tips say.
class TestServiceFileActions final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Service files
    void saveAndOpenRoundTrip_data();
    void saveAndOpenRoundTrip();
    void dialogsStartInTheLastFolder();
    void openAsksBeforeReplacing();
    void badFilesGiveAnErrorBox_data();
    void badFilesGiveAnErrorBox();
    void failedSaveNamesTheFile();
    void headerButtonsAndTheirTips();
    void headerKeepsItsOwnWidgetsWhole_data();
    void headerKeepsItsOwnWidgetsWhole();

private:
    // Made anew by init() and dropped by cleanup(). The windows are locals of the tests, so they
    // are destroyed before the harness that serves them.
    std::unique_ptr<Harness> m_harness;
};

void TestServiceFileActions::init()
{
    // Qt Test calls this before each data row as well as each plain test, so box and dialog counts
    // start from nothing and a check such as size() == 1 holds for every row.
    m_harness = std::make_unique<Harness>();
}

void TestServiceFileActions::cleanup()
{
    m_harness.reset();
}

// --- Service files -------------------------------------------------------------

void TestServiceFileActions::saveAndOpenRoundTrip_data()
{
    QTest::addColumn<Entries>("entries");
    // The line break, the apostrophe and the Turkish letters must all come back unchanged, in
    // titles as well as in texts.
    QTest::newRow("Turkish") << Entries{
        songEntry(QStringLiteral("Işık Sensin"), QStringLiteral("Karanlıkta ışık\nİsa Rab'dir")),
        verseEntry(QStringLiteral("Yuhanna 3:16"), QStringLiteral("Çünkü Tanrı dünyayı öyle sevdi ki"))};
    // These characters lie outside the basic plane: two UTF-16 units each in a QString, four bytes
    // each in UTF-8.
    QTest::newRow("emoji") << Entries{songEntry(QStringLiteral("\U0001F600 Sevinç \U0001F64F"),
                                           QStringLiteral("\U0001F3B6\n\U0001F54A"))};
    // An empty text, and a verse with neither title nor text, are valid entries: they must be
    // saved and read back, not dropped or refused.
    QTest::newRow("empty text") << Entries{songEntry(QStringLiteral("Boş"), {}), verseEntry({}, {})};
    // Odd numbers become songs and even ones verses, from "Mezmur 0:1" to "İlahi 999", so a
    // swapped order or a mixed-up kind shows in the comparison.
    Entries many;
    for (int i = 0; i < 1000; ++i)
        many.push_back(
            i % 2 ? songEntry(QStringLiteral("İlahi %1").arg(i), QStringLiteral("söz %1").arg(i))
                  : verseEntry(QStringLiteral("Mezmur %1:1").arg(i), QStringLiteral("ayet")));
    QTest::newRow("1,000 entries") << many;
}

// The first window saves and is destroyed at the end of the inner scope, so the second one can get
// the entries only from the file.
void TestServiceFileActions::saveAndOpenRoundTrip()
{
    QFETCH(Entries, entries);
    const QString path = m_harness->home() + QStringLiteral("/Pazar.korivel");
    {
        auto w = m_harness->window();
        for (const WorkspaceEntry& e : entries)
            w->calisma_alanina_ekle(e.label, e.title, e.text);
        m_harness->dialogs.answers << path;
        key(*w, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_harness->dialogs.dialogs.size(), 1);
        QVERIFY2(m_harness->boxes.boxes.isEmpty(),
                 qPrintable(m_harness->boxes.boxes.value(0).text));
        // A normal close removes the recovery file. Were it left behind, the second window could
        // offer the old entries back, and the check for no boxes would fail.
        w->close();
    }
    auto w = m_harness->window();
    m_harness->dialogs.answers << path;
    key(*w, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(m_harness->boxes.boxes.isEmpty()); // an empty workspace is not asked about
    // The workspace is complete as soon as the key press returns, although its rows are not.
    QVERIFY(w->workspace() == entries);
    // The rows past the first screen are built from the event loop.
    QTRY_COMPARE(int(rows(*w).size()), int(entries.size()));
    // Compared again because the event loop has run since: building the remaining rows must not
    // change the entries.
    QVERIFY(w->workspace() == entries);
    // The rows show the labels as the search panels make them.
    if (!entries.empty())
        QCOMPARE(rows(*w).last()->findChild<QLabel*>()->text(), entries.back().label);
}

void TestServiceFileActions::dialogsStartInTheLastFolder()
{
    auto w = m_harness->window();
    fill(*w, {"A"});
    const QString elsewhere = m_harness->home() + QStringLiteral("/Servisler");
    QVERIFY(QDir().mkpath(elsewhere));

    // Answers are used in order: the empty string cancels the first save, the path completes the
    // second. None is queued for the open dialog, of which only the starting folder is checked.
    m_harness->dialogs.answers << QString() << elsewhere + QStringLiteral("/a.korivel");
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btn_servis_kaydet")),
                      Qt::LeftButton); // cancelled
    key(*w, Qt::Key_S, Qt::ControlModifier);
    // A new day must make no difference to the open dialog: it is expected to start in the bare
    // folder, with no dated file name.
    m_harness->today = QDate(2026, 12, 20);
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btn_servis_ac")), Qt::LeftButton);

    const auto& d = m_harness->dialogs.dialogs;
    QCOMPARE(d.size(), 3);
    QCOMPARE(d[0].kind, QStringLiteral("save"));
    QCOMPARE(d[0].start, m_harness->home() + QStringLiteral("/2026-12-20.korivel"));
    QCOMPARE(d[0].title, lang("servis_kaydet_baslik"));
    QCOMPARE(d[0].filter, lang("servis_filtre"));
    // Still the home folder: a cancelled dialog does not count as the last folder used.
    QCOMPARE(d[1].start, m_harness->home() + QStringLiteral("/2026-12-20.korivel"));
    QCOMPARE(d[2].kind, QStringLiteral("open"));
    // The completed save moved the starting folder, and opening shares it with saving.
    QCOMPARE(d[2].start, elsewhere);
    QVERIFY(QFile::exists(elsewhere + QStringLiteral("/a.korivel")));
    QVERIFY(!QFile::exists(m_harness->home() + QStringLiteral("/2026-12-20.korivel")));
}

void TestServiceFileActions::openAsksBeforeReplacing()
{
    const QString path = m_harness->home() + QStringLiteral("/s.korivel");
    QVERIFY(!write_service_file(path, {songEntry("Yeni", "yeni")}).failed());
    auto w = m_harness->window();
    fill(*w, {"A", "B"});

    m_harness->dialogs.answers << path;
    m_harness->boxes.answer = false;
    key(*w, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(m_harness->boxes.boxes.size(), 1);
    QCOMPARE(m_harness->boxes.boxes[0].kind, QStringLiteral("question"));
    // The 2 counts the entries about to be lost, A and B, not the single entry in the file.
    QCOMPARE(m_harness->boxes.boxes[0].text, lang("servis_degistir_mesaj").arg(2));
    QCOMPARE(titles(*w), (QStringList{"A", "B"}));

    m_harness->dialogs.answers << path;
    m_harness->boxes.answer = true;
    key(*w, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(titles(*w), QStringList{"Yeni"});
    // The recovery file has the service file format, so the same reader takes it. It already holds
    // the opened entries here, with no wait in between.
    QVERIFY(read_service_file(w->recoveryFile()).entries == w->workspace());
}

// "bytes" is the file's content. "special" names a case that bytes alone cannot set up and leaves
// "bytes" unused. "reason" is the end of the expected box text, after the path.
void TestServiceFileActions::badFilesGiveAnErrorBox_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("special");
    QTest::addColumn<QString>("reason");

    // Wraps an entries array in an otherwise valid file, so that a row is wrong in one place only
    // and its message can come from nothing else.
    const auto service = [](const QByteArray& entries, int version = 1) {
        return R"({"format": "korivel-service", "version": )" + QByteArray::number(version) +
               R"(, "entries": )" + entries + "}";
    };
    // The operator's words first, the exact reason on the line after.
    const QString notOurs = lang("servis_hata_bicim") + '\n';
    QTest::newRow("not JSON") << QByteArray("Pazar servisi") << ""
                              << notOurs + lang("servis_hata_json").arg(1);
    QTest::newRow("JSON of another shape") << QByteArray("[]") << "" << lang("servis_hata_bicim");
    QTest::newRow("another format name")
        << QByteArray(R"({"format": "other", "version": 1, "entries": []})") << ""
        << lang("servis_hata_bicim");
    // Version 1 gets as far as its entries in the rows below; 3 is refused even with an empty
    // list.
    QTest::newRow("newer version") << service("[]", 3) << ""
                                   << lang("servis_ozet_yeni") + '\n' +
                                          lang("servis_hata_surum").arg(3).arg(2);
    QTest::newRow("member missing")
        << service(R"([{"kind": "song", "title": "A"}])") << ""
        << lang("servis_ozet_bozuk_oge").arg(1) + '\n' + lang("servis_hata_oge").arg(1).arg("text");
    // Entries are counted from 1, so the bad one is number 2. The first passes, empty text
    // included.
    QTest::newRow("member of the wrong type")
        << service(
               R"([{"kind": "song", "title": "A", "text": ""}, {"kind": "verse", "title": [], "text": ""}])")
        << "" << lang("servis_ozet_bozuk_oge").arg(2) + '\n' +
                     lang("servis_hata_oge").arg(2).arg("title");
    QTest::newRow("control character")
        << service(R"([{"kind": "song", "title": "A", "text": "x\u001by"}])") << ""
        << lang("servis_ozet_bozuk_oge").arg(1) + '\n' +
               lang("servis_hata_karakter").arg(1).arg("text").arg("U+001B");
    // 1e400 is well-formed JSON, but a double ends near 1.8e308.
    QTest::newRow("version beyond a double")
        << QByteArray(R"({"format": "korivel-service", "version": 1e400, "entries": []})") << ""
        << lang("servis_hata_bicim");
    // "x" is no member an entry needs, yet a number out of range there still refuses the whole
    // file.
    QTest::newRow("entry member beyond a double")
        << service(R"([{"kind": "song", "title": "A", "text": "a", "x": -1e400}])") << ""
        << lang("servis_hata_bicim");
    // The length 6 is needed: without it QByteArray would stop at the first zero byte and keep
    // three bytes.
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE{\0}\0", 6) << ""
                            << notOurs + lang("servis_hata_utf16");
    QTest::newRow("100 MB") << QByteArray() << "huge"
                            << lang("servis_ozet_buyuk") + '\n' + lang("servis_hata_buyuk").arg(16);
    // One-letter titles and texts keep the file small, so the count is refused and not the size.
    QTest::newRow("50,000 entries")
        << QByteArray() << "many"
        << lang("servis_ozet_cok_oge") + '\n' + lang("servis_hata_cok_oge").arg(50000).arg(5000);
    QTest::newRow("FIFO") << QByteArray() << "fifo"
                          << notOurs +
                                 lang("servis_hata_neden").arg(lang("dosya_hata_dosya_degil"));
    QTest::newRow("folder") << QByteArray() << "folder"
                            << notOurs +
                                   lang("servis_hata_neden").arg(lang("dosya_hata_dosya_degil"));
    // "missing" matches no branch in the test, so nothing is created at the path.
    QTest::newRow("gone before it was read")
        << QByteArray() << "missing"
        << lang("servis_ozet_bulunamadi") + '\n' +
               lang("servis_hata_neden").arg(lang("dosya_hata_yok"));
}

void TestServiceFileActions::badFilesGiveAnErrorBox()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, special);
    QFETCH(QString, reason);

    const QString path = m_harness->home() + QStringLiteral("/bozuk.korivel");
    if (special == QLatin1String("huge")) {
        QFile file(path);
        // resize() gives the file its length without 100 MB having to be built in memory.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(100ll * 1024 * 1024));
    } else if (special == QLatin1String("many")) {
        Entries many(50000, songEntry("A", "a"));
        QVERIFY(writeAll(path, service_to_json(many)));
    } else if (special == QLatin1String("fifo")) {
        // Opening a FIFO for reading normally waits for a writer, and there is none. A reader that
        // opened the path without checking its type would hang here instead of failing.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else if (special == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (special.isEmpty()) {
        QVERIFY(writeAll(path, bytes));
    }

    auto w = m_harness->window();
    fill(*w, {"A"});
    // Taken after fill(), so it holds A. A refused open must leave these bytes exactly as they
    // are.
    const QByteArray recovered = readAll(w->recoveryFile());
    m_harness->dialogs.answers << path;
    key(*w, Qt::Key_O, Qt::ControlModifier);

    // The workspace is not empty, yet the error is the only box: the file is read and refused
    // before any question about replacing A.
    QCOMPARE(m_harness->boxes.boxes.size(), 1);
    const auto& box = m_harness->boxes.boxes.first();
    QCOMPARE(box.kind, QStringLiteral("error"));
    QCOMPARE(box.title, lang("hata_baslik"));
    QCOMPARE(box.text, lang("servis_acilamadi") + '\n' + path + "\n\n" + reason);
    QCOMPARE(titles(*w), QStringList{"A"});
    QCOMPARE(readAll(w->recoveryFile()), recovered);
}

void TestServiceFileActions::failedSaveNamesTheFile()
{
    auto w = m_harness->window();
    fill(*w, {"A"});
    const QString old = m_harness->home() + QStringLiteral("/eski.korivel");
    QVERIFY(!write_service_file(old, {songEntry("Eski", "eski")}).failed());
    const QByteArray oldBytes = readAll(old);

    // A folder that takes no new file (for root too: its file system is
    // read-only would need a mount; a missing folder fails for everyone).
    const QString nowhere = m_harness->home() + QStringLiteral("/yok/yeni.korivel");
    // The folder "yok" is never created, and saving does not create it either.
    m_harness->dialogs.answers << nowhere;
    key(*w, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_harness->boxes.boxes.size(), 1);
    QCOMPARE(m_harness->boxes.boxes[0].text,
             lang("servis_kaydedilemedi") + '\n' + nowhere + "\n\n" +
                 lang("servis_ozet_klasor_yok") + '\n' +
                 lang("servis_hata_neden").arg(lang("dosya_hata_yok")));

    // A text no service file may hold: refused before the old file is touched.
    w->calisma_alanina_ekle(verse_label_prefix() + "B", "B", QStringLiteral("a\x02"));
    m_harness->dialogs.answers << old;
    key(*w, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_harness->boxes.boxes.size(), 2);
    // The position counts from 1 in the workspace: A is first, so B is entry 2.
    QCOMPARE(m_harness->boxes.boxes[1].text,
             lang("servis_kaydedilemedi") + '\n' + old + "\n\n" +
                 lang("servis_ozet_karakter").arg(2) + '\n' +
                 lang("servis_hata_karakter").arg(2).arg("text").arg("U+0002"));
    QCOMPARE(readAll(old), oldBytes);
    // The refused save also leaves the workspace alone, including the entry that caused it.
    QCOMPARE(titles(*w), (QStringList{"A", "B"}));

    // A workspace that would make a file Open refuses: refused with the
    // bound, and the old file is whole.
    std::vector<WorkspaceEntry> large;
    // 90 texts of 190,000 one-byte characters make 17,100,000 bytes, just over 16 MB (16,777,216),
    // while 90 entries are far below the 5,000 allowed.
    for (int i = 0; i < 90; ++i)
        large.push_back(textEntry(QStringLiteral("Metin %1").arg(i), QString(190000, 'x')));
    // Replaces B as well, whose control character would otherwise still be a reason to refuse the
    // save.
    w->workspaceModel().replaceAll(std::move(large));
    m_harness->dialogs.answers << old;
    key(*w, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_harness->boxes.boxes.size(), 3);
    QCOMPARE(m_harness->boxes.boxes[2].text,
             lang("servis_kaydedilemedi") + '\n' + old + "\n\n" +
                 lang("servis_ozet_kayit_buyuk") + '\n' + lang("servis_hata_kayit_buyuk").arg(16));
    QCOMPARE(readAll(old), oldBytes);
}

// The second column says how many of the four small buttons are visible at that window width.
void TestServiceFileActions::headerKeepsItsOwnWidgetsWhole_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("smallButtonsShown");
    QTest::newRow("starting width") << 1200 << 3;
    QTest::newRow("wide") << 1600 << 4;
    QTest::newRow("least width") << 1000 << 0;
}

void TestServiceFileActions::headerKeepsItsOwnWidgetsWhole()
{
    QFETCH(int, windowWidth);
    QFETCH(int, smallButtonsShown);
    auto w = m_harness->window();
    w->resize(windowWidth, 750);
    auto* header = w->findChild<QWidget*>(QStringLiteral("sag_ust_frame"));
    auto* heading = w->findChild<QLabel*>(QStringLiteral("lbl_calisma"));
    auto* help = w->findChild<QPushButton*>(QStringLiteral("btn_help"));
    auto* toggle = w->findChild<QWidget*>(QStringLiteral("lang_switch"));
    // Resizing and layout finish in the event loop, so both widths are waited for before anything
    // is measured.
    QTRY_COMPARE(w->width(), windowWidth);
    QTRY_VERIFY(header->width() > 0);

    // The heading, "?" and the switch keep their sizes, however many small
    // buttons the rest of the row holds; those left out are the leftmost.
    QVERIFY(heading->width() >= heading->sizeHint().width());
    QCOMPARE(help->width(), 30);
    QCOMPARE(toggle->width(), toggle->sizeHint().width());
    // QRect::right() is x + width - 1, so the last pixel of the header is width() - 1.
    QCOMPARE(toggle->geometry().right(), header->width() - 1);
    // The same rule gives the gap: with "?" at x = 100 and 30 wide, right() is 129, and a switch
    // at 135 leaves 135 - 129 - 1 = 5 pixels.
    QCOMPARE(toggle->x() - help->geometry().right() - 1, 5);
    QStringList shown;
    for (const char* name : {"btn_metin_ekle", "btn_servis_kaydet", "btn_servis_ac", "btn_onizleme"}) {
        auto* button = w->findChild<QPushButton*>(QString::fromLatin1(name));
        if (!button->isVisible())
            continue;
        shown << QString::fromLatin1(name);
        // Mapped to the header because geometry() is relative to a button's own parent, which need
        // not be the header.
        const QRect box(button->mapTo(header, QPoint(0, 0)), button->size());
        QVERIFY(box.left() > heading->geometry().right());
        QVERIFY(box.right() < help->x());
    }
    const QStringList all{"btn_metin_ekle", "btn_servis_kaydet", "btn_servis_ac", "btn_onizleme"};
    // The names run from left to right, so with 3 shown mid(1) leaves out "btn_metin_ekle", and
    // with 0 shown mid(4) is empty.
    QCOMPARE(shown, all.mid(all.size() - smallButtonsShown));
}

void TestServiceFileActions::headerButtonsAndTheirTips()
{
    auto w = m_harness->window();
    auto* save = w->findChild<QPushButton*>(QStringLiteral("btn_servis_kaydet"));
    auto* open = w->findChild<QPushButton*>(QStringLiteral("btn_servis_ac"));
    auto* help = w->findChild<QPushButton*>(QStringLiteral("btn_help"));
    QTRY_VERIFY(save->isVisible() && open->isVisible());
    // Left of "?", a little narrower, 3 pixels apart.
    const QWidget* header = help->parentWidget();
    const QRect saveBox(save->mapTo(header, QPoint(0, 0)), save->size());
    const QRect openBox(open->mapTo(header, QPoint(0, 0)), open->size());
    QCOMPARE(save->width(), 24);
    QCOMPARE(openBox.x() - saveBox.right() - 1, 3);
    // Other small buttons may come between them and "?".
    QVERIFY(help->x() - openBox.right() - 1 >= 5);
    QCOMPARE(saveBox.y(), help->y());
    QCOMPARE(save->height(), help->height());

    // The order matters: the window starts in Turkish, one click on the switch turns it to
    // English, and the hover check after the loop relies on English.
    for (const QString& language : {QStringLiteral("tr"), QStringLiteral("en")}) {
        if (language == QLatin1String("en"))
            QTest::mouseClick(w->findChild<QAbstractButton*>(QStringLiteral("lang_switch")),
                              Qt::LeftButton);
        const QList<std::pair<QPushButton*, QString>> tips{{save, "servis_kaydet_ipucu"},
                                                           {open, "servis_ac_ipucu"}};
        for (const auto& [button, textKey] : tips) {
            const QList<ToolTip*> found = button->findChildren<ToolTip*>();
            // Still exactly one after the switch: a change of language must not leave a second tip
            // on the button.
            QCOMPARE(found.size(), 1);
            QCOMPARE(found.first()->text(), lang(textKey, language));
        }
    }
    // The tip opens on hover, in the current language.
    QTest::mouseMove(w->windowHandle(), QPoint(2, 2));
    // The pointer was put in the corner first, so this move enters the button. The position is in
    // window coordinates, since the event goes to the window handle.
    QTest::mouseMove(w->windowHandle(), in(*w, open, open->rect().center()));
    auto* tip = open->findChild<ToolTip*>();
    // There is no tip window until the hover has taken effect, so it must be waited for before its
    // label is read.
    QTRY_VERIFY(tip->tipwindow());
    QCOMPARE(tip->tipwindow()->findChild<QLabel*>()->text(), lang("servis_ac_ipucu", "en"));
}

QTEST_MAIN(TestServiceFileActions)
#include "tst_service_file_actions.moc"
