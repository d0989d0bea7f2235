// Where the deck goes: ~/Desktop, else the desktop folder that the XDG user
// folders file names, else none (and what was looked for).
#include "app/desktop_folder.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Covers the search at two levels: the parsing of the file's text and the choice of its path are
// tested with plain values, the whole search with real folders in a temporary directory. Each
// _data() slot supplies the rows for the slot of the same name, which runs once per row.
class TestDesktopFolder final : public QObject {
    Q_OBJECT

private slots:
    void readsTheDesktopLine_data();
    void readsTheDesktopLine();
    void userDirsFileFollowsXdgConfigHome_data();
    void userDirsFileFollowsXdgConfigHome();
    void findsTheFolderTheOperatorHas_data();
    void findsTheFolderTheOperatorHas();
    void oversizedUserDirsFileNamesNothing();
};

void TestDesktopFolder::readsTheDesktopLine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("named"); // "-": nothing

    // C3 BC is the UTF-8 form of "ü"; the input is given as bytes because that is what the file
    // holds.
    QTest::newRow("Turkish desktop")
        << QByteArray("XDG_DESKTOP_DIR=\"$HOME/Masa\xC3\xBCst\xC3\xBC\"\n")
        << QStringLiteral("/home/ayse/Masaüstü");
    // Comments and the lines of other folders must not disturb the one that counts.
    QTest::newRow("as xdg-user-dirs writes it")
        << QByteArray("# This file is written by xdg-user-dirs-update\n"
                      "# If you want to change or add directories, just edit the line\n"
                      "XDG_DOWNLOAD_DIR=\"$HOME/\xC4\xB0ndirilenler\"\n"
                      "XDG_DESKTOP_DIR=\"$HOME/Masa\xC3\xBCst\xC3\xBC\"\n"
                      "XDG_MUSIC_DIR=\"$HOME/M\xC3\xBCzik\"\n")
        << QStringLiteral("/home/ayse/Masaüstü");
    // Needs neither the home folder nor a line end after the value.
    QTest::newRow("absolute path")
        << QByteArray("XDG_DESKTOP_DIR=\"/srv/sunum\"") << QStringLiteral("/srv/sunum");
    // The slash left after replacing $HOME is dropped, so this and the next row give the same
    // path.
    QTest::newRow("home itself") << QByteArray("XDG_DESKTOP_DIR=\"$HOME/\"")
                                 << QStringLiteral("/home/ayse");
    QTest::newRow("$HOME alone") << QByteArray("XDG_DESKTOP_DIR=\"$HOME\"")
                                 << QStringLiteral("/home/ayse");
    // Blanks are skipped around the name, the equals sign and the quoted value, but kept inside
    // the quotes.
    QTest::newRow("blanks around") << QByteArray("  XDG_DESKTOP_DIR =\t\"$HOME/Desk top\"  \n")
                                   << QStringLiteral("/home/ayse/Desk top");
    QTest::newRow("escaped quote")
        << QByteArray(R"(XDG_DESKTOP_DIR="$HOME/a\"b\\c")") << QStringLiteral("/home/ayse/a\"b\\c");
    QTest::newRow("CR LF line end")
        << QByteArray("XDG_DESKTOP_DIR=\"$HOME/M\"\r\n") << QStringLiteral("/home/ayse/M");
    QTest::newRow("the last line counts")
        << QByteArray("XDG_DESKTOP_DIR=\"$HOME/A\"\nXDG_DESKTOP_DIR=\"$HOME/B\"\n")
        << QStringLiteral("/home/ayse/B");
    QTest::newRow("dots cleaned") << QByteArray("XDG_DESKTOP_DIR=\"$HOME/./a/../M\"")
                                  << QStringLiteral("/home/ayse/M");
    // The last line decides even when it cannot be read; the good line before it is no fallback.
    QTest::newRow("a broken last line names none")
        << QByteArray("XDG_DESKTOP_DIR=\"$HOME/A\"\nXDG_DESKTOP_DIR=$HOME/B\n") << "-";
    QTest::newRow("no quotes") << QByteArray("XDG_DESKTOP_DIR=$HOME/Masaustu") << "-";
    QTest::newRow("single quotes") << QByteArray("XDG_DESKTOP_DIR='$HOME/Masaustu'") << "-";
    QTest::newRow("relative path") << QByteArray("XDG_DESKTOP_DIR=\"Masaustu\"") << "-";
    // $HOME counts only when a slash or the end of the value follows.
    QTest::newRow("$HOME glued to a name") << QByteArray("XDG_DESKTOP_DIR=\"$HOMEx/M\"") << "-";
    QTest::newRow("other variable") << QByteArray("XDG_DESKTOP_DIR=\"$USER/M\"") << "-";
    // The quote on the next line does not close the value, which has to end on its own line.
    QTest::newRow("no closing quote") << QByteArray("XDG_DESKTOP_DIR=\"$HOME/M\n\"") << "-";
    // The length is needed because QByteArray would otherwise stop at the NUL: 24 bytes before it,
    // then the NUL, "x" and the quote make 27.
    QTest::newRow("NUL in the value") << QByteArray("XDG_DESKTOP_DIR=\"$HOME/M\0x\"", 27) << "-";
    QTest::newRow("commented out") << QByteArray("# XDG_DESKTOP_DIR=\"$HOME/M\"") << "-";
    // The name must match as a whole, not just by its beginning.
    QTest::newRow("a longer name") << QByteArray("XDG_DESKTOP_DIRS=\"$HOME/M\"") << "-";
    QTest::newRow("no desktop line") << QByteArray("XDG_MUSIC_DIR=\"$HOME/M\"") << "-";
    QTest::newRow("empty file") << QByteArray() << "-";
    QTest::newRow("not text") << QByteArray("\xFF\xFE\x00X\x00D", 6) << "-";
}

