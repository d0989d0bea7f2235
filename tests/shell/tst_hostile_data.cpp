// Start-up against a hostile data folder: pipes, folders and devices where
// files belong, files of hundreds of megabytes, nesting a hundred thousand
// levels deep, link loops, unreadable files, entity bombs and entities that
// point outside the data folder. Each start-up runs in a child process (the
// real main window, built as main builds it), so a hang or a crash shows up
// as a timeout or an exit status instead of taking the test down.
#include "support/test_files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <grp.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#if defined(__SANITIZE_ADDRESS__)
#define KORIVEL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORIVEL_ASAN 1
#endif
#endif

namespace {

constexpr int kStartupTimeoutMs = 120000;
constexpr qint64 kMiB = 1024 * 1024;
constexpr uid_t kNobody = 65534;

// Peak memory allowed for one start-up: what an empty window takes, plus
// ten times the largest file. A song file is held as bytes, as text (two
// bytes a character) after decoding, again inside the XML reader, in the
// record and lower-cased in the search index; the verse parser keeps a
// growing string twice and copies it into its error message. The worst of
// these measures about nine times the file. Anything that expands or leaks
// per reference or per file goes far beyond.
constexpr qint64 kBaseRssBytes = 250 * kMiB;
constexpr qint64 kRssPerFileByte = 10;

struct SongExpectation {
    QString title;
    qsizetype lyricsLength = 0;
    QByteArray lyricsSha1;
};

QByteArray sha1(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

QByteArray song_xml(const QString& title, const QString& lyrics)
{
    return "<song><title>" + title.toUtf8() + "</title><lyrics>" + lyrics.toUtf8() +
           "</lyrics></song>";
}

QByteArray verse_json(const char* kitap, const char* bolum, const char* ayet, const char* metin)
{
    return QByteArray("{\"kitap\": \"") + kitap + "\", \"bolum\": " + bolum +
           ", \"ayet\": " + ayet + ", \"metin\": \"" + metin + "\"}";
}

const QByteArray kVerse1 = verse_json("Yuhanna", "3", "16", "Çünkü Tanrı dünyayı öyle sevdi ki");
const QByteArray kVerse2 = verse_json("Mezmur", "\"23\"", "\"1\"", "Rab çobanımdır");
const QByteArray kVerse3 = verse_json("Yaratılış", "1", "1", "Başlangıçta Tanrı");

// Code-point order, computed apart from the code under test.
bool ucs4_less(const SongExpectation& a, const SongExpectation& b)
{
    const auto ua = a.title.toUcs4();
    const auto ub = b.title.toUcs4();
    return std::lexicographical_compare(ua.begin(), ua.end(), ub.begin(), ub.end());
}

// A base folder as it stands next to the program: settings that keep the
// guide shut, a data folder with a good verse file and a few good songs.
// The hostile parts are added by each case, which also says what must load.
class BaseFolder final {
public:
    explicit BaseFolder(const QByteArray& secret)
    {
        const QDir base(m_dir.path());
        QVERIFY(base.mkpath(QStringLiteral("data/ilahiler")));
        QVERIFY(writeAll(base.filePath(QStringLiteral("settings.json")),
                         R"({"show_tutorial": false})"));
        // Outside the data folder, beside it: must never be read.
        QVERIFY(writeAll(secretFile(), secret));
        writeData(QStringLiteral("kutsal_kitap.json"),
                  "[" + kVerse1 + ",\n" + kVerse2 + ",\n" + kVerse3 + "]\n");
        verses = 3;
        addSong(QStringLiteral("rab.xml"), QStringLiteral("Rab yücedir"),
                QStringLiteral("[V1]\n Rab yücedir\n\n[C]\n Şükür"));
        addSong(QStringLiteral("coban.xml"), QStringLiteral("Çoban"),
                QStringLiteral("Rab çobanımdır\neksiğim olmaz"));
        addSong(QStringLiteral("agla.xml"), QStringLiteral("Ağla"), QStringLiteral("Ağlama"));
    }

    QString path() const { return m_dir.path(); }
    QString data(const QString& name = {}) const
    {
        return QDir(m_dir.path()).filePath(QStringLiteral("data/") + name);
    }
    QString song(const QString& name) const { return data(QStringLiteral("ilahiler/") + name); }
    QString secretFile() const { return QDir(m_dir.path()).filePath(QStringLiteral("gizli.txt")); }

    void writeData(const QString& name, const QByteArray& bytes)
    {
        QVERIFY(writeAll(data(name), bytes));
        noteSize(bytes.size());
    }
    void writeSong(const QString& name, const QByteArray& bytes)
    {
        writeData(QStringLiteral("ilahiler/") + name, bytes);
    }
    // A song file that must load with this title and these lyrics.
    void addSong(const QString& name, const QString& title, const QString& lyrics)
    {
        writeSong(name, song_xml(title, lyrics));
        expectSong(title, lyrics);
    }
    void expectSong(const QString& title, const QString& lyrics)
    {
        songs.append({title, lyrics.size(), sha1(lyrics.toUtf8())});
    }
    void noteSize(qint64 size) { largestFile = std::max(largestFile, size); }

    int verses = 0;
    QList<SongExpectation> songs;
    qint64 largestFile = 0;
    bool asNobody = false;

private:
    QTemporaryDir m_dir;
};

// Writes head, then `repeats` copies of unit, then tail, in large writes;
// returns the SHA-1 of the repeated part.
QByteArray write_repeated(const QString& path, const QByteArray& head, const QByteArray& unit,
                          qint64 repeats, const QByteArray& tail)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const qint64 perChunk = std::max<qint64>(1, 8 * kMiB / unit.size());
    const QByteArray chunk = unit.repeated(perChunk);
    bool ok = file.write(head) == head.size();
    for (qint64 left = repeats; ok && left > 0; left -= perChunk) {
        const QByteArray part = left >= perChunk ? chunk : unit.repeated(left);
        ok = file.write(part) == part.size();
        hash.addData(part);
    }
    ok = ok && file.write(tail) == tail.size();
    return ok ? hash.result().toHex() : QByteArray();
}

// The verse file cases come first; the rest are song cases.
enum class Case {
    VersePipe,
    VerseFolder,
    VerseHugeWhiteSpace,
    VerseHugeString,
    VerseDeepArrays,
    SongDeepElements,
    SongHugeLyrics,
    SongLinkLoops,
    SongUnreadable,
    SongDevices,
    SongBillionLaughs,
    SongQuadraticBlowup,
    SongHostnameEntity,
    SongEntitiesOutside,
};

constexpr int kDepth = 100000;
#if defined(KORIVEL_ASAN) || !defined(__OPTIMIZE__)
// Unoptimised and under the sanitizers the JSON parser reads a few megabytes
// a second; a tenth of the size still goes far past anything it buffers.
constexpr qint64 kHugeVerseBytes = 20 * kMiB;
#else
constexpr qint64 kHugeVerseBytes = 200 * kMiB;
#endif
constexpr qint64 kHugeLyricsBytes = 50 * kMiB;

void make_verse_case(Case c, BaseFolder& base)
{
    const QString verses = base.data(QStringLiteral("kutsal_kitap.json"));
    QVERIFY(QFile::remove(verses));
    switch (c) {
    case Case::VersePipe:
        QVERIFY(::mkfifo(QFile::encodeName(verses).constData(), 0644) == 0);
        base.verses = 0;
        break;
    case Case::VerseFolder:
        QVERIFY(QDir().mkdir(verses));
        base.verses = 0;
        break;
    case Case::VerseHugeWhiteSpace: {
        // Valid JSON: the verses on either side of the white space load.
        const QByteArray space = QByteArray(1023, ' ') + '\n';
        QVERIFY(!write_repeated(verses, "[" + kVerse1 + ",\n" + kVerse2 + ",", space,
                                kHugeVerseBytes / space.size(), kVerse3 + "]")
                     .isEmpty());
        base.noteSize(QFileInfo(verses).size());
        base.verses = 3;
        break;
    }
    case Case::VerseHugeString:
        // One verse text that never ends: the file is not JSON.
        QVERIFY(!write_repeated(verses, "[" + kVerse1 + ",\n{\"kitap\": \"Yuhanna\", \"metin\": \"",
                                "Rab yücedir ", kHugeVerseBytes / 13, {})
                     .isEmpty());
        base.noteSize(QFileInfo(verses).size());
        base.verses = 0;
        break;
    case Case::VerseDeepArrays:
        base.writeData(QStringLiteral("kutsal_kitap.json"),
                       "[" + kVerse1 + ", " + QByteArray(kDepth, '[') + QByteArray(kDepth, ']') +
                           ", " + kVerse3 + "]");
        base.verses = 2;
        break;
    default:
        QFAIL("not a verse case");
    }
}

void make_song_case(Case c, BaseFolder& base, const QString& outside)
{
    const QByteArray outsideUrl = "file://" + QFile::encodeName(outside);
    switch (c) {
    case Case::SongDeepElements: {
        const QByteArray open = QByteArray("<a>").repeated(kDepth);
        const QByteArray close = QByteArray("</a>").repeated(kDepth);
        base.writeSong(QStringLiteral("derin.xml"),
                       "<song><title>Derin</title><lyrics>derin söz</lyrics>" + open + close +
                           "</song>");
        base.expectSong(QStringLiteral("Derin"), QStringLiteral("derin söz"));
        // The lyrics are the text before the first child.
        base.writeSong(QStringLiteral("derin-soz.xml"),
                       "<song><title>Derin söz</title><lyrics>önce" + open + close +
                           "sonra</lyrics></song>");
        base.expectSong(QStringLiteral("Derin söz"), QStringLiteral("önce"));
        // Never closed: not well-formed, left out.
        base.writeSong(QStringLiteral("kapanmaz.xml"),
                       "<song><title>Kapanmaz</title><lyrics>x</lyrics>" + open + "</song>");
        break;
    }
    case Case::SongHugeLyrics: {
        const QString line = QStringLiteral(" Rab İsa bizimle, şükürler olsun\n");
        const QByteArray unit = line.toUtf8();
        const qint64 repeats = kHugeLyricsBytes / unit.size();
        const QString path = base.song(QStringLiteral("buyuk.xml"));
        const QByteArray hash = write_repeated(path, "<song><title>Büyük</title><lyrics>", unit,
                                               repeats, "</lyrics></song>");
        QVERIFY(!hash.isEmpty());
        base.noteSize(QFileInfo(path).size());
        base.songs.append({QStringLiteral("Büyük"), qsizetype(repeats * line.size()), hash});
        break;
    }
    case Case::SongLinkLoops:
        QVERIFY(QFile::link(QStringLiteral("b.xml"), base.song(QStringLiteral("a.xml"))));
        QVERIFY(QFile::link(QStringLiteral("a.xml"), base.song(QStringLiteral("b.xml"))));
        QVERIFY(QFile::link(QStringLiteral("kendi.xml"), base.song(QStringLiteral("kendi.xml"))));
        QVERIFY(QFile::link(QStringLiteral("yok.xml"), base.song(QStringLiteral("kirik.xml"))));
        break;
    case Case::SongUnreadable:
        base.writeSong(QStringLiteral("gizli.xml"), song_xml(QStringLiteral("Gizli"), {}));
        QVERIFY(::chmod(QFile::encodeName(base.song(QStringLiteral("gizli.xml"))).constData(), 0) ==
                0);
        base.asNobody = ::geteuid() == 0; // root reads it all the same
        break;
    case Case::SongDevices:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), base.song(QStringLiteral("zero.xml"))));
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), base.song(QStringLiteral("null.xml"))));
        QVERIFY(
            QFile::link(QStringLiteral("/dev/urandom"), base.song(QStringLiteral("urandom.xml"))));
        QVERIFY(::mkfifo(QFile::encodeName(base.song(QStringLiteral("boru.xml"))).constData(),
                         0644) == 0);
        // Names that are devices elsewhere are plain files here.
        base.addSong(QStringLiteral("CON.xml"), QStringLiteral("CON"), QStringLiteral("con"));
        base.addSong(QStringLiteral("NUL"), QStringLiteral("NUL"), QStringLiteral("nul"));
        base.addSong(QStringLiteral("com1.xml"), QStringLiteral("com1"), QStringLiteral("com"));
        break;
    case Case::SongBillionLaughs: {
        QByteArray dtd = "<!ENTITY lol0 \"lol\">";
        for (int i = 1; i < 10; ++i) {
            dtd += "<!ENTITY lol" + QByteArray::number(i) + " \"" +
                   ("&lol" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
        }
        base.writeSong(QStringLiteral("kahkaha.xml"),
                       "<?xml version=\"1.0\"?><!DOCTYPE song [" + dtd +
                           "]><song><title>Kahkaha</title><lyrics>&lol9;</lyrics></song>");
        break;
    }
    case Case::SongQuadraticBlowup: {
        // Each reference stays under the reader's limit for one entity; a
        // million of them expand to gigabytes.
        const QByteArray big = "<!ENTITY a \"" + QByteArray(4000, 'x') + "\">";
        base.writeSong(QStringLiteral("kare.xml"),
                       "<!DOCTYPE song [" + big + "]><song><title>Kare</title><lyrics>" +
                           QByteArray("&a;").repeated(1000000) + "</lyrics></song>");
        base.writeSong(QStringLiteral("kare-ayri.xml"),
                       "<!DOCTYPE song [" + big + "]><song><title>Kare ayrı</title><x>" +
                           QByteArray("<y>&a;</y>").repeated(300000) + "</x></song>");
        base.writeSong(QStringLiteral("kare-dtd.xml"),
                       "<!DOCTYPE song [<!ENTITY % d \"<!ENTITY b '" + QByteArray(4000, 'x') +
                           "'>\">" + QByteArray("%d;").repeated(1000000) +
                           "]><song><title>Kare DTD</title></song>");
        // Entities used as they are meant to be still expand.
        base.writeSong(QStringLiteral("nakarat.xml"),
                       "<!DOCTYPE song [<!ENTITY n \"Rab yücedir\">]><song><title>Nakarat</title>"
                       "<lyrics>&n;\n&n;\n&n;</lyrics></song>");
        base.expectSong(QStringLiteral("Nakarat"),
                        QStringLiteral("Rab yücedir\nRab yücedir\nRab yücedir"));
        break;
    }
    case Case::SongHostnameEntity:
        base.writeSong(QStringLiteral("dis.xml"),
                       "<!DOCTYPE song [<!ENTITY e SYSTEM \"file:///etc/hostname\">]>" +
                           song_xml(QStringLiteral("Dış"), QStringLiteral("önce &e; sonra")));
        // An external entity is never loaded: only the text around it stays.
        base.expectSong(QStringLiteral("Dış"), QStringLiteral("önce  sonra"));
        break;
    case Case::SongEntitiesOutside: {
        const QList<std::pair<QString, QByteArray>> files{
            {QStringLiteral("Mutlak"),
             "<!DOCTYPE song [<!ENTITY e SYSTEM \"" + outsideUrl + "/gizli.txt\">]>"},
            {QStringLiteral("Göreli"), "<!DOCTYPE song [<!ENTITY e SYSTEM \"../../gizli.txt\">]>"},
            {QStringLiteral("DTD"), "<!DOCTYPE song SYSTEM \"" + outsideUrl + "/dis.dtd\">"},
            {QStringLiteral("Parametre"),
             "<!DOCTYPE song [<!ENTITY % p SYSTEM \"" + outsideUrl + "/dis.dtd\"> %p;]>"}};
        for (const auto& [title, doctype] : files) {
            base.writeSong(title + QStringLiteral(".xml"),
                           doctype + song_xml(title, QStringLiteral("önce &e; sonra")));
            base.expectSong(title, QStringLiteral("önce  sonra"));
        }
        break;
    }
    default:
        QFAIL("not a song case");
    }
}

} // namespace

