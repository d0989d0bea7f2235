// Numbers at the edges of what a double or a 64-bit integer holds, in every
// JSON file the program reads from outside: service files, the recovery
// file, the settings file and the verse file. Each number is JSON by the
// grammar; the readers may refuse it, but never end the program. A number
// that overflows a double makes nlohmann's parser throw out_of_range rather
// than parse_error, which is the fault these rows guard against.
#include "app/settings.h"
#include "library/verse_store.h"
#include "session/recovery_file.h"
#include "session/service_file.h"
#include "support/test_files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

enum class Place { Known, Unknown };

// The parser's verdict on a number: beyond a double (inf after rounding),
// or a value it holds.
enum class Range { Overflows, Holds };

QByteArray service_with(Place place, const QByteArray& number)
{
    if (place == Place::Known) {
        return R"({"format": "korivel-service", "version": )" + number +
               R"(, "entries": [{"kind": "song", "title": "A", "text": "B"}]})";
    }
    return R"({"format": "korivel-service", "version": 1, "x": )" + number +
           R"(, "entries": [{"kind": "song", "title": "A", "text": "B", "y": )" + number + "}]}";
}

QByteArray settings_with(Place place, const QByteArray& number)
{
    if (place == Place::Known)
        return R"({"show_tutorial": )" + number + "}";
    return R"({"show_tutorial": false, "x": )" + number + "}";
}

QByteArray verses_with(Place place, const QByteArray& number)
{
    const QByteArray second = R"({"kitap": "Mezmur", "bolum": 23, "ayet": 1, "metin": "Rab"})";
    if (place == Place::Known) {
        return R"([{"kitap": "Yuhanna", "bolum": )" + number +
               R"(, "ayet": 16, "metin": "Tanrı"},)" + "\n" + second + "]";
    }
    return R"([{"kitap": "Yuhanna", "bolum": 3, "ayet": 16, "metin": "Tanrı", "x": )" + number +
           "},\n" + second + "]";
}

} // namespace

class TestJsonNumbers final : public QObject {
    Q_OBJECT

private slots:
    void init();