void TestDesktopFolder::readsTheDesktopLine()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, named);
    // No result becomes "-", so one text column can hold both outcomes.
    const std::optional<QString> found = xdg_desktop_dir(text, QStringLiteral("/home/ayse"));
    QCOMPARE(found.value_or(QStringLiteral("-")), named);
}

void TestDesktopFolder::userDirsFileFollowsXdgConfigHome_data()
{
    QTest::addColumn<QString>("xdgConfigHome");
    QTest::addColumn<QString>("file");
    QTest::newRow("unset") << QString() << "/home/ayse/.config/user-dirs.dirs";
    QTest::newRow("absolute") << "/etc/ayse"
                              << "/etc/ayse/user-dirs.dirs";
    // A relative value is passed over for the default below the home folder, just like an unset
    // one.
    QTest::newRow("relative is not used") << "conf"
                                          << "/home/ayse/.config/user-dirs.dirs";
}

void TestDesktopFolder::userDirsFileFollowsXdgConfigHome()
{
    QFETCH(QString, xdgConfigHome);
    QFETCH(QString, file);
    QCOMPARE(user_dirs_file(QStringLiteral("/home/ayse"), xdgConfigHome), file);
}

void TestDesktopFolder::findsTheFolderTheOperatorHas_data()
{
    // Words separated by blanks, each of which makes one thing in the test below.
    QTest::addColumn<QString>("setup"); // what the home holds
    QTest::addColumn<QString>("found"); // relative to home; "-": none
    QTest::addColumn<QStringList>("looked");

    const QStringList both{"Desktop", "Masaüstü"};
    // With a usable Desktop the search ends there, and the folder named in the file is not even
    // listed as looked for.
    QTest::newRow("Desktop first") << "Desktop Masaüstü line"
                                   << "Desktop" << QStringList{"Desktop"};
    QTest::newRow("XDG folder") << "Masaüstü line"
                                << "Masaüstü" << both;
    QTest::newRow("XDG folder is a link") << "link line"
                                          << "Masaüstü" << both;
    QTest::newRow("XDG folder is a file") << "file line"
                                          << "-" << both;
    QTest::newRow("XDG folder is missing") << "line"
                                           << "-" << both;
    // The folder exists, but without the file nothing names it, so only Desktop is tried.
    QTest::newRow("no user folders file") << "Masaüstü"
                                          << "-" << QStringList{"Desktop"};
    // A plain file named Desktop is no folder, so the search goes on to the XDG one.
    QTest::newRow("Desktop is a file") << "Desktop-file Masaüstü line"
                                       << "Masaüstü" << both;
    // The file names the path already tried, which is listed once and not twice.
    QTest::newRow("XDG names Desktop itself") << "desktop-line"
                                              << "-" << QStringList{"Desktop"};
}

