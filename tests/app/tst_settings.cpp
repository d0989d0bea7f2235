/*
 * Puts given bytes at a settings path, loads them, changes one member, saves, and compares the
 * file byte for byte with what is expected. One large table drives this round trip; its Setup
 * column says what stands at the path and which rights it has. Two smaller tests call
 * read_settings and settings_to_text directly, for the size bound and for broken text. Rights are
 * taken away after the file has been written and given back before the temporary folder is
 * deleted.
 */
#include "support/test_files.h"
#include "app/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Each row: what stands at the settings path, whether the guide opens at
// start, and the exact bytes the file holds after the guide's OK with the
// box ticked (load, set show_tutorial to false, save). A null `written`
// means the save must leave the place exactly as it was.
class TestSettings final : public QObject {
    Q_OBJECT

public:
    // What is prepared before loading. The two read-only setups differ in whether the existing
    // file itself may still be written.
    enum Setup {
        PlainFile,
        NoFile,
        FolderNamedSettings,
        ReadOnlyFolder,
        ReadOnlyFolderAndFile,
        NoParentFolder
    };
    // Makes the enum known to Qt's meta-object system, through which its values have names. It
    // must follow the enum's definition.
    Q_ENUM(Setup)

private slots:
    void loadAndTickedOk_data();
    void loadAndTickedOk();
    void tooLargeIsTold();
    void writerNeverFailsOnBrokenUtf8();
};

namespace {

// The whole file when no other member was loaded: one space after the colon and no line feed at
// the end. It is also what replaces a file that could not be understood.
const QByteArray kDefaultWritten = R"({"show_tutorial": false})";

} // namespace

