// The fast ways through song loading: the one-pass reader of plain song
// documents must read exactly what the general XML reader reads, or leave
// the document to it; the folder loop reads every file afresh into one
// buffer and takes file names as the bytes they are.
#include "library/plain_song_reader.h"
#include "library/song_library.h"
#include "library/xml_text_decoder.h"
#include "support/shared_folder.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

// What the two readers made of one document. Both stay empty when the bytes cannot be decoded, so
// such a document counts as refused by both.
struct Reading {
    std::optional<IlahiKaydi> plain;
    std::optional<IlahiKaydi> general;
};

// Decodes once and gives the same text to both readers, so a difference between the results comes
// from the readers and not from the decoding.
Reading read_both(const QByteArray& bytes)
{
    const std::optional<QString> text = decode_xml_document(bytes);
    if (!text)
        return {};
    return {read_plain_song(*text), read_song_xml(*text)};
}

} // namespace

// The class is declared in a .cpp file, so the moc output is included at the end of it. QTest
// calls the slot ending in _data first and then runs the slot of the same name once for each row.
class TestSongLoading final : public QObject {
    Q_OBJECT

private slots:
    void plainReaderAgreesWithGeneralReader_data();
    void plainReaderAgreesWithGeneralReader();
    void plainReaderTakesGeneratedLibrary();
    void readsEveryFileWhole();
    void readsFileNamedInAnyBytes();
};

void TestSongLoading::plainReaderAgreesWithGeneralReader_data()
{
    QTest::addColumn<QByteArray>("document");
    // A row marked false fails if the one-pass reader takes the document at all, even if it reads
    // it correctly.
    QTest::addColumn<bool>("plain"); // taken on by the one-pass reader

    // The forms song files are written in.
    QTest::newRow("title and lyrics")
        << QByteArray("<song><title>A</title><lyrics>x\ny</lyrics></song>") << true;
    QTest::newRow("declaration, comments around the root")
        << QByteArray(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- c -->\n<song><title>Ş</title>"
               "</song>\n<!-- end -->\n")
        << true;
    QTest::newRow("declaration in single quotes, standalone")
        << QByteArray("<?xml version='1.0' standalone='yes' ?><song/>") << true;
    // XML turns CR LF and a lone CR into one line feed each. The LF CR pair is therefore two line
    // ends, and the text is a, b, c, an empty line, d.
    QTest::newRow("line ends") << QByteArray("<song><lyrics>a\r\nb\rc\n\rd</lyrics></song>")
                               << true;
    // A carriage return written as a reference is exempt from line-end conversion. Conversion has
    // to come before references are replaced, or the CR of &#13; and the line feed after it would
    // melt into one.
    QTest::newRow("carriage return by reference")
        << QByteArray("<song><lyrics>a&#13;\nb&#xD;</lyrics></song>") << true;
    // The last reference lies beyond U+FFFF and takes two UTF-16 units in a QString. Both the
    // hexadecimal and the decimal form are covered.
    QTest::newRow("predefined and character references")
        << QByteArray("<song><title>&lt;&gt;&amp;&apos;&quot;&#x130;&#305;&#x1D11E;</title></song>")
        << true;
    // Inside CDATA the <b> and & are plain text, but CR LF still becomes one line feed.
    QTest::newRow("CDATA and comments inside the value")
        << QByteArray("<song><lyrics>a<![CDATA[<b>&c\r\n]]>d<!-- x -->e</lyrics></song>") << true;
    // Text stands after the child in the title, and the child comes before any text in the lyrics.
    // A reader that skipped children and joined the pieces would differ here from one that stops
    // at the child.
    QTest::newRow("child element ends the value")
        << QByteArray("<song><title>A<b>B</b>C</title><lyrics><i/>L</lyrics></song>") << true;
    QTest::newRow("first title and lyrics count")
        << QByteArray(
               "<song><title>1</title><lyrics>a</lyrics><title>2</title><lyrics>b</lyrics></song>")
        << true;
    QTest::newRow("empty elements") << QByteArray("<song><title/><lyrics></lyrics></song>") << true;
    // The title sits one level too deep, so matching names without regard to depth would wrongly
    // find N.
    QTest::newRow("nested title does not count")
        << QByteArray("<song><x><title>N</title></x></song>") << true;
    QTest::newRow("root named title") << QByteArray("<title><lyrics>L</lyrics></title>") << true;
    QTest::newRow("name with capital") << QByteArray("<song><Title>T</Title></song>") << true;
    // The > inside the quoted value must not end the tag. White space is also allowed around the
    // equals sign and before the closing > of start and end tags.
    QTest::newRow("attributes and white space in tags")
        << QByteArray("<song id=\"1\" lang = 'tr' ><title a=\"x>y\" >T</title ></song >") << true;
    QTest::newRow("characters beyond U+FFFF")
        << QByteArray("<song><title>\xF0\x9D\x84\x9E</title></song>") << true;

    // Left to the general reader, which accepts these.
    QTest::newRow("internal entity")
        << QByteArray("<!DOCTYPE song [<!ENTITY n \"R\">]><song><title>&n;</title></song>")
        << false;
    QTest::newRow("default namespace")
        << QByteArray("<song xmlns=\"urn:x\"><title>T</title></song>") << false;
    QTest::newRow("prefixed names")
        << QByteArray("<s:song xmlns:s=\"urn:x\"><title>T</title></s:song>") << false;
    QTest::newRow("processing instruction in a value")
        << QByteArray("<song><title>A<?pi x?>B</title></song>") << false;
    // The a in the name is written \x61 because a plain a straight after \x9F would be read as a
    // further hex digit of that escape.
    QTest::newRow("name outside ASCII")
        << QByteArray("<\xC5\x9F\x61rk\xC4\xB1><title>T</title></\xC5\x9F\x61rk\xC4\xB1>") << false;
    QTest::newRow("attribute with a reference")
        << QByteArray("<song a=\"&amp;\"><title>T</title></song>") << false;
    QTest::newRow("version 1.1") << QByteArray("<?xml version=\"1.1\"?><song/>") << false;

    // Not well-formed: the general reader rejects them.
    QTest::newRow("mismatched tags") << QByteArray("<song><title>T</lyrics></song>") << false;
    QTest::newRow("two roots") << QByteArray("<a/><b/>") << false;
    QTest::newRow("text after the root") << QByteArray("<a/>x") << false;
    QTest::newRow("end tag first") << QByteArray("</a>") << false;
    QTest::newRow("undefined entity") << QByteArray("<a>&nbsp;</a>") << false;
    QTest::newRow("control character") << QByteArray("<a>\x01</a>") << false;
    QTest::newRow("reference to a control character") << QByteArray("<a>&#1;</a>") << false;
    QTest::newRow("repeated attribute") << QByteArray("<a x=\"1\" x=\"2\"/>") << false;
    // XML forbids this sequence in text outside a CDATA section, although a lone > is allowed
    // there.
    QTest::newRow("]]> in text") << QByteArray("<a>]]></a>") << false;
    QTest::newRow("-- in a comment") << QByteArray("<a><!-- a -- b --></a>") << false;
    QTest::newRow("< in an attribute") << QByteArray("<a x=\"<\"/>") << false;
    QTest::newRow("never closed") << QByteArray("<song><title>T</title>") << false;
    // The text ends before the semicolon, so a reader scanning for it must stop at the end of the
    // input.
    QTest::newRow("cut inside a reference") << QByteArray("<song>&amp") << false;
    // The row holds one space, so there is something to decode but no root element to find.
    QTest::newRow("empty document") << QByteArray(" ") << false;
}

