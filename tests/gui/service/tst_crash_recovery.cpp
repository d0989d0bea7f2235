// The recovery file after a run that was killed or closed normally: the
// child runs the real window and is killed or closed by the test.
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

class TestCrashRecovery final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Crash recovery
    void killedRunIsOfferedBack();
    void normalCloseOffersNothing();
    void answeringNoRemovesTheFile();
    void damagedRecoveryFileIsKeptAside();
    void recoveredServiceKeepsItsFirstTranslation();
    void fullDiskLosesNothingInMemory();

private:
    std::unique_ptr<Harness> m_harness;
};

void TestCrashRecovery::init()
{
    m_harness = std::make_unique<Harness>();
}

void TestCrashRecovery::cleanup()
{
    m_harness.reset();
}

// --- Crash recovery ------------------------------------------------------------

namespace {

// Runs the child on base; it fills the workspace and is killed or closes.
// Returns the number of entries it reported, or -1.
int runChild(const QString& base, const char* mode, int count)
{
    QProcess child;
    child.start(QStringLiteral(KORIVEL_WORKSPACE_CHILD),
                {base, QString::fromLatin1(mode), QString::number(count)});
    if (!child.waitForStarted(30000))
        return -1;
    QByteArray out;
    while (!out.contains('\n') && child.waitForReadyRead(60000))
        out += child.readAllStandardOutput();
    if (!out.startsWith("ready "))
        return -1;
    if (qstrcmp(mode, "kill") == 0) {
        child.kill(); // SIGKILL: no handler, no destructor, nothing runs
        child.waitForFinished(30000);
        if (child.exitStatus() != QProcess::CrashExit)
            return -1;
    } else if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit ||
               child.exitCode() != 0) {
        return -1;
    }
    return out.mid(6).trimmed().toInt();
}

Entries childEntries(int count)
{
    Entries entries;
    for (int i = 0; i < count; ++i)
        entries.push_back(songEntry(QStringLiteral("Başlık %1 \U0001F600").arg(i),
                               QStringLiteral("Söz %1\nİkinci satır").arg(i)));
    // Then Enter in the song field: the first song.
    entries.push_back(songEntry(QStringLiteral("Amin"), QStringLiteral("amin amin")));
    return entries;
}

} // namespace

void TestCrashRecovery::killedRunIsOfferedBack()
{
    QCOMPARE(runChild(m_harness->base(), "kill", 25), 26);
    QVERIFY(QFile::exists(m_harness->recoveryFile()));

    m_harness->boxes.answer = true;
    auto w = m_harness->window();
    QTRY_COMPARE(m_harness->boxes.boxes.size(), 1);
    const auto& box = m_harness->boxes.boxes.first();
    QCOMPARE(box.kind, QStringLiteral("question"));
    QCOMPARE(box.title, lang("kurtarma_baslik"));
    QCOMPARE(box.text, lang("kurtarma_mesaj").arg(26));
    QCOMPARE(m_harness->boxes.buttons, QStringList{"Evet/Hayır"});
    QVERIFY(w->workspace() == childEntries(25));
    // Asked once: nothing more after the answer.
    QTest::qWait(50);
    QCOMPARE(m_harness->boxes.boxes.size(), 1);

    // Closed normally now: the next start offers nothing.
    w->close();
    QVERIFY(!QFile::exists(m_harness->recoveryFile()));
    w.reset();
    auto again = m_harness->window();
    QTest::qWait(50);
    QCOMPARE(m_harness->boxes.boxes.size(), 1);
    QVERIFY(again->workspace().empty());
}

void TestCrashRecovery::normalCloseOffersNothing()
{
    QCOMPARE(runChild(m_harness->base(), "close", 3), 4);
    QVERIFY(!QFile::exists(m_harness->recoveryFile()));
    // Nothing else was written either: the base holds what it held.
    QCOMPARE(
        QDir(m_harness->base()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList{"data", "settings.json"}));
    QCOMPARE(readAll(m_harness->base() + "/settings.json"),
             QByteArray(R"({"show_tutorial": false})"));
    auto w = m_harness->window();
    QTest::qWait(50);
    QVERIFY(m_harness->boxes.boxes.isEmpty());
    QVERIFY(w->workspace().empty());
}

void TestCrashRecovery::answeringNoRemovesTheFile()
{
    QVERIFY(!write_recovery_file(m_harness->recoveryFile(), {songEntry("A", "a")}).failed());
    m_harness->boxes.answer = false;
    auto w = m_harness->window();
    QTRY_COMPARE(m_harness->boxes.boxes.size(), 1);
    QVERIFY(w->workspace().empty());
    QVERIFY(!QFile::exists(m_harness->recoveryFile()));
}