void TestSettings::loadAndTickedOk_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("show");
    QTest::addColumn<QByteArray>("written");

    // A missing file counts as a wish to see the guide, and saving creates the file.
    QTest::newRow("no file") << NoFile << QByteArray() << true << kDefaultWritten;
    QTest::newRow("false") << PlainFile << QByteArray(R"({"show_tutorial": false})") << false
                           << kDefaultWritten;
    // The value does not change here, yet the file does: saving writes the text anew with its own
    // spacing.
    QTest::newRow("compact false")
        << PlainFile << QByteArray(R"({"show_tutorial":false})") << false << kDefaultWritten;
    QTest::newRow("true") << PlainFile << QByteArray(R"({"show_tutorial": true})") << true
                          << kDefaultWritten;
    // An absent key means true, unlike a key that is present and null, which means false further
    // down.
    QTest::newRow("empty object") << PlainFile << QByteArray("{}") << true << kDefaultWritten;

    // Truthiness of a present key.
    QTest::newRow("string false") << PlainFile << QByteArray(R"({"show_tutorial": "false"})")
                                  << true << kDefaultWritten;
    QTest::newRow("one") << PlainFile << QByteArray(R"({"show_tutorial": 1})") << true
                         << kDefaultWritten;
    QTest::newRow("minus one") << PlainFile << QByteArray(R"({"show_tutorial": -1})") << true
                               << kDefaultWritten;
    // Tiny but not zero, so it counts as true. Narrowing it to an int or a single-precision float
    // would give 0 and turn the answer round.
    QTest::newRow("small float") << PlainFile << QByteArray(R"({"show_tutorial": 1e-300})") << true
                                 << kDefaultWritten;
    QTest::newRow("null") << PlainFile << QByteArray(R"({"show_tutorial": null})") << false
                          << kDefaultWritten;
    QTest::newRow("zero") << PlainFile << QByteArray(R"({"show_tutorial": 0})") << false
                          << kDefaultWritten;
    // Negative zero equals zero, so the sign does not make it true.
    QTest::newRow("float zero") << PlainFile << QByteArray(R"({"show_tutorial": -0.0})") << false
                                << kDefaultWritten;
    QTest::newRow("empty string") << PlainFile << QByteArray(R"({"show_tutorial": ""})") << false
                                  << kDefaultWritten;
    QTest::newRow("space string") << PlainFile << QByteArray(R"({"show_tutorial": " "})") << true
                                  << kDefaultWritten;
    QTest::newRow("empty array") << PlainFile << QByteArray(R"({"show_tutorial": []})") << false
                                 << kDefaultWritten;
    // An array counts by its length, not by what it holds: [0] has one element and is true, [] is
    // false.
    QTest::newRow("array of zero")
        << PlainFile << QByteArray(R"({"show_tutorial": [0]})") << true << kDefaultWritten;
    QTest::newRow("empty inner object")
        << PlainFile << QByteArray(R"({"show_tutorial": {}})") << false << kDefaultWritten;

    // Other members: kept in value and order, non-ASCII written as escapes.
    QTest::newRow("members over several lines")
        << PlainFile
        << QByteArray("{\n    \"ad\": \"Kilise G\xC3\xBCn\xC3\xBC\",\n"
                      "    \"show_tutorial\": true,\n"
                      "    \"liste\": [1, 2.5, null, {\"i\xC3\xA7\": \"\xC5\x9F\"}, []],\n"
                      "    \"nota\": \"\xF0\x9F\x8E\xB5 \x7F\xE2\x80\xA8\"\n}\n")
        << true
        << QByteArray(R"({"ad": "Kilise G\u00fcn\u00fc", "show_tutorial": false, )"
                      R"("liste": [1, 2.5, null, {"i\u00e7": "\u015f"}, []], )"
                      R"("nota": "\ud83c\udfb5 \u007f\u2028"})");
    // Members keep the order they were read in and are not sorted, so the new key follows "z".
    QTest::newRow("missing key goes last")
        << PlainFile << QByteArray(R"({"a": {"b": [true, false]}, "z": "x"})") << true
        << QByteArray(R"({"a": {"b": [true, false]}, "z": "x", "show_tutorial": false})");
    QTest::newRow("escapes")
        << PlainFile << QByteArray(R"({"s": "q\" b\\ \/ \b\f\n\r\t \u0001 \u00E9 \uD83D\uDE00 ~"})")
        << true
        << QByteArray(
               R"({"s": "q\" b\\ / \b\f\n\r\t \u0001 \u00e9 \ud83d\ude00 ~", "show_tutorial": false})");
    // The two integers are the ends of the signed and unsigned 64-bit ranges. Through a double the
    // second would become 18446744073709551616. 1E2 is read as a floating-point number and so
    // comes back as 100.0.
    QTest::newRow("numbers keep their values")
        << PlainFile
        << QByteArray(
               R"({"i": -9223372036854775808, "u": 18446744073709551615, "f": 0.1, "e": 1E2})")
        << true
        << QByteArray(
               R"({"i": -9223372036854775808, "u": 18446744073709551615, "f": 0.1, "e": 100.0, "show_tutorial": false})");

    // A key twice: its last value, at its first place.
    QTest::newRow("duplicate show_tutorial")
        << PlainFile << QByteArray(R"({"show_tutorial": false, "x": 1, "show_tutorial": true})")
        << true << QByteArray(R"({"show_tutorial": false, "x": 1})");
    // "a" takes its later value "zwei" but stays ahead of show_tutorial, where it first stood.
    QTest::newRow("duplicate other key")
        << PlainFile << QByteArray(R"({"a": 1, "show_tutorial": 0, "b": 2, "a": "zwei"})") << false
        << QByteArray(R"({"a": "zwei", "show_tutorial": false, "b": 2})");

    // A number the library cannot hold spoils only its own member: it is
    // kept as it stood, every other member keeps its value, and only the
    // member the operator changed is written anew.
    QTest::newRow("one number past a double")
        << PlainFile
        << QByteArray(R"({"show_tutorial": false, "lines_per_slide": 1e400, )"
                      R"("keep_sections_together": true, "closing_verse": "Rab"})")
        << false
        << QByteArray(R"({"show_tutorial": false, "lines_per_slide": 1e400, )"
                      R"("keep_sections_together": true, "closing_verse": "Rab"})");
    // A double ends near 1.8e308. Numbers beyond it keep even their spelling, "-1E+400", inside
    // arrays and inner objects too, while the member beside them is changed.
    QTest::newRow("numbers past a double, nested")
        << PlainFile << QByteArray(R"({"a": [1, -1E+400, {"b": 2.5e99999}], "show_tutorial": true})")
        << true << QByteArray(R"({"a": [1, -1E+400, {"b": 2.5e99999}], "show_tutorial": false})");
    // A 9 and 399 zeros: too large without any exponent, so looking for an "e" would not be enough
    // to find such numbers.
    QTest::newRow("an integer of 400 digits")
        << PlainFile << QByteArray("{\"n\": 9" + QByteArray(399, '0') + "}") << true
        << QByteArray("{\"n\": 9" + QByteArray(399, '0') + ", \"show_tutorial\": false}");
    // JSON allows no leading zero, so this is a broken file and not a large number; the default
    // applies and the content is replaced.
    QTest::newRow("past a double, but no JSON number")
        << PlainFile << QByteArray(R"({"show_tutorial": false, "a": 01e400})") << true
        << kDefaultWritten;
    // Keeping the large number must not make the reader overlook the trailing comma.
    QTest::newRow("past a double, in a broken file")
        << PlainFile << QByteArray(R"({"show_tutorial": false, "a": 1e400,})") << true
        << kDefaultWritten;
    // A file past the bound is never read, and never replaced.
    QTest::newRow("past the size bound")
        << PlainFile
        << QByteArray(R"({"show_tutorial": false, "x": ")" +
                      QByteArray(kMaxSettingsFileBytes, 'a') + R"("})")
        << true << QByteArray();

    // Everything that is not one strict-UTF-8 JSON object: the default.
    {
        // The object itself is the first of the 256 levels.
        const QByteArray deepest = QByteArray(255, '[') + QByteArray(255, ']');
        // One object and 255 arrays make exactly 256 levels.
        QTest::newRow("nested as deep as allowed")
            << PlainFile << QByteArray("{\"a\": " + deepest + "}") << true
            << QByteArray("{\"a\": " + deepest + ", \"show_tutorial\": false}");
        // The extra bracket makes 1 + 1 + 255 = 257 levels, and the whole file is refused.
        QTest::newRow("nested one level too deep")
            << PlainFile << QByteArray("{\"a\": [" + deepest + "]}") << true << kDefaultWritten;
        // A reader that recursed once for each level could run out of stack here; the row expects
        // the plain default instead.
        QTest::newRow("nested 100000 levels deep")
            << PlainFile
            << QByteArray("{\"a\": " + QByteArray(100000, '[') + QByteArray(100000, ']') + "}")
            << true << kDefaultWritten;
        // A depth count has to skip strings, and the escaped quote must not end the string early,
        // or the brackets and the brace would be counted as levels.
        QTest::newRow("brackets inside strings do not nest")
            << PlainFile
            << QByteArray("{\"a\": \"" + QByteArray(1000, '[') + "\\\"{\", \"show_tutorial\": 0}")
            << false << QByteArray("{\"a\": \"" + QByteArray(1000, '[') + "\\\"{\", \"show_tutorial\": false}");
    }
    // The length is given because the text holds a NUL, at which a plain C string would end: 24
    // bytes of object, the NUL and a brace make 26. What follows the NUL must still spoil the
    // file.
    QTest::newRow("NUL byte after the object")
        << PlainFile << QByteArray("{\"show_tutorial\": false}\0{", 26) << true << kDefaultWritten;
    QTest::newRow("byte-order mark")
        << PlainFile << QByteArray("\xEF\xBB\xBF{\"show_tutorial\": false}") << true
        << kDefaultWritten;
    // The file exists with no bytes in it, unlike the NoFile row, though both have the same
    // content column.
    QTest::newRow("empty file") << PlainFile << QByteArray() << true << kDefaultWritten;
    QTest::newRow("only spaces") << PlainFile << QByteArray(" \n") << true << kDefaultWritten;
    QTest::newRow("array") << PlainFile << QByteArray(R"([{"show_tutorial": false}])") << true
                           << kDefaultWritten;
    QTest::newRow("string") << PlainFile << QByteArray(R"("show_tutorial")") << true
                            << kDefaultWritten;
    QTest::newRow("number") << PlainFile << QByteArray("0") << true << kDefaultWritten;
    // A top-level false is not taken for the value of the key; without an object the default
    // holds.
    QTest::newRow("bare false") << PlainFile << QByteArray("false") << true << kDefaultWritten;
    QTest::newRow("null document") << PlainFile << QByteArray("null") << true << kDefaultWritten;
    QTest::newRow("trailing comma")
        << PlainFile << QByteArray(R"({"show_tutorial": false,})") << true << kDefaultWritten;
    QTest::newRow("cut short") << PlainFile << QByteArray(R"({"show_tutorial": fal)") << true
                               << kDefaultWritten;
    QTest::newRow("two documents")
        << PlainFile << QByteArray(R"({"show_tutorial": false} {})") << true << kDefaultWritten;
    QTest::newRow("latin-1 byte") << PlainFile
                                  << QByteArray("{\"show_tutorial\": false, \"ad\": \"G\xFCn\"}")
                                  << true << kDefaultWritten;
    // C0 AF is a two-byte form of "/", which strict UTF-8 forbids because one byte is enough.
    QTest::newRow("overlong utf-8")
        << PlainFile << QByteArray("{\"show_tutorial\": false, \"a\": \"\xC0\xAF\"}") << true
        << kDefaultWritten;
    QTest::newRow("raw line feed in string")
        << PlainFile << QByteArray("{\"show_tutorial\": false, \"a\": \"x\ny\"}") << true
        << kDefaultWritten;

    // Places that cannot be read or written.
    QTest::newRow("folder named settings.json")
        << FolderNamedSettings << QByteArray() << true << QByteArray();
    // No new file can be made and renamed into place here, so the save has to write into the
    // existing one.
    QTest::newRow("folder takes no new file, file writable")
        << ReadOnlyFolder << QByteArray(R"({"a": 1})") << true
        << QByteArray(R"({"a": 1, "show_tutorial": false})");
    QTest::newRow("nothing writable")
        << ReadOnlyFolderAndFile << QByteArray(R"({"a": 1})") << true << QByteArray();
    // Saving does not create the missing folder.
    QTest::newRow("folder missing") << NoParentFolder << QByteArray() << true << QByteArray();
}

