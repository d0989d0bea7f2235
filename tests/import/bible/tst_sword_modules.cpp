/*
 * Checks how SWORD Bible modules are read, from a single conf given as bytes, through a folder of
 * confs, up to the export program and the whole import. Small cases build temporary folders and
 * put a shell script in the place of mod2osis; the two whole-module tests use what is installed
 * under /usr/share/sword and skip when it is not there. Failures are compared by message key, not
 * by wording. Imported verses are read back from kutsal_kitap.json in the data folder. The tests
 * build their own folders, so they can run in whatever order.
 */
#include "import/bible/bible_import.h"
#include "import/bible/sword_modules.h"
#include "library/verse_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

// SWORD modules: their descriptions as outside input, and mod2osis as a
// separate program that may be missing, fail, hang or flood.
class TestSwordModules final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row,
    // so the two names have to change together.
    void confFiles_data();
    void confFiles();
    void listingPassesOverBadConfs();
    void exportFailures_data();
    void exportFailures();
    void unknownModule();
    void wholeWebModule();
    void wholeKjvModule();

private:
    // Why an installed module cannot be read here, or nothing.
    static QString missingInstalledModule(const QString& module, const QString& package)
    {
        // The conf is looked up by file name, so the argument must match the conf's base name,
        // letter case included. This path lies under the root that installedModuleOptions hands to
        // the import.
        if (!QFile::exists(QStringLiteral("/usr/share/sword/mods.d/%1.conf").arg(module)))
            return QStringLiteral("needs the Debian package %1").arg(package);
        if (QStandardPaths::findExecutable(QStringLiteral("mod2osis")).isEmpty())
            return QStringLiteral("needs mod2osis from the Debian package libsword-utils "
                                  "(scripts/setup.sh --test)");
        return {};
    }

    // Only the path is taken from the temporary folder. The caller must keep the QTemporaryDir
    // alive until the verses are read back, because its destructor removes the folder.
    static BibleImportOptions installedModuleOptions(const QTemporaryDir& data)
    {
        BibleImportOptions options;
        options.dataFolder = data.path();
        options.swordFolders = QStringList{QStringLiteral("/usr/share/sword")};
        return options;
    }

    // Writes body as a shell script named mod2osis and returns its path, or an empty string when
    // the file cannot be opened. The name matters: the row that searches PATH asks for exactly
    // this one.
    static QString writeScript(const QTemporaryDir& dir, const QString& body)
    {
        const QString path = dir.filePath(QStringLiteral("mod2osis"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write("#!/bin/sh\n" + body.toUtf8() + '\n');
        file.close();
        // A newly created file has no execute bit, and the system would refuse to start the script
        // without it.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
};

// An empty name means the bytes must give no module; confFiles then stops before it looks at the
// remaining columns.
void TestSwordModules::confFiles_data()
{
    QTest::addColumn<QByteArray>("conf");
    QTest::addColumn<QString>("name"); // empty: no module
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("bible");

    QTest::newRow("debian web") << QByteArray("## comment\n[engWEB2015eb]\nDescription=World English "
                                              "Bible\nModDrv=zText\nLang=en\n")
                                << "engWEB2015eb" << "en" << "World English Bible" << true;
    // The bytes 0xFC, 0xE7 and 0xFF are not valid UTF-8 here and must come out as ü, ç and ÿ. The
    // backslash before the line end joins the next line to the description. The e is written \x65
    // because a plain e after \xe7 would be read as one more hex digit.
    QTest::newRow("latin-1, crlf, continuation")
        << QByteArray("[TurNTB]\r\nLang=tr\r\nDescription=T\xfcrk\xe7\x65 \\\r\nYeni Antla\xffma\r\n"
                      "ModDrv=RawText\r\n")
        << "TurNTB" << "tr" << "Türkçe Yeni Antlaÿma" << true;
    // zCom is a driver that does not count as a Bible. Lang and Description are absent, which
    // gives empty strings and not a refusal.
    QTest::newRow("commentary") << QByteArray("[MHC]\nModDrv=zCom\n") << "MHC" << "" << "" << false;
    // The driver stands under [B], so module A has none and is no Bible. Its language stays en,
    // which shows that the later Lang=de does not overwrite it.
    QTest::newRow("second section ignored")
        << QByteArray("[A]\nLang=en\n[B]\nLang=de\nModDrv=zText\n") << "A" << "en" << "" << false;
    QTest::newRow("no section") << QByteArray("Lang=en\n") << "" << "" << "" << false;
    // The length is given because the data begins with a zero byte: without it QByteArray would
    // stop there and the row would test empty input. The bracket opens a section name that is not
    // closed.
    QTest::newRow("binary") << QByteArray("\0\x01\x02[\xff\xfe", 7) << "" << "" << "" << false;
}

void TestSwordModules::confFiles()
{
    QFETCH(QByteArray, conf);
    QFETCH(QString, name);
    QFETCH(QString, language);
    QFETCH(QString, description);
    QFETCH(bool, bible);
    const auto module = parse_sword_conf(conf);
    QCOMPARE(module.has_value(), !name.isEmpty());
    // Rows without a module end here, since an empty optional must not be dereferenced below.
    if (!module)
        return;
    QCOMPARE(module->name, name);
    QCOMPARE(module->language, language);
    QCOMPARE(module->description, description);
    QCOMPARE(module->isBible(), bible);
}

void TestSwordModules::listingPassesOverBadConfs()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("mods.d")));
    // The QVERIFY inside returns from the lambda alone: a failed open is recorded, but the test
    // body carries on.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(root.filePath(QStringLiteral("mods.d/") + name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // b.conf is written before a.conf, yet Amod is expected first: the order of the list must not
    // depend on the order in which the files were made.
    write(QStringLiteral("b.conf"), "[Bmod]\nModDrv=zText\nLang=tr\n");
    write(QStringLiteral("a.conf"), "[Amod]\nModDrv=RawText\n");
    // One byte above the limit is the smallest size that has to be refused.
    write(QStringLiteral("huge.conf"), QByteArray(kMaxSwordConfBytes + 1, '['));
    write(QStringLiteral("empty.conf"), "");
    const SwordModuleList list = list_sword_modules({root.path()});
    QCOMPARE(list.modules.size(), std::size_t(2));
    QCOMPARE(list.modules[0].name, QStringLiteral("Amod"));
    QCOMPARE(list.modules[1].language, QStringLiteral("tr"));
    // Four confs give two modules and two problems: the oversized and the empty file are reported
    // and do not stop the listing.
    QCOMPARE(list.problems.size(), std::size_t(2));
}

