/*
 * Drives deck_destination() through chosen folders that can and cannot take a file, then saves a
 * deck at the path it returned. init() builds a fresh home with a desktop folder before each run.
 * destination() prepares the chosen folder for its row and compares both the path and fellBack.
 * The last test repeats the question with no desktop folder known.
 */
#include "app/desktop_folder.h"
#include "deck/deck_destination.h"
#include "deck/service_deck.h"

#include "file_faults.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Where the deck goes: the desktop, or the chosen folder while it takes a
// new file; a chosen folder that does not falls back to the desktop.
class TstDeckDestination final : public QObject {
    Q_OBJECT

public:
    enum Chosen { None, Folder, Missing, File, Unwritable, Relative, BrokenLink, LinkToFolder };
    Q_ENUM(Chosen)

private slots:
    void init();
    void destination_data();
    void destination();
    void noDesktopFolderFallsBackToTheSpecifiedPath();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_home;
    DesktopFolder m_desktop;
};

void TstDeckDestination::init()
{
    // Replacing the pointer deletes the previous folder tree, so no row sees files of an earlier
    // one.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_home = m_dir->filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(m_home + QStringLiteral("/Masaüstü")));
    m_desktop = {m_home + QStringLiteral("/Masaüstü"), {}};
}

void TstDeckDestination::destination_data()
{
    QTest::addColumn<Chosen>("chosen");
    QTest::addColumn<bool>("fellBack");
    // Choosing nothing is not a fallback, although the path is the same desktop as in the rows
    // with true.
    QTest::newRow("no folder chosen: the desktop") << None << false;
    QTest::newRow("a writable folder") << Folder << false;
    QTest::newRow("a link to a writable folder") << LinkToFolder << false;
    QTest::newRow("a folder that no longer exists") << Missing << true;
    QTest::newRow("a file, not a folder") << File << true;
    QTest::newRow("a folder that takes no file") << Unwritable << true;
    QTest::newRow("a relative path") << Relative << true;
    QTest::newRow("a broken link") << BrokenLink << true;
}

void TstDeckDestination::destination()
{
    QFETCH(Chosen, chosen);
    QFETCH(bool, fellBack);
    const QString folder = m_dir->filePath(QStringLiteral("sunumlar"));
    QString chosenFolder;
    // Declared outside the switch so that the folder stays unwritable until the function ends,
    // which covers the save below. It is undone before the next init() removes the tree.
    std::unique_ptr<UnwritableFolder> unwritable;
    switch (chosen) {
    case None:
        break;
    case Folder:
    case Unwritable:
        QVERIFY(QDir().mkpath(folder));
        chosenFolder = folder;
        if (chosen == Unwritable) {
            unwritable = std::make_unique<UnwritableFolder>(folder);
            // Without a real effect, for instance as root on a file system without the immutable
            // flag, the row would prove nothing.
            if (!unwritable->holds())
                QSKIP("this process can write into any folder here");
        }
        break;
    case Missing:
        chosenFolder = folder;
        break;
    case File:
        QVERIFY(writeAll(folder, "not a folder"));
        chosenFolder = folder;
        break;
    case Relative:
        chosenFolder = QStringLiteral("sunumlar");
        break;
    case BrokenLink:
    case LinkToFolder:
        // Both rows make the same link; only whether its target exists differs.
        if (chosen == LinkToFolder)
            QVERIFY(QDir().mkpath(folder));
        chosenFolder = m_dir->filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(folder, chosenFolder));
        break;
    }

    const DeckDestination destination = deck_destination(chosenFolder, m_desktop, m_home);
    QCOMPARE(destination.fellBack, fellBack);
    // For a link to a folder the expected path keeps the link's name and is not resolved to the
    // target.
    const QString expected =
        chosen == None || fellBack
            ? deck_output_path(m_desktop, m_home)
            : QDir::toNativeSeparators(chosenFolder + QStringLiteral("/Pazar_Sunumu.pptx"));
    QCOMPARE(destination.path, expected);
    QVERIFY(destination.path.endsWith(QStringLiteral("Pazar_Sunumu.pptx")));

    // The deck is saved where the destination says, or the save says why not.
    write_service_deck({}, m_dir->filePath(QStringLiteral("data")), destination.path);
    QVERIFY(QFileInfo(destination.path).isFile());
    // A refused folder must not be created or filled by the save.
    if (fellBack)
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/Pazar_Sunumu.pptx")));
}

void TstDeckDestination::noDesktopFolderFallsBackToTheSpecifiedPath()
{
    // The desktop path is empty here, so the result has to match deck_output_path() given the home
    // alone.
    const DesktopFolder none{QString(), {m_home + QStringLiteral("/Desktop")}};
    const DeckDestination desktop = deck_destination(QString(), none, m_home);
    QCOMPARE(desktop.path, deck_output_path(m_home));
    QVERIFY(!desktop.fellBack);
    const DeckDestination missing =
        deck_destination(m_dir->filePath(QStringLiteral("yok")), none, m_home);
    // The path is the same as with nothing chosen; only fellBack tells that a choice was passed
    // over.
    QCOMPARE(missing.path, deck_output_path(m_home));
    QVERIFY(missing.fellBack);
}

QTEST_GUILESS_MAIN(TstDeckDestination)
#include "tst_deck_destination.moc"