    void serviceFile_data();
    void serviceFile();
    void recoveryFile_data();
    void recoveryFile();
    void settingsFile_data();
    void settingsFile();
    void verseFile_data();
    void verseFile();

private:
    void addRows();
    QString path(const char* name) const { return QDir(m_dir->path()).filePath(QLatin1String(name)); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestJsonNumbers::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestJsonNumbers::addRows()
{
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<Place>("place");
    QTest::addColumn<Range>("range");

    const QByteArray tenThousandDigits = "1" + QByteArray(9999, '7');
    const struct {
        const char* name;
        QByteArray number;
        Range range;
    } numbers[] = {
        {"1e400", "1e400", Range::Overflows},
        {"-1e400", "-1e400", Range::Overflows},
        {"1e-400", "1e-400", Range::Holds}, // rounds to zero
        {"2^64", "18446744073709551616", Range::Holds},           // a double, not an integer
        {"-2^63-1", "-9223372036854775809", Range::Holds},        // likewise
        {"just past DBL_MAX", "1.7976931348623157e309", Range::Overflows},
        {"10,000 digits", tenThousandDigits, Range::Overflows},
    };
    for (const auto& n : numbers) {
        QTest::addRow("%s, known member", n.name) << n.number << Place::Known << n.range;
        QTest::addRow("%s, unknown member", n.name) << n.number << Place::Unknown << n.range;
    }
}

void TestJsonNumbers::serviceFile_data() { addRows(); }

void TestJsonNumbers::serviceFile()
{
    QFETCH(QByteArray, number);
    QFETCH(Place, place);
    QFETCH(Range, range);

    const ServiceRead read = parse_service(service_with(place, number));
    if (place == Place::Known || range == Range::Overflows) {
        // The version is no whole number in range, or the file holds a
        // number the reader cannot keep: either way, no service of ours.
        QCOMPARE(read.error.problem, ServiceError::Problem::NotAService);
        QVERIFY(read.entries.empty());
        return;
    }
    QCOMPARE(read.error.problem, ServiceError::Problem::None);
    QCOMPARE(read.entries.size(), std::size_t(1));
    QCOMPARE(read.entries.front().title, QStringLiteral("A"));
    QCOMPARE(read.entries.front().text, QStringLiteral("B"));

    // Through the file too, as Open reads it.
    QVERIFY(writeAll(path("service.korivel"), service_with(place, number)));
    QCOMPARE(read_service_file(path("service.korivel")).entries, read.entries);
}

void TestJsonNumbers::recoveryFile_data() { addRows(); }

void TestJsonNumbers::recoveryFile()
{
    QFETCH(QByteArray, number);
    QFETCH(Place, place);
    QFETCH(Range, range);

    const QString file = recovery_file_path(path("settings.json"));
    QVERIFY(writeAll(file, service_with(place, number)));
    const std::vector<WorkspaceEntry> entries = take_recovery_entries(file);
    if (place == Place::Known || range == Range::Overflows) {
        QVERIFY(entries.empty());
        QVERIFY2(!QFileInfo::exists(file), "a damaged recovery file must be put aside");
        // ... and kept, byte for byte.
        const QStringList aside = QDir(m_dir->path())
                                      .entryList({QStringLiteral("recovery-unreadable-*.korivel")});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readAll(path(aside.front().toUtf8().constData())), service_with(place, number));
        return;
    }
    QCOMPARE(entries.size(), std::size_t(1));
    QCOMPARE(entries.front().title, QStringLiteral("A"));
    QVERIFY(QFileInfo::exists(file));
}

void TestJsonNumbers::settingsFile_data() { addRows(); }

void TestJsonNumbers::settingsFile()
{
    QFETCH(QByteArray, number);
    QFETCH(Place, place);
    QFETCH(Range, range);

    const QString file = path("settings.json");
    QVERIFY(writeAll(file, settings_with(place, number)));
    const Settings loaded = load_settings(file);
    if (range == Range::Overflows) {
        // The number alone is no value (a member holding it gets its
        // default); every other member keeps its own, and a save writes the
        // file back as it stood.
        QCOMPARE(loaded.size(), place == Place::Known ? std::size_t(1) : std::size_t(2));
        QCOMPARE(show_tutorial_requested(loaded), place == Place::Known);
        QVERIFY(!loaded.at("show_tutorial").is_number());
        save_settings(loaded, file);
        QCOMPARE(readAll(file), settings_with(place, number));
        return;
    }
    // Taken as the file holds it, and kept through a save.
    QVERIFY(loaded.is_object());
    QVERIFY(loaded != default_settings());
    QCOMPARE(loaded.size(), place == Place::Known ? std::size_t(1) : std::size_t(2));
    save_settings(loaded, file);
    QVERIFY2(load_settings(file) == loaded, load_settings(file).dump().c_str());
}

void TestJsonNumbers::verseFile_data() { addRows(); }

void TestJsonNumbers::verseFile()
{
    QFETCH(QByteArray, number);
    QFETCH(Place, place);
    QFETCH(Range, range);

    const QString file = path("kutsal_kitap.json");
    QVERIFY(writeAll(file, verses_with(place, number)));
    const std::vector<AyetKaydi> verses = load_verse_file(file);
    if (range == Range::Overflows) {
        // A number no double holds fails the whole file, as in any JSON
        // reader.
        QVERIFY(verses.empty());
        return;
    }
    if (place == Place::Known) {
        // A chapter that is no whole number in 64 bits is a record of the
        // wrong form: left out, the rest kept.
        QCOMPARE(verses.size(), std::size_t(1));
        QCOMPARE(verses.front().kitap, QStringLiteral("Mezmur"));
        return;
    }
    QCOMPARE(verses.size(), std::size_t(2));
    QCOMPARE(reference_label(verses.front()), QStringLiteral("Yuhanna 3:16"));
}

QTEST_GUILESS_MAIN(TestJsonNumbers)
#include "tst_json_numbers.moc"