Q_DECLARE_METATYPE(Case)

namespace {

struct Figures {
    QByteArray row;
    qint64 wallMs;
    qint64 buildMs;
    qint64 peakRssMiB;
    qint64 largestFileMiB;
};

} // namespace

class TestHostileData final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void startupSurvives_data();
    void startupSurvives();
    void damagedRecoveryFileIsKeptAside_data();
    void damagedRecoveryFileIsKeptAside();
    void cleanupTestCase();

private:
    QTemporaryDir m_outside;
    QString m_marker;
    QStringList m_forbidden;
    QList<Figures> m_figures;
};

void TestHostileData::initTestCase()
{
    QVERIFY(QFileInfo(QStringLiteral(KORIVEL_STARTUP_PROBE)).isExecutable());
    // Files outside every data folder, each holding a text that must never
    // reach the library.
    m_marker = QStringLiteral("DISARIDAN-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QVERIFY(writeAll(m_outside.filePath(QStringLiteral("gizli.txt")), m_marker.toUtf8()));
    QVERIFY(writeAll(m_outside.filePath(QStringLiteral("dis.dtd")),
                     "<!ENTITY e \"" + m_marker.toUtf8() + "\">"));
    QVERIFY(::chmod(QFile::encodeName(m_outside.path()).constData(), 0755) == 0);
    m_forbidden = {m_marker};
    const QString hostname = QString::fromUtf8(readAll(QStringLiteral("/etc/hostname"))).trimmed();
    if (hostname.size() >= 4)
        m_forbidden << hostname;
}

void TestHostileData::startupSurvives_data()
{
    QTest::addColumn<Case>("hostile");
    QTest::newRow("verse file is a named pipe") << Case::VersePipe;
    QTest::newRow("verse file is a folder") << Case::VerseFolder;
    QTest::newRow("verse file of huge white space") << Case::VerseHugeWhiteSpace;
    QTest::newRow("verse file with a huge unended string") << Case::VerseHugeString;
    QTest::newRow("verse file nested 100,000 arrays deep") << Case::VerseDeepArrays;
    QTest::newRow("songs nested 100,000 elements deep") << Case::SongDeepElements;
    QTest::newRow("song with 50 MB of lyrics") << Case::SongHugeLyrics;
    QTest::newRow("songs that are link loops") << Case::SongLinkLoops;
    QTest::newRow("song that cannot be read") << Case::SongUnreadable;
    QTest::newRow("songs that are devices, device names") << Case::SongDevices;
    QTest::newRow("song with a billion laughs") << Case::SongBillionLaughs;
    QTest::newRow("songs with quadratic entity blow-up") << Case::SongQuadraticBlowup;
    QTest::newRow("song with an entity from /etc/hostname") << Case::SongHostnameEntity;
    QTest::newRow("songs with entities outside the data folder") << Case::SongEntitiesOutside;
}

void TestHostileData::startupSurvives()
{
    QFETCH(Case, hostile);
    BaseFolder base(m_marker.toUtf8());
    if (QTest::currentTestFailed())
        return;
    if (hostile <= Case::VerseDeepArrays)
        make_verse_case(hostile, base);
    else
        make_song_case(hostile, base, m_outside.path());
    if (QTest::currentTestFailed())
        return;

    // Watch the files outside the data folder: opening one is a fault even
    // when nothing of it reaches the library.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
    for (const QString& path : {m_outside.path(), base.secretFile()}) {
        QVERIFY(::inotify_add_watch(watch, QFile::encodeName(path).constData(),
                                    IN_OPEN | IN_ACCESS) >= 0);
    }

    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
#ifdef KORIVEL_ASAN
    // The sanitizer reserves far more address space than any limit allows;
    // it watches the resident memory itself instead.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) +
                   QStringLiteral(":detect_leaks=0:hard_rss_limit_mb=8192"));
    constexpr bool kLimitAddressSpace = false;
#else
    constexpr bool kLimitAddressSpace = true;
#endif
    probe.setProcessEnvironment(env);
    const bool asNobody = base.asNobody;
    if (asNobody) {
        // The child runs as nobody, so it needs to get into the folder, and
        // to keep its lock and recovery file there as the operator would.
        QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0777) == 0);
    }
    probe.setChildProcessModifier([asNobody] {
        if (kLimitAddressSpace) {
            // A start-up that runs away with memory fails here instead of
            // taking the machine with it.
            const rlimit limit{8 * 1024 * kMiB, 8 * 1024 * kMiB};
            ::setrlimit(RLIMIT_AS, &limit);
        }
        if (asNobody &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(125);
    });

    QElapsedTimer clock;
    clock.start();
    probe.start(QStringLiteral(KORIVEL_STARTUP_PROBE), QStringList{base.path()} + m_forbidden);
    const bool finished = probe.waitForFinished(kStartupTimeoutMs);
    const qint64 wallMs = clock.elapsed();
    if (!finished) {
        probe.kill();
        probe.waitForFinished();
        QFAIL("start-up did not finish in time");
    }
    const QByteArray errors = probe.readAllStandardError();
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0,
             qPrintable(QStringLiteral("exit %1: %2")
                            .arg(probe.exitCode())
                            .arg(QString::fromLocal8Bit(errors.right(2000)))));

    char events[4096];
    const ssize_t seen = ::read(watch, events, sizeof events);
    QVERIFY2(seen <= 0, "a file outside the data folder was opened");

    const QJsonObject report = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
    QCOMPARE(report.value("message_boxes").toInt(-1), 0);
    QCOMPARE(report.value("forbidden_hits").toInt(-1), 0);
    QCOMPARE(report.value("verses").toInt(-1), base.verses);

    std::stable_sort(base.songs.begin(), base.songs.end(), ucs4_less);
    const QJsonArray songs = report.value("songs").toArray();
    QStringList titles;
    for (const QJsonValue& song : songs)
        titles << song.toObject().value("title").toString();
    QStringList expectedTitles;
    for (const SongExpectation& song : base.songs)
        expectedTitles << song.title;
    QCOMPARE(titles, expectedTitles);
    for (qsizetype i = 0; i < songs.size(); ++i) {
        const QJsonObject song = songs.at(i).toObject();
        QCOMPARE(qsizetype(song.value("lyrics_length").toDouble()), base.songs.at(i).lyricsLength);
        QCOMPARE(song.value("lyrics_sha1").toString().toLatin1(), base.songs.at(i).lyricsSha1);
    }

    const qint64 peakBytes = qint64(report.value("peak_rss_kb").toDouble()) * 1024;
    m_figures.append({QTest::currentDataTag(), wallMs, qint64(report.value("build_ms").toDouble()),
                      peakBytes / kMiB, base.largestFile / kMiB});