void TestSongLoading::plainReaderAgreesWithGeneralReader()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, plain);
    const Reading reading = read_both(document);
    QCOMPARE(reading.plain.has_value(), plain);
    // The check runs one way only: what the plain reader accepts, the general one must accept with
    // the same values. The plain reader may refuse a good document, because the general one can
    // still read it.
    if (reading.plain) {
        QVERIFY(reading.general.has_value());
        QCOMPARE(reading.plain->title, reading.general->title);
        QCOMPARE(reading.plain->lyrics, reading.general->lyrics);
    }
    // Whichever reader takes it, the document reads as the general reader
    // reads it.
    const auto song = parse_song_document(document);
    // For bytes that do not decode, the general reading is empty too, so this also demands that
    // parse_song_document refuse them.
    QCOMPARE(song.has_value(), reading.general.has_value());
    if (song) {
        QCOMPARE(song->title, reading.general->title);
        QCOMPARE(song->lyrics, reading.general->lyrics);
    }
}

void TestSongLoading::plainReaderTakesGeneratedLibrary()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("ilahiler"));
    QProcess generator;
    generator.start(shared_path(QStringLiteral("tools/make-song-library")),
                    {QStringLiteral("-n"), QStringLiteral("300"), folder});
    // Only a generator that cannot be started skips the test. One that starts and then fails or
    // runs past two minutes is a failure.
    if (!generator.waitForStarted())
        QSKIP("the shared song library generator is not there");
    QVERIFY(generator.waitForFinished(120000));
    QCOMPARE(generator.exitCode(), 0);

    int songs = 0;
    int plain = 0;
    // QDir leaves out names beginning with a full stop unless Hidden is asked for, and those files
    // should be compared as well.
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        const Reading reading = read_both(readAll(file.filePath()));
        // A document the general reader refuses must be refused by the plain one too. It is no
        // song, so it stays out of both counts and does not lower the share worked out below.
        if (!reading.general) {
            QVERIFY2(!reading.plain, qPrintable(file.fileName()));
            continue;
        }
        ++songs;
        if (!reading.plain)
            continue;
        ++plain;
        QCOMPARE(reading.plain->title, reading.general->title);
        QCOMPARE(reading.plain->lyrics, reading.general->lyrics);
    }
    // Without this check an empty folder would pass the share test below, as 0 >= 0 holds. With
    // exactly 300 songs the plain reader must take at least 270: 27000 >= 27000 passes, while 269
    // gives 26900 and fails.
    QVERIFY(songs >= 300);
    // Only the edge cases (entities, namespaces, instructions) are left to
    // the general reader; if the plain reader took on much less, loading
    // would be slow again.
    QVERIFY2(plain * 100 >= songs * 90,
             qPrintable(QStringLiteral("%1 of %2").arg(plain).arg(songs)));
}