void TestDesktopFolder::findsTheFolderTheOperatorHas()
{
    QFETCH(QString, setup);
    QFETCH(QString, found);
    QFETCH(QStringList, looked);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    // The home lies one level down, so that "elsewhere" is beside it and the link leads out of the
    // home.
    const QString home = scratch.path() + QStringLiteral("/ayse");
    const QDir dir(scratch.path());
    QVERIFY(dir.mkpath(QStringLiteral("ayse/.config")));
    QVERIFY(dir.mkpath(QStringLiteral("elsewhere")));
    // Split into whole words, so that "Desktop" does not match "Desktop-file", nor "line" match
    // "desktop-line".
    const QStringList steps = setup.split(u' ');
    if (steps.contains("Desktop"))
        QVERIFY(dir.mkpath(QStringLiteral("ayse/Desktop")));
    if (steps.contains("Desktop-file"))
        QVERIFY(writeAll(home + "/Desktop", "a file"));
    if (steps.contains("Masaüstü"))
        QVERIFY(dir.mkpath(QStringLiteral("ayse/Masaüstü")));
    // The expected result is the path of the link inside the home, not the folder it points to.
    if (steps.contains("link"))
        QVERIFY(QFile::link(scratch.path() + "/elsewhere", home + "/Masaüstü"));
    if (steps.contains("file"))
        QVERIFY(writeAll(home + "/Masaüstü", "a file"));
    if (steps.contains("line"))
        QVERIFY(writeAll(home + "/.config/user-dirs.dirs",
                         "XDG_DESKTOP_DIR=\"$HOME/Masa\xC3\xBCst\xC3\xBC\"\n"));
    if (steps.contains("desktop-line"))
        QVERIFY(writeAll(home + "/.config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"));

    // The empty second argument stands for an unset XDG_CONFIG_HOME, so the file is read from
    // .config in the home.
    const DesktopFolder desktop = find_desktop_folder(home, QString());
    QCOMPARE(desktop.folder, found == "-" ? QString() : home + "/" + found);
    QStringList expected;
    for (const QString& name : looked)
        expected << home + "/" + name;
    // Compares the order too: Desktop is looked for before the XDG folder.
    QCOMPARE(desktop.lookedFor, expected);
}

void TestDesktopFolder::oversizedUserDirsFileNamesNothing()
{
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("conf")));
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Masaustu")));
    // The same line is used twice: first in a small file, to show that it does name the folder,
    // then in one above the limit.
    const QByteArray line = "XDG_DESKTOP_DIR=\"$HOME/Masaustu\"\n";
    QVERIFY(writeAll(home.path() + "/conf/user-dirs.dirs", line));
    // XDG_CONFIG_HOME is where the file is looked for.
    QCOMPARE(find_desktop_folder(home.path(), home.path() + "/conf").folder,
             home.path() + "/Masaustu");
    // The padding is one long comment line ahead of a valid entry, so the size alone can make the
    // result empty.
    QVERIFY(writeAll(home.path() + "/conf/user-dirs.dirs",
                     QByteArray(kMaxUserDirsBytes, '#') + "\n" + line));
    QCOMPARE(find_desktop_folder(home.path(), home.path() + "/conf").folder, QString());
}

// Runs with a QCoreApplication, so no display is needed. The .moc file is included below because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestDesktopFolder)
#include "tst_desktop_folder.moc"
