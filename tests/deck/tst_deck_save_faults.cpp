/*
 * Saves decks where saving has to fail, then compares the target with the bytes read before the
 * fault and looks for files left beside it. Before each test and each data row init() sets up a
 * fresh temporary folder with two data folders; decks are measured there, outside the scratch
 * disk, so that the free space can be set from real sizes. On a scratch disk the order is fixed:
 * save the old deck, bring about the fault, save again, then check the error and the folder. One
 * test goes through the window instead and reads the error from the box its harness recorded. The
 * last one needs no scratch disk: it kills a writer over and over and judges the target by its
 * bytes.
 */
#include "deck/pptx/presentation.h"
#include "deck/service_deck.h"
#include "support/killed_writer.h"
#include "support/scratch_tmpfs.h"
#include "support/test_files.h"
#include "support/window_harness.h"
#include "support/workspace_values.h"
#include "window/sunum_uygulamasi.h"

#include "package_reader.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

// The deck on a full disk and on a read-only file system, through the deck
// writer and through the prepare button, and under a writer killed in the
// middle of a save: the old deck stays whole and the failure is reported.

namespace {

const QString kDeckName = QStringLiteral("Pazar_Sunumu.pptx");

// The songs share the same six lines and differ only by title: entries(3, "Yeni") gives "Yeni 0",
// "Yeni 1" and "Yeni 2".
std::vector<WorkspaceEntry> entries(int count, const QString& title)
{
    std::vector<WorkspaceEntry> list;
    for (int i = 0; i < count; ++i)
        list.push_back(songEntry(QStringLiteral("%1 %2").arg(title).arg(i),
                        QStringLiteral("Rab çobanımdır\nEksiğim olmaz\nYeşil çayırlarda\n"
                                       "Yatırır beni\nDurgun sulara götürür\nCanımı tazeler")));
    return list;
}

// A PNG of random pixels: it does not compress, so its size is about
// side * side * 3 bytes, in the deck as well.
void putNoisePicture(const QString& dataDir, int side, quint32 seed)
{
    // Three bytes a pixel, with rows padded to a multiple of four bytes, so the division into
    // quint32 below leaves no rest: 200 pixels make 600 bytes, or 150 words. The fixed seed gives
    // the same picture on every run.
    QImage noise(side, side, QImage::Format_RGB888);
    QRandomGenerator random(seed);
    for (int y = 0; y < noise.height(); ++y)
        random.fillRange(reinterpret_cast<quint32*>(noise.scanLine(y)),
                         noise.bytesPerLine() / int(sizeof(quint32)));
    // Quality 0 asks Qt for the strongest PNG compression, and noise stays large even so. A failed
    // QVERIFY would only leave this helper and let the test run on without its picture, hence
    // qFatal.
    if (!noise.save(QDir(dataDir).filePath(QStringLiteral("arkaplan.png")), "PNG", 0))
        qFatal("cannot write the test picture");
}

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

class TestDeckSaveFaults final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void fullDiskKeepsOldDeck_data();
    void fullDiskKeepsOldDeck();
    void readOnlyFileSystemKeepsOldDeck_data();
    void readOnlyFileSystemKeepsOldDeck();
    void runOnFullDiskShowsTheError();
    void killedWriterLeavesWholeDeck();

private:
    // A deck saved outside the scratch disk, to learn its bytes.
    QByteArray deckBytes(const std::vector<WorkspaceEntry>& list, const QString& dataDir);

    // Replaced by init(), which also deletes the folder of the test before.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_oldData;   // a small deck: no picture
    QString m_newData;   // a bigger one: a closing picture that does not compress
};

void TestDeckSaveFaults::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_oldData = m_dir->filePath(QStringLiteral("old-data"));
    m_newData = m_dir->filePath(QStringLiteral("new-data"));
    QVERIFY(QDir().mkpath(m_oldData));
    QVERIFY(QDir().mkpath(m_newData));
}

// Removes the file again, so each measurement starts without an old deck. Holding these bytes
// against a deck saved elsewhere works only as long as the file's name and folder leave no trace
// in them.
QByteArray TestDeckSaveFaults::deckBytes(const std::vector<WorkspaceEntry>& list,
                                         const QString& dataDir)
{
    const QString path = m_dir->filePath(QStringLiteral("measure.pptx"));
    write_service_deck(list, dataDir, path);
    const QByteArray bytes = readAll(path);
    QFile::remove(path);
    return bytes;
}

