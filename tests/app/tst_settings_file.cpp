#include "app/settings_file.h"
#include "support/test_files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// The one owner of settings.json: read once, every change written whole.
class TestSettingsFile final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void readOnceAtTheStart();
    void changeWritesTheWholeValue();
    void fileChangedBesideItIsNotMerged();
    void tooLargeFileGivesDefaultsAndStays();

private:
    QString path() const { return QDir(m_dir->path()).filePath(QStringLiteral("settings.json")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSettingsFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestSettingsFile::readOnceAtTheStart()
{
    QVERIFY(writeAll(path(), R"({"show_tutorial": false, "kendi": 7})"));
    const SettingsFile file(path());
    QVERIFY(!file.tooLarge());
    QCOMPARE(file.path(), path());
    QVERIFY(writeAll(path(), R"({"show_tutorial": true})"));
    // What the start read stands, whatever the file says later.
    QVERIFY(!show_tutorial_requested(file.settings()));
    QCOMPARE(file.settings().at("kendi").get<int>(), 7);
}

void TestSettingsFile::changeWritesTheWholeValue()
{
    QVERIFY(writeAll(path(), R"({"kendi": [1, 2], "show_tutorial": true})"));
    SettingsFile file(path());
    file.change([](Settings& settings) { settings["show_tutorial"] = false; });
    file.change([](Settings& settings) { settings["deck_folder"] = "/srv"; });
    // Both changes, and the member the program does not know, in their order.
    QCOMPARE(readAll(path()),
             QByteArray(R"({"kendi": [1, 2], "show_tutorial": false, "deck_folder": "/srv"})"));
    QVERIFY(file.settings() == load_settings(path()));
}

void TestSettingsFile::fileChangedBesideItIsNotMerged()
{
    // A missing file starts from the defaults; a later write by someone else
    // is replaced by the run's own value at its next change.
    SettingsFile file(path());
    QVERIFY(show_tutorial_requested(file.settings()));
    QVERIFY(writeAll(path(), R"({"show_tutorial": true, "elsewhere": 1})"));
    file.change([](Settings& settings) { settings["show_tutorial"] = false; });
    QCOMPARE(readAll(path()), QByteArray(R"({"show_tutorial": false})"));
}

void TestSettingsFile::tooLargeFileGivesDefaultsAndStays()
{
    QByteArray big = R"({"show_tutorial": false, "pad": ")";
    big += QByteArray(kMaxSettingsFileBytes, 'a');
    big += "\"}";
    QVERIFY(writeAll(path(), big));
    SettingsFile file(path());
    QVERIFY(file.tooLarge());
    QVERIFY(file.settings() == default_settings());
    file.change([](Settings& settings) { settings["show_tutorial"] = false; });
    QCOMPARE(QFileInfo(path()).size(), big.size());
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settings_file.moc"