void TestSwordModules::exportFailures_data()
{
    QTest::addColumn<QString>("script"); // empty: no program at all
    QTest::addColumn<qint64>("maxOutput");
    QTest::addColumn<QString>("key");

    QTest::newRow("missing") << QString() << qint64(1 << 20) << "ice_aktar_sorun_sword_arac_yok";
    // The word PATH in a row's name is what exportFailures looks for to switch to the lookup by
    // bare name, so renaming the row changes what it tests.
    QTest::newRow("hangs, found on PATH") << "sleep 30" << qint64(1 << 20)
                                          << "ice_aktar_sorun_sword_zaman";
    // The background sleep inherits the output pipe. If the shell alone were stopped, that child
    // could hold the pipe open for its 30 seconds and keep a reader waiting.
    QTest::newRow("hangs with a child") << "sleep 30 & sleep 30; wait" << qint64(1 << 20)
                                        << "ice_aktar_sorun_sword_zaman";
    // exec puts yes in the place of the shell, so the process that writes without end is the one
    // that was started. It passes the limit of 1,048,576 bytes long before it could finish.
    QTest::newRow("floods") << "exec yes '<verse/>'" << qint64(1 << 20)
                            << "ice_aktar_sorun_sword_cikti_buyuk";
    QTest::newRow("fails") << "echo 'error: could not read module' >&2; exit 3" << qint64(1 << 20)
                           << "ice_aktar_sorun_sword_hata";
}