void TestDeckSaveFaults::fullDiskKeepsOldDeck_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");   // in the description

    QTest::newRow("no byte left") << "full" << systemText(ENOSPC);
    QTest::newRow("fits only without the old deck") << "fits-without-old" << systemText(ENOSPC);
    // This row fills the disk to the last byte as well, since the space left is 0 here too; what
    // sets it apart is that the inodes are then used up. The system reports that as ENOSPC like a
    // lack of bytes.
    QTest::newRow("no file can be made") << "no-inodes" << systemText(ENOSPC);
}

void TestDeckSaveFaults::fullDiskKeepsOldDeck()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);

    // The old deck carries a picture too, so that deleting it first would
    // make room for the new one.
    putNoisePicture(m_oldData, 160, 1);
    putNoisePicture(m_newData, 200, 2);
    const auto oldEntries = entries(1, QStringLiteral("Eski"));
    const auto newEntries = entries(3, QStringLiteral("Yeni"));
    const qint64 newSize = deckBytes(newEntries, m_newData).size();

    ScratchTmpfs disk(1024 * 1024, 16);
    if (!disk.error().isEmpty())
        QSKIP(qPrintable(disk.error()));
    const QString path = QDir(disk.workFolder()).filePath(kDeckName);
    write_service_deck(oldEntries, m_oldData, path);
    const QByteArray old = readAll(path);
    QVERIFY(newSize > old.size());

    // With an old deck of 80000 bytes and a new one of 125000, 85000 stay free: too few beside the
    // old deck, but 165000 if it were deleted. A writer that deletes first would succeed in this
    // row, and QFAIL below would catch it.
    const qint64 leave = fault == QLatin1String("fits-without-old") ? newSize - old.size() / 2 : 0;
    QVERIFY(disk.fillLeaving(leave));
    QVERIFY(disk.freeBytes() < newSize);
    // Checks the space really left, not the amount asked for: without the old deck the new one
    // must fit with more than 8192 bytes over, or the row would not test what it is named for.
    if (leave > 0)
        QVERIFY(disk.freeBytes() + old.size() > newSize + 8192);
    if (fault == QLatin1String("no-inodes"))
        QVERIFY(disk.useUpInodes());

    // Only pptx::Error counts as a report; another exception is not caught here. QFAIL returns at
    // once, so a save that claims success never reaches the checks below.
    try {
        write_service_deck(newEntries, m_newData, path);
        QFAIL("the save on a full disk reported success");
    } catch (const pptx::Error& e) {
        QVERIFY2(e.description().contains(kDeckName), qPrintable(e.description()));
        QVERIFY2(e.description().contains(reason), qPrintable(e.description()));
    }

    // Byte for byte, so a deck rewritten with equal content but other bytes would fail too. A
    // temporary file left by the failed save would show up as a stray entry.
    QCOMPARE(readAll(path), old);
    QCOMPARE(disk.strayEntries({kDeckName}), QStringList());
}

void TestDeckSaveFaults::readOnlyFileSystemKeepsOldDeck_data()
{
    QTest::addColumn<bool>("deckExists");
    QTest::newRow("old deck") << true;
    QTest::newRow("no deck yet") << false;
}

void TestDeckSaveFaults::readOnlyFileSystemKeepsOldDeck()
{
    QFETCH(bool, deckExists);

    // No picture is put into m_oldData in this test, so both decks are small and the remount is
    // the only fault.
    ScratchTmpfs disk(1024 * 1024);
    if (!disk.error().isEmpty())
        QSKIP(qPrintable(disk.error()));
    const QString path = QDir(disk.workFolder()).filePath(kDeckName);
    if (deckExists)
        write_service_deck(entries(1, QStringLiteral("Eski")), m_oldData, path);
    // Read before the fault; without an old deck the value is not used again.
    const QByteArray old = readAll(path);
    QVERIFY(disk.remountReadOnly());

    try {
        write_service_deck(entries(3, QStringLiteral("Yeni")), m_oldData, path);
        QFAIL("the save on a read-only file system reported success");
    } catch (const pptx::Error& e) {
        QVERIFY2(e.description().contains(kDeckName), qPrintable(e.description()));
        // The C library may write the reason with a capital, as in "Read-only file system", so
        // case is ignored.
        QVERIFY2(e.description().contains(QLatin1String("read-only"), Qt::CaseInsensitive),
                 qPrintable(e.description()));
    }

    if (deckExists) {
        QCOMPARE(readAll(path), old);
        QCOMPARE(disk.strayEntries({kDeckName}), QStringList());
    } else {
        // With no name allowed, even an empty file under the deck's own name counts as stray.
        QCOMPARE(disk.strayEntries({}), QStringList());
    }
}