// The first translation is the one a service file never names: a service
// recovered with none goes back to it, whatever a new service would take.
void TestCrashRecovery::recoveredServiceKeepsItsFirstTranslation()
{
    const auto verses = [](const char* book, const char* text) {
        return QJsonDocument(QJsonArray{QJsonObject{
                                 {"kitap", book}, {"bolum", 3}, {"ayet", 16}, {"metin", text}}})
            .toJson();
    };
    QVERIFY(writeAll(m_harness->dataDir() + QStringLiteral("/kutsal_kitap.json"),
                     verses("Yuhanna", "Tanrı dünyayı o kadar sevdi")));
    QVERIFY(writeAll(m_harness->dataDir() + QStringLiteral("/kutsal_kitap_2.json"),
                     verses("John", "For God so loved the world")));
    QVERIFY(
        writeAll(m_harness->settingsFile(), R"({"show_tutorial": false, "translations": "both"})"));
    QVERIFY(!write_recovery_file(m_harness->recoveryFile(), {songEntry("A", "a")}).failed());

    m_harness->boxes.answer = true;
    auto w = m_harness->window();
    QTRY_COMPARE(w->workspace().size(), std::size_t(1));
    QCOMPARE(w->workspaceModel().translations(), QString());
}

void TestCrashRecovery::damagedRecoveryFileIsKeptAside()
{
    const QByteArray cutShort = service_to_json({songEntry("A", "a")}).left(30);
    QVERIFY(writeAll(m_harness->recoveryFile(), cutShort));
    auto w = m_harness->window();
    // Not offered, not deleted: put aside, and the operator told where.
    QTRY_COMPARE(m_harness->boxes.boxes.size(), 1);
    const QDir folder = QFileInfo(m_harness->recoveryFile()).dir();
    const QStringList aside = folder.entryList({QStringLiteral("recovery-unreadable-*.korivel")});
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readAll(folder.filePath(aside.front())), cutShort);
    QCOMPARE(m_harness->boxes.boxes.front().kind, QStringLiteral("warning"));
    QVERIFY2(m_harness->boxes.boxes.front().text.contains(aside.front()),
             qPrintable(m_harness->boxes.boxes.front().text));
    QVERIFY(w->workspace().empty());
    // This run's own recovery file takes the old name again; the kept one stays.
    w->calisma_alanina_ekle(songEntry("B", "b"));
    QTRY_VERIFY(QFile::exists(m_harness->recoveryFile()));
    QCOMPARE(readAll(folder.filePath(aside.front())), cutShort);
}

void TestCrashRecovery::fullDiskLosesNothingInMemory()
{
    // The program's folder on a full disk: no recovery file can be written.
    ScratchTmpfs disk(2 * 1024 * 1024);
    if (!disk.error().isEmpty())
        QSKIP(qPrintable(disk.error()));
    const QString base = disk.path() + QStringLiteral("/korivel");
    QVERIFY(QDir().mkpath(base + QStringLiteral("/data")));
    QVERIFY(writeAll(base + QStringLiteral("/settings.json"), R"({"show_tutorial": false})"));
    ShellContext context{AppPaths::fromBase(base), &m_harness->boxes, [](const QUrl&) {},
                         &m_harness->dialogs, [] { return QDate(2026, 12, 14); }};
    SunumUygulamasi w(context);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    fill(w, {"A"});
    const QByteArray before = readAll(w.recoveryFile());
    QVERIFY(disk.fillLeaving(0));

    Entries expected{songEntry("A", "a")};
    for (int i = 0; i < 200; ++i) {
        const QString title = QStringLiteral("Uzun %1 ").arg(i) + QString(2000, QLatin1Char('x'));
        w.calisma_alanina_ekle(song_label_prefix() + title, title, title);
        expected.push_back(songEntry(title, title));
    }
    rows(w)[0]->setFocus();
    key(w, Qt::Key_Down, Qt::AltModifier);
    std::swap(expected[0], expected[1]);
    QCOMPARE(titles(w).mid(0, 2), (QStringList{expected[0].title, expected[1].title}));
    QVERIFY(w.workspace() == expected);
    QVERIFY(m_harness->boxes.boxes.isEmpty());
    // The last whole recovery file is still there, and no temporary file.
    QCOMPARE(readAll(w.recoveryFile()), before);
    // Beside them the lock that keeps a second Korivel from this file.
    QCOMPARE(QDir(base).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"korivel.lock", "recovery.korivel", "settings.json"}));
}

QTEST_MAIN(TestCrashRecovery)
#include "tst_crash_recovery.moc"