void TestSettings::loadAndTickedOk()
{
    QFETCH(Setup, setup);
    QFETCH(QByteArray, content);
    QFETCH(bool, show);
    QFETCH(QByteArray, written);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // For NoParentFolder the path leads into a folder that is never made.
    const QString folder = setup == NoParentFolder ? tmp.filePath("gone") : tmp.path();
    const QString path = QDir(folder).filePath("settings.json");

    switch (setup) {
    case PlainFile:
    case ReadOnlyFolder:
    case ReadOnlyFolderAndFile:
        QVERIFY(writeAll(path, content));
        break;
    case FolderNamedSettings:
        QVERIFY(QDir().mkdir(path));
        break;
    case NoFile:
    case NoParentFolder:
        break;
    }
    // The order matters: the file is written first, then loses its own write permission, and the
    // folder is closed last.
    if (setup == ReadOnlyFolderAndFile)
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
    // The execute right stays, because without it the file inside could not be reached at all.
    if (setup == ReadOnlyFolder || setup == ReadOnlyFolderAndFile)
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // Declared after tmp, so it runs before tmp is deleted, also when a check or a skip leaves
    // early. A folder still closed to writing could not be emptied.
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    // A user such as root ignores these rights, and the save would succeed where the row expects
    // no change.
    if (setup == ReadOnlyFolderAndFile && QFileInfo(path).isWritable())
        QSKIP("this user writes read-only files anyway");
    // No skip here: the expected bytes are the same whichever way the save takes.
    if (setup == ReadOnlyFolder && QFileInfo(folder).isWritable())
        qInfo("this user writes read-only folders: the rename path is tested, not the fallback");

    QCOMPARE(show_tutorial_requested(load_settings(path)), show);

    Settings settings = load_settings(path);
    // An existing key keeps its place when assigned to; a missing one is added at the end.
    settings["show_tutorial"] = false;
    save_settings(settings, path);

    if (written.isNull()) {
        switch (setup) {
        case FolderNamedSettings:
            QVERIFY(QFileInfo(path).isDir());
            break;
        case NoParentFolder:
            QVERIFY(!QFileInfo::exists(folder));
            break;
        default:
            // Reached by the file that is too large and by the one that may not be written: their
            // bytes must be untouched.
            QCOMPARE(readAll(path), content);
            break;
        }
    } else {
        QCOMPARE(readAll(path), written);
        // Read back, the written file means what was saved.
        QVERIFY(load_settings(path) == settings);
    }
    // A temporary file left behind by the save, hidden or not, would show up as a second name.
    if (QFileInfo::exists(folder))
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"settings.json"});
}