void TestSongLoading::readsEveryFileWhole()
{
    // One buffer serves every file: a short file read after a long one
    // must not keep any of the long one's bytes, whatever the listing order.
    QTemporaryDir dir;
    // Eleven characters a line, twelve bytes in UTF-8 because of the dotless i, make about 60000
    // bytes. That is far longer than the other files, so leftovers would show.
    const QString longLyrics = QStringLiteral("uzun satır\n").repeated(5000);
    QVERIFY(
        writeAll(dir.filePath(QStringLiteral("a.xml")),
                 "<song><title>Uzun</title><lyrics>" + longLyrics.toUtf8() + "</lyrics></song>"));
    QVERIFY(writeAll(dir.filePath(QStringLiteral("b.xml")),
                     "<song><title>Kısa</title><lyrics>k</lyrics></song>"));
    // The root is never closed, so this file gives no song and must not disturb the ones read
    // after it.
    QVERIFY(writeAll(dir.filePath(QStringLiteral("c.xml")), "<song><title>Bozuk</title>"));
    QVERIFY(
        writeAll(dir.filePath(QStringLiteral("d.xml")),
                 "<song><title>Orta</title><lyrics>" + QByteArray(300, 'o') + "</lyrics></song>"));
    const auto songs = load_song_folder(dir.path());
    QCOMPARE(songs.size(), std::size_t(3));
    // The songs come back in the order of their titles, not of their file names: b.xml, then
    // d.xml, then a.xml.
    QCOMPARE(songs[0].title, QStringLiteral("Kısa"));
    QCOMPARE(songs[0].lyrics, QStringLiteral("k"));
    QCOMPARE(songs[1].title, QStringLiteral("Orta"));
    QCOMPARE(songs[1].lyrics, QString(300, QLatin1Char('o')));
    QCOMPARE(songs[2].title, QStringLiteral("Uzun"));
    QCOMPARE(songs[2].lyrics, longLyrics);
}

void TestSongLoading::readsFileNamedInAnyBytes()
{
    // A name that is not UTF-8 is still a name that does not begin with a
    // full stop.
    QTemporaryDir dir;
    // The bytes FE and FF occur nowhere in valid UTF-8. The file is made with plain system calls
    // because a QString path could not carry this name.
    const QByteArray name = QFile::encodeName(dir.path()) + "/\xFE\xFF-ilahi.xml";
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    // QTemporaryDir cannot remove a name that it cannot decode.
    const auto removeFile = qScopeGuard([&name] { ::unlink(name.constData()); });
    const QByteArray song = "<song><title>Ad</title><lyrics>s</lyrics></song>";
    // QCOMPARE needs the same type on both sides, and write returns ssize_t. A short write would
    // leave a cut document, so it fails here and not in the checks of the loaded song.
    QCOMPARE(::write(fd, song.constData(), std::size_t(song.size())), ssize_t(song.size()));
    ::close(fd);
    const auto songs = load_song_folder(dir.path());
    QCOMPARE(songs.size(), std::size_t(1));
    QCOMPARE(songs[0].title, QStringLiteral("Ad"));
}

QTEST_GUILESS_MAIN(TestSongLoading)
#include "tst_song_loading.moc"