void TestSwordModules::exportFailures()
{
    QFETCH(QString, script);
    QFETCH(qint64, maxOutput);
    QFETCH(QString, key);
    QTemporaryDir dir;
    SwordExportOptions options;
    options.program = script.isEmpty() ? dir.filePath(QStringLiteral("no-such-mod2osis"))
                                       : writeScript(dir, script);
    // One row finds its fake mod2osis the way the program does, on PATH.
    const QByteArray path = qgetenv("PATH");
    // The environment belongs to the whole process. The guard is set before PATH changes and also
    // runs when a failed check returns early, so later rows see the old value.
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });
    if (QByteArray(QTest::currentDataTag()).contains("PATH")) {
        // The script's folder goes first so that it wins over an installed mod2osis. The old PATH
        // stays behind it because the script itself has to find sleep.
        qputenv("PATH", QFile::encodeName(dir.path()) + ':' + path);
        options.program = QStringLiteral("mod2osis");
    }
    options.timeout = std::chrono::milliseconds(1500);
    options.maxOutputBytes = maxOutput;
    QElapsedTimer clock;
    clock.start();
    const SwordExport result = export_sword_module(QStringLiteral("KJV"), options);
    QCOMPARE(result.error.key, key);
    // No partial text may come back, not even in the flooding row, where output had already
    // arrived.
    QVERIFY(result.osis.isEmpty());
    // The bound lies between the limit of 1.5 seconds and the 30 seconds of the sleeps, which
    // leaves room for a slow machine but still shows a run that waited for the script.
    QVERIFY2(clock.elapsed() < 15000, "a hanging program is stopped at its time limit");
    if (key == QLatin1String("ice_aktar_sorun_sword_hata"))
        QCOMPARE(result.error.args.value(2), QStringLiteral("error: could not read module"));
}

void TestSwordModules::unknownModule()
{
    QTemporaryDir root;
    // The module folder exists but is empty, so the one thing wrong is the name asked for.
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("mods.d")));
    QTemporaryDir data;
    BibleImportOptions options;
    options.dataFolder = data.path();
    options.swordFolders = QStringList{root.path()};
    const ImportReport report = import_bibles({QStringLiteral("sword:NoSuchModule")}, options);
    QCOMPARE(report.exit, ImportExit::NothingImported);
    QCOMPARE(report.problems.size(), 1);
    QCOMPARE(report.problems.front().message.key, QStringLiteral("ice_aktar_sorun_sword_modul_yok"));
    QVERIFY(QDir(data.path()).isEmpty());
}