#ifndef KORIVEL_ASAN
    const qint64 bound = kBaseRssBytes + kRssPerFileByte * base.largestFile;
    QVERIFY2(peakBytes < bound, qPrintable(QStringLiteral("peak RSS %1 MiB, bound %2 MiB")
                                               .arg(peakBytes / kMiB)
                                               .arg(bound / kMiB)));
#endif
}

void TestHostileData::damagedRecoveryFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("recovery");
    const QByteArray entry = R"({"kind": "song", "title": "A", "text": "a")";
    QTest::newRow("version beyond a double")
        << QByteArray(R"({"format": "korivel-service", "version": 1e400, "entries": []})");
    QTest::newRow("entry member beyond a double")
        << R"({"format": "korivel-service", "version": 1, "entries": [)" + entry +
               R"(, "x": 1e400}]})";
    QTest::newRow("10,000-digit number")
        << R"({"format": "korivel-service", "version": 1, "x": 1)" + QByteArray(9999, '0') +
               R"(, "entries": [)" + entry + "}]}";
    QTest::newRow("cut short") << R"({"format": "korivel-service", "version": 1, "entries": [)" + entry;
}

// The program starts, shows its window without a question but with one
// notice, and the file that could not be read is renamed aside, whole, so
// the next start is clean as well and nothing of it is lost.
void TestHostileData::damagedRecoveryFileIsKeptAside()
{
    QFETCH(QByteArray, recovery);
    BaseFolder base(m_marker.toUtf8());
    if (QTest::currentTestFailed())
        return;
    const QString recoveryFile = QDir(base.path()).filePath(QStringLiteral("recovery.korivel"));
    QVERIFY(writeAll(recoveryFile, recovery));

    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(KORIVEL_STARTUP_PROBE), QStringList{base.path()});
    if (!probe.waitForFinished(kStartupTimeoutMs)) {
        probe.kill();
        probe.waitForFinished();
        QFAIL("start-up did not finish in time");
    }
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0,
             qPrintable(QStringLiteral("exit %1: %2")
                            .arg(probe.exitCode())
                            .arg(QString::fromLocal8Bit(probe.readAllStandardError().right(2000)))));
    const QJsonObject report = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
    QCOMPARE(report.value("message_boxes").toInt(-1), 1);
    QCOMPARE(report.value("verses").toInt(-1), base.verses);
    QVERIFY2(!QFileInfo::exists(recoveryFile), "the damaged recovery file is still there");
    const QStringList aside =
        QDir(base.path()).entryList({QStringLiteral("recovery-unreadable-*.korivel")});
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readAll(QDir(base.path()).filePath(aside.front())), recovery);
}

void TestHostileData::cleanupTestCase()
{
    qInfo("%-46s %9s %9s %9s %9s", "case", "wall ms", "build ms", "RSS MiB", "file MiB");
    for (const Figures& f : m_figures) {
        qInfo("%-46s %9lld %9lld %9lld %9lld", f.row.constData(), f.wallMs, f.buildMs, f.peakRssMiB,
              f.largestFileMiB);
    }
}

QTEST_GUILESS_MAIN(TestHostileData)
#include "tst_hostile_data.moc"