void TestSettings::tooLargeIsTold()
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("settings.json");
    // One byte past the bound. Spaces are no JSON either, so tooLarge is what tells this case from
    // a merely broken file.
    QVERIFY(writeAll(path, QByteArray(kMaxSettingsFileBytes + 1, ' ')));
    const SettingsRead read = read_settings(path);
    QVERIFY(read.tooLarge);
    QVERIFY(read.settings == default_settings());
    QVERIFY(writeAll(path, QByteArray(kMaxSettingsFileBytes, ' ')));
    QVERIFY(!read_settings(path).tooLarge); // at the bound: read (and no JSON)
}

void TestSettings::writerNeverFailsOnBrokenUtf8()
{
    // Strings built in code are not checked by the parser; the writer still
    // produces valid, escaped output instead of throwing.
    Settings settings = Settings::object();
    // The literal is split because "b" is a hexadecimal digit and would otherwise be read as part
    // of the \xFF escape.
    settings["k"] = std::string("a\xFF"
                                "b\xE2\x82");
    // Each broken byte becomes one U+FFFD: one for FF, and two for E2 82, the start of a
    // three-byte character whose last byte is missing.
    QCOMPARE(QByteArray::fromStdString(settings_to_text(settings)),
             QByteArray(R"({"k": "a\ufffdb\ufffd\ufffd"})"));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