// Debian's sword-text-web through the real mod2osis: every verse of the
// module arrives, its 13 broken lines mended.
void TestSwordModules::wholeWebModule()
{
    if (!QFile::exists(QStringLiteral("/usr/share/sword/mods.d/engWEB2015eb.conf")))
        QSKIP("needs the Debian package sword-text-web (scripts/setup.sh --test)");
    if (QStandardPaths::findExecutable(QStringLiteral("mod2osis")).isEmpty())
        QSKIP("needs mod2osis from the Debian package libsword-utils (scripts/setup.sh --test)");
    QTemporaryDir data;
    BibleImportOptions options;
    options.dataFolder = data.path();
    options.swordFolders = QStringList{QStringLiteral("/usr/share/sword")};
    const ImportReport report = import_bibles({QStringLiteral("sword:engWEB2015eb")}, options);
    QCOMPARE(report.exit, ImportExit::Written);
    // The mended verses are named in one line, not one line each.
    int mended = 0;
    for (const ImportProblem& problem : report.problems) {
        // This is the key for a single mended verse; it may not appear, because the mended verses
        // share one line.
        QVERIFY(problem.message.key != QLatin1String("ice_aktar_sorun_onarildi"));
        if (problem.message.key == QLatin1String("ice_aktar_sorun_onarilanlar")) {
            ++mended;
            QVERIFY(problem.message.args.value(1).startsWith(QLatin1String("Ezra 8:")));
        }
    }
    QCOMPARE(mended, 1);

    const std::vector<AyetKaydi> verses =
        load_verse_file(QDir(data.path()).filePath(QStringLiteral("kutsal_kitap.json")));
    // The module's own count of verses with text (Deuterocanon included).
    QCOMPARE(verses.size(), std::size_t(37457));
    QCOMPARE(reference_label(verses.front()), QStringLiteral("Genesis 1:1"));
    // Keyed by label, so if two verses had the same label the later one would replace the earlier.
    // A label that is absent gives an empty text below, and the comparison fails.
    QHash<QString, QString> byLabel;
    for (const AyetKaydi& verse : verses)
        byLabel.insert(reference_label(verse), verse.metin);
    const QList<QPair<QString, QString>> table{
        {"Genesis 1:1", "In the beginning, God created the heavens and the earth."},
        {"Psalms 23:1", "Yahweh is my shepherd; I shall lack nothing."},
        {"John 3:16", "For God so loved the world, that he gave his only born Son, that whoever "
                      "believes in him should not perish, but have eternal life."},
        {"Ezra 8:2", "Of the sons of Phinehas, Gershom. Of the sons of Ithamar, Daniel. Of the "
                     "sons of David, Hattush."},
        {"Nehemiah 7:63", "Of the priests: the children of Hobaiah, the children of Hakkoz, the "
                          "children of Barzillai, who took a wife of the daughters of Barzillai "
                          "the Gileadite, and was called after their name."},
    };
    for (const auto& [label, text] : table)
        QCOMPARE(byLabel.value(label), text);
    // A deuterocanonical book, by its name, not its id ("Tob").
    QVERIFY(byLabel.contains(QStringLiteral("Tobit 1:1")));
    QVERIFY(byLabel.contains(QStringLiteral("Sirach 1:1")));
}

// Debian's sword-text-kjv: its 27 breaks touch 54 verses, named in one line;
// verses whose only fault sits in a footnote are not mended, and no verse
// keeps the pilcrow the module sets before it.
void TestSwordModules::wholeKjvModule()
{
    if (const QString missing = missingInstalledModule(QStringLiteral("engKJV2006eb"),
                                                       QStringLiteral("sword-text-kjv"));
        !missing.isEmpty())
        QSKIP(qPrintable(missing));
    QTemporaryDir data;
    BibleImportOptions options = installedModuleOptions(data);
    QStringList said;
    // The callback holds a reference to said, which therefore has to be declared before the import
    // and outlive it.
    options.progress = [&said](const ImportMessage& message) { said << message.key; };
    const ImportReport report = import_bibles({QStringLiteral("sword:engKJV2006eb")}, options);
    QCOMPARE(report.exit, ImportExit::Written);
    QCOMPARE(said, QStringList{QStringLiteral("ice_aktar_sword_okunuyor")});
    QStringList repaired;
    for (const ImportProblem& problem : report.problems)
        if (problem.message.key == QLatin1String("ice_aktar_sorun_onarilanlar"))
            repaired << problem.message.args;
    // The arguments of all matching problems go into one list, so exactly two entries, the count
    // and the verse names, also prove that there was a single such line.
    QCOMPARE(repaired.size(), 2);
    QCOMPARE(repaired.first(), QStringLiteral("54"));
    QVERIFY(repaired.last().startsWith(QLatin1String("Exodus 6:2, Exodus 6:3, Exodus 17:15")));

    const std::vector<AyetKaydi> verses =
        load_verse_file(QDir(data.path()).filePath(QStringLiteral("kutsal_kitap.json")));
    QCOMPARE(verses.size(), std::size_t(31102));
    for (const AyetKaydi& verse : verses)
        QVERIFY2(!verse.metin.startsWith(QChar(0x00B6)), qPrintable(reference_label(verse)));
    // Genesis 1:6, which the module gives as "¶ And God said".
    QCOMPARE(reference_label(verses[5]), QStringLiteral("Genesis 1:6"));
    QVERIFY(verses[5].metin.startsWith(QLatin1String("And God said, Let there be")));
}

// Runs the tests without a graphical application. The moc file has to be included below because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestSwordModules)
#include "tst_sword_modules.moc"