void TestDeckSaveFaults::runOnFullDiskShowsTheError()
{
    // The home folder is the scratch disk, so the run saves to its Desktop.
    ScratchTmpfs disk(512 * 1024);
    if (!disk.error().isEmpty())
        QSKIP(qPrintable(disk.error()));
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(disk.path()));
    // The checks below return early when they fail, so a guard puts HOME back. It is declared
    // after the disk and before the window, so HOME is restored once the window is gone and while
    // the disk still exists.
    const auto restoreHome = qScopeGuard([&] { qputenv("HOME", oldHome); });

    WindowHarness harness;
    const auto window = harness.makeWindow();
    window->calisma_alanina_ekle(QStringLiteral("🎵 A"), QStringLiteral("A"),
                                 QStringLiteral("bir\niki\nüç\ndört\nbeş"));

    const QString path = QDir(disk.workFolder()).filePath(kDeckName);
    // Not a real deck: the bytes are only compared, never opened as one.
    const QByteArray old = "the deck of last week";
    QVERIFY(writeAll(path, old));
    // Comes after the window is made and the old deck written, so that only the run itself meets
    // the full disk.
    QVERIFY(disk.fillLeaving(0));

    window->sunumu_hazirla();

    // Exactly one box, so no message of success may follow the error. Nothing waits here: the run
    // has to be over when sunumu_hazirla() returns.
    QCOMPARE(harness.boxes.boxes.size(), 1);
    QCOMPARE(harness.boxes.boxes.first().kind, QStringLiteral("error"));
    QCOMPARE(harness.boxes.boxes.first().title, QStringLiteral("Hata"));
    const QString text = harness.boxes.boxes.first().text;
    // In the window's language: Turkish words, not the system's English.
    QVERIFY2(text.contains(kDeckName) && text.contains(QStringLiteral("diskte yer kalmadı")) &&
                 !text.contains(systemText(ENOSPC)),
             qPrintable(text));
    auto* button = window->findChild<QPushButton*>(QStringLiteral("btn_hazirla"));
    // After a failure the user must be able to try again.
    QVERIFY(button->isEnabled());
    QCOMPARE(readAll(path), old);
    QCOMPARE(disk.strayEntries({kDeckName}), QStringList());
}

void TestDeckSaveFaults::killedWriterLeavesWholeDeck()
{
    // About 150 slides and a closing picture of some megabytes, so that a
    // save lasts long enough to be cut by a kill.
    putNoisePicture(m_newData, 1100, 3);
    const QList<std::vector<WorkspaceEntry>> versions{entries(50, QStringLiteral("Bir")),
                                                 entries(50, QStringLiteral("İki"))};
    QList<QByteArray> decks;
    for (const auto& version : versions)
        decks << deckBytes(version, m_newData);
    // The kills are judged by bytes. Equal versions could not be told apart, and a deck whose
    // bytes changed from save to save would look broken while it is whole.
    QVERIFY(decks[0] != decks[1]);
    QCOMPARE(deckBytes(versions[0], m_newData), decks[0]);   // the same deck, the same bytes

    const QString folder = m_dir->filePath(QStringLiteral("Desktop"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(kDeckName);
    QElapsedTimer timer;
    timer.start();
    // Does two jobs: it puts a whole deck in place before the first kill, and it measures how long
    // a save takes on this machine. The added 1 keeps the period above zero even if the timer
    // shows 0 ms.
    write_service_deck(versions[0], m_newData, path);
    const int periodMs = int(timer.elapsed()) + 1;

    // The callback's number picks from versions, and decks holds the expected bytes in the same
    // order; the two lists must stay in step.
    const KillFigures figures = killWriterRepeatedly(
        folder, kDeckName,
        [&](int version) { write_service_deck(versions[version], m_newData, path); }, decks, 24,
        periodMs);

    qInfo("deck: %d rounds, %d kills landed mid-write (a file of the folder open), "
          "%d left a file beside the target, target whole after %d; one build and save took "
          "~%d ms, %lld bytes",
          figures.rounds, figures.killedMidWrite, figures.leftBehind, figures.wholeAfterKill,
          periodMs, qint64(decks[0].size()));
    // Only logged, not failed: a killed process cannot tidy up after itself, and the promise is
    // about the target alone.
    for (const QString& left : figures.leftovers)
        qInfo("left behind by a kill: %s", qPrintable(left));
    QVERIFY2(figures.problems.isEmpty(), qPrintable(figures.problems.join(u'\n')));
    QCOMPARE(figures.wholeAfterKill, figures.rounds);
    // If every kill fell before or after the writing, the checks above would pass without having
    // tested anything.
    QVERIFY2(figures.killedMidWrite > 0, "no kill landed in the middle of a write");
    PackageReader package(path);
    QVERIFY(package.isOpen());
}

QTEST_MAIN(TestDeckSaveFaults)
#include "tst_deck_save_faults.moc"
