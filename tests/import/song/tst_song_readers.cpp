/*
 * Checks, with Qt Test, how the bytes of a song file become an ImportedSong and then a SungSong.
 * Most tests pass bytes to read_song_bytes, which reports the format, the encoding and a song or
 * an error, and compare the fields of the result; those about the sung order hand the song on to
 * sing. A few call one step directly: decode_song_text, section_mark_for_name or song_file_name.
 * The tests share no state, so one can run alone or in any order. Those over the shared samples
 * skip when a sample is missing, while the fixtures are read from the test data directory.
 */
#include "import/song/chordpro_reader.h"
#include "import/song/openlyrics_reader.h"
#include "import/song/opensong_reader.h"
#include "import/song/plain_text_song_reader.h"
#include "import/song/song_file_names.h"
#include "import/song/song_format.h"
#include "import/song/song_order.h"
#include "import/song/song_text.h"
#include "import/song_text_decoding.h"
#include "support/shared_folder.h"
#include "support/test_files.h"

#include <QTest>

// Lets the two enums be cells of a test table: QTest::addColumn and QFETCH keep and check their
// types through Qt's meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(SongFormat)
Q_DECLARE_METATYPE(SongTextEncoding)

// The song readers over the public samples of the shared folder and over
// our own fixtures: what each format gives, what it drops, and the sung
// order worked out from it.
class TestSongReaders final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name at run time. A slot ending in _data is not a test itself:
    // it fills the table for the slot of the same name without the ending, which then runs once
    // per row. Rename both together, or the test loses its rows.
    void openLyricsSamples_data();
    void openLyricsSamples();
    void openLyricsLanguages();
    void openLyricsOwnFixtures_data();
    void openLyricsOwnFixtures();
    void openSongHymnLayout();
    void chordProSamples_data();
    void chordProSamples();
    void chordProSectionsByComment();
    void plainTextSamples_data();
    void plainTextSamples();
    void songSelectFooter();
    void turkishSectionNames_data();
    void turkishSectionNames();
    void plainTextAsChurchesType_data();
    void plainTextAsChurchesType();
    void plainTextLyricsOnly_data();
    void plainTextLyricsOnly();
    void separatorLines_data();
    void separatorLines();
    void chordProChorusMarks_data();
    void chordProChorusMarks();
    void openLyricsTitles_data();
    void openLyricsTitles();
    void decoding_data();
    void decoding();
    void detection_data();
    void detection();
    void xmlTraps_data();
    void xmlTraps();
    void sungOrder_data();
    void sungOrder();
    void fileNames_data();
    void fileNames();
};

namespace {

// Builds the path without looking at the disk, so a test calls SKIP_WITHOUT_SAMPLE with the same
// relative path before it reads the file.
QString sample(const QString& relative)
{
    return shared_path(QStringLiteral("data/import-samples/songs/") + relative);
}

QString fixture(const QString& name)
{
    // The directory macro has to expand to a string literal, because it is joined to its neighbour
    // at compile time.
    return QStringLiteral(KORIVEL_TEST_DATA_DIR "/import/songs/") + name;
}

// A macro and not a function, because QSKIP returns from the function it stands in: inside a
// helper it would leave only the helper, and the test would go on to read a file that is not
// there. shared_missing gives the reason to show, or an empty string when the sample is present.
// The do/while makes the whole a single statement, and the name why_ keeps clear of the test's own
// variables. In a table-driven test only the current row is skipped.
#define SKIP_WITHOUT_SAMPLE(relative)                                                              \
    do {                                                                                           \
        const QString why_ =                                                                       \
            shared_missing(QStringLiteral("data/import-samples/songs/") + relative);               \
        if (!why_.isEmpty())                                                                       \
            QSKIP(qPrintable(why_));                                                               \
    } while (false)

// Finds the first section with this label. With no lang given a section in any language will do,
// which suits songs in one language; where V1 exists in several, lang picks one. The pointer leads
// into song.sections, so the song must outlive it and its sections must not change meanwhile.
const SongSection* section(const ImportedSong& song, const QString& label, const QString& lang = {})
{
    for (const SongSection& s : song.sections)
        if (s.label == label && (lang.isEmpty() || s.lang == lang))
            return &s;
    // Null when the label, or the label in that language, is not in the song.
    return nullptr;
}

// For tests that look only at the song: the format, the encoding and the error are thrown away. A
// failed read gives an empty song, so it shows up as a wrong title or missing lyrics in the
// comparisons that follow.
ImportedSong read_file(const QString& path)
{
    const SongFileRead read = read_song_bytes(readAll(path));
    if (!read.read.song)
        return {};
    return *read.read.song;
}

// Lines in the order of the sections in the file, each section once, however often the order sings
// it.
QStringList all_lines(const ImportedSong& song)
{
    QStringList lines;
    for (const SongSection& s : song.sections)
        lines << s.lines;
    return lines;
}

} // namespace

void TestSongReaders::openLyricsSamples_data()
{
    // The same song in two versions of the format, which write chords differently. One set of
    // expectations serves both rows, so the version must not show in the result.
    QTest::addColumn<QString>("file");
    QTest::newRow("0.8, chords by name")
        << QStringLiteral("openlyrics/it-is-well-with-my-soul.ol08.xml");
    QTest::newRow("0.9, chords by root")
        << QStringLiteral("openlyrics/it-is-well-with-my-soul.ol09.xml");
}

void TestSongReaders::openLyricsSamples()
{
    QFETCH(QString, file);
    // Has to come before the file is read.
    SKIP_WITHOUT_SAMPLE(file);
    const SongFileRead read = read_song_bytes(readAll(sample(file)));
    QCOMPARE(read.format, SongFormat::OpenLyrics);
    QVERIFY(read.read.song);
    // A reference into read, not a copy, so read must stay alive as long as song is used.
    const ImportedSong& song = *read.read.song;
    QCOMPARE(song.title, QStringLiteral("It Is Well With My Soul"));
    QCOMPARE(song.authors, QStringList({"Horatio Spafford", "Philip Bliss"}));
    QCOMPARE(song.ccli, QStringLiteral("25376"));
    // The order repeats the chorus, while the sections hold it once: eight names here against five
    // labels below.
    QCOMPARE(song.order, QStringList({"V1", "C", "V2", "C", "V3", "C", "V4", "C"}));
    QStringList labels;
    for (const SongSection& s : song.sections)
        labels << s.label;
    QCOMPARE(labels, QStringList({"V1", "C", "V2", "V3", "V4"}));
    QCOMPARE(section(song, "V1")->lines,
             QStringList({"When peace like a river attendeth my way,",
                          "When sorrows like sea billows roll;",
                          "Whatever my lot, Thou hast taught me to say,",
                          "“It is well, it is well with my soul.”"}));
    QCOMPARE(section(song, "C")->lines,
             QStringList({"It is well, (it is well,)", "With my soul, (with my soul,)",
                          "It is well, it is well with my soul."}));

    // From here on the song as it is sung, with the order applied to the sections.
    const SungSong sung = sing(song);
    QCOMPARE(sung.marks, QStringList({"V1", "C", "V2", "C", "V3", "C", "V4", "C"}));
    // Counts the different sections, not the marks: V1, C, V2, V3 and V4 make 5, though 8 marks
    // are sung.
    QCOMPARE(sung.sectionCount, 5);
    QVERIFY(sung.notes.empty());
    QVERIFY(sung.lyrics.startsWith("[V1]\nWhen peace like a river attendeth my way,\n"));
    // The chorus is written out in full at each of its four places, not just named again.
    QCOMPARE(sung.lyrics.count("[C]\nIt is well, (it is well,)\n"), 4);
}

void TestSongReaders::openLyricsLanguages()
{
    SKIP_WITHOUT_SAMPLE("openlyrics/hava-nagila.ol09.xml");
    const ImportedSong song = read_file(sample("openlyrics/hava-nagila.ol09.xml"));
    // The title shown is the operator's language's (English, as Turkish is
    // not given); the song is still sung in the language of its first title.
    QCOMPARE(song.title, QStringLiteral("Let Us Rejoice"));
    // The title that is shown leaves this list; the others keep their order.
    QCOMPARE(song.alternativeTitles,
             QStringList({"הבה נגילה", "Hava Nagila", "Hava naguila", "Réjouissons-nous"}));
    // The same labels come back in several languages, so these nine sections are far more than the
    // three marks sung further down.
    QCOMPARE(song.sections.size(), size_t(9));
    QVERIFY(song.order.isEmpty());
    QCOMPARE(section(song, "V1", "en")->lines,
             QStringList({"Let's rejoice", "Let's rejoice", "Let's rejoice and be happy"}));
    QCOMPARE(section(song, "C", "en")->lines,
             QStringList({"Let's sing", "Let's sing", "Let's sing and be happy"}));
    // Searched by hand, because section() knows labels and languages but not transliterations.
    const SongSection* translit = nullptr;
    for (const SongSection& s : song.sections)
        if (s.label == "B" && s.transliteration == "en")
            translit = &s;
    QVERIFY(translit);
    QCOMPARE(translit->lines.size(), 5);
    // An empty line inside a section is kept as an empty string, here the third of five lines.
    QCOMPARE(translit->lines.at(2), QString());

    // The song is sung once, in the language of its first title.
    const SungSong sung = sing(song);
    // With no order in the file, the marks follow the sections of the one language that is sung.
    QCOMPARE(sung.marks, QStringList({"V1", "C", "B"}));
    QVERIFY(sung.lyrics.contains(QStringLiteral("הבה נגילה ונשמחה")));
    // Neither the Latin-letter form of the words nor the English translation may slip in beside
    // the original.
    QVERIFY(!sung.lyrics.contains(QStringLiteral("Hava nagila")));
    QVERIFY(!sung.lyrics.contains(QStringLiteral("Let's rejoice")));
}

void TestSongReaders::openLyricsOwnFixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("lyrics");
    QTest::addColumn<QStringList>("missing");
    // Two names in this fixture's order do not fit its sections as they stand. The c is matched to
    // C1 and sung; B2 has no section, so it leaves nothing in the lyrics and comes back as a note.
    QTest::newRow("0.7 line elements, double spaces and c for c1 in the order")
        << "openlyrics-07-lines.xml"
        << "Ne Mutlu Bana"
        << "[V1]\nİsa bana yeter, ne mutlu bana\nRuhum sevinçle dolu\n\n"
           "[C1]\nŞükürler olsun, şükürler\nÇağlar boyu şükürler\n\n"
           "[V2]\nYol ne kadar uzun olsa da\nO benimle yürür\n\n"
           "[C1]\nŞükürler olsun, şükürler\nÇağlar boyu şükürler\n\n"
           "[C1]\nŞükürler olsun, şükürler\nÇağlar boyu şükürler"
        << QStringList{"B2"};
    // The [C] block has an empty line of its own, so a blank line in the sung lyrics does not
    // always mean that a new mark follows.
    QTest::newRow("0.9 chords wrapping words, tags, song language")
        << "openlyrics-09-chords-tags.xml"
        << "Sadakatin Büyüktür"
        << "[V1]\nSadakatin büyüktür\nEy Tanrım, Babam\n\n[C]\nSadakatin büyüktür\n\nHer sabah yeni"
        << QStringList{};
}

void TestSongReaders::openLyricsOwnFixtures()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QString, lyrics);
    QFETCH(QStringList, missing);
    const ImportedSong song = read_file(fixture(file));
    const SungSong sung = sing(song);
    QCOMPARE(sung.title, title);
    QCOMPARE(sung.lyrics, lyrics);
    // Only notes about names the order uses without a section are collected. Other kinds, such as
    // an unused section, do not make a row fail.
    QStringList noted;
    for (const SongNote& note : sung.notes)
        if (note.kind == SongNote::Kind::OrderNamesMissingSection)
            noted << note.detail;
    QCOMPARE(noted, missing);
}

void TestSongReaders::openSongHymnLayout()
{
    const SongFileRead read = read_song_bytes(readAll(fixture("opensong-hymn.xml")));
    QCOMPARE(read.format, SongFormat::OpenSong);
    const ImportedSong& song = *read.read.song;
    QCOMPARE(song.title, QStringLiteral("Kutsal Kutsal Kutsal"));
    QCOMPARE(song.authors, QStringList{"Reginald Heber"});
    QCOMPARE(song.ccli, QStringLiteral("1156"));
    QCOMPARE(song.alternativeTitles, QStringList{"Holy, Holy, Holy"});
    QCOMPARE(song.order, QStringList({"V1", "C", "V2", "C"}));
    // Whole lists are compared, so a chord line, a comment or a verse number left among the lyrics
    // would fail here as well as a wrong word.
    QCOMPARE(section(song, "V1")->lines,
             QStringList({"Kutsal, kutsal, kutsal! Herşeye gücü yeten Rab!",
                          "Sabahın erken saatinde", "şarkımız sana yükselir"}));
    QCOMPARE(section(song, "V2")->lines,
             QStringList({"Kutsal, kutsal, kutsal! Kutsallar tapınır",
                          "Altın taçlarını cam denizin önüne koyarlar"}));
    QCOMPARE(section(song, "C")->lines,
             QStringList({"Kutsal, kutsal, kutsal!", "Merhametli ve güçlü",
                          "Üç kişide Tanrı, mübarek Üçlük"}));
    QCOMPARE(sing(song).marks, QStringList({"V1", "C", "V2", "C"}));
}

void TestSongReaders::chordProSamples_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("firstLineOfC");
    QTest::addColumn<QStringList>("firstVerse");
    // The chorus has one section but two places in the order, before and after the verse.
    QTest::newRow("swinglow: chorus recall")
        << "chordpro/swinglow.cho"
        << "Swing Low Sweet Chariot" << QStringList{"C", "V1", "C"} << "Swing low, sweet chariot,"
        << QStringList{"I looked over Jordan, and what did I see,", "Comin’ for to carry me home.",
                       "A band of angels comin’ after me,", "Comin’ for to carry me home."};
    // Verses without a label are numbered through the whole song: the chorus after V4 does not
    // restart the count, and the next verse is V5.
    QTest::newRow("st-james: unmarked verses")
        << "chordpro/st-james-infirmary.cho"
        << "St. James Infirmary Blues" << QStringList{"V1", "V2", "V3", "V4", "C", "V5", "V6", "V7"}
        << "Let her go let her go God bless her"
        << QStringList{"I went down to the St James Infirmary", "I found my baby there",
                       "She was stretched out on a long white table", "So white, so cold, so fair"};
}

void TestSongReaders::chordProSamples()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QStringList, order);
    QFETCH(QString, firstLineOfC);
    QFETCH(QStringList, firstVerse);
    SKIP_WITHOUT_SAMPLE(file);
    const SongFileRead read = read_song_bytes(readAll(sample(file)));
    QCOMPARE(read.format, SongFormat::ChordPro);
    const ImportedSong& song = *read.read.song;
    QCOMPARE(song.title, title);
    QCOMPARE(song.alternativeTitles, QStringList{"Traditional"});
    QCOMPARE(song.order, order);
    QCOMPARE(section(song, "C")->lines.first(), firstLineOfC);
    QCOMPARE(section(song, "V1")->lines, firstVerse);
    // In both samples a section has four lines, so a chord or directive line taken for lyrics is
    // caught by the count. The brackets catch one left inside a lyric line.
    for (const SongSection& s : song.sections) {
        QCOMPARE(s.lines.size(), 4);
        for (const QString& line : s.lines)
            QVERIFY2(!line.contains('[') && !line.contains('{'), qPrintable(line));
    }
}

void TestSongReaders::chordProSectionsByComment()
{
    const ImportedSong song = read_file(fixture("chordpro-labelled-by-comments.cho"));
    QCOMPARE(song.title, QStringLiteral("Rab Çobanımdır"));
    QCOMPARE(song.authors, QStringList{"Geleneksel"});
    QCOMPARE(song.ccli, QStringLiteral("7654321"));
    // The whole sung text is compared in one piece, which checks the labels, the second singing of
    // the chorus and the removal of chords together.
    const SungSong sung = sing(song);
    QCOMPARE(sung.lyrics,
             QStringLiteral("[V1]\nRab çobanımdır, eksiğim olmaz\nYeşil çayırlarda yatırır beni\n\n"
                            "[C]\nRab çobanımdır\nRab çobanımdır\n\n"
                            "[V2]\nRuhumu tazeler\nDoğru yollarda yürütür beni\n\n"
                            "[C]\nRab çobanımdır\nRab çobanımdır\n\n"
                            "[ENDING]\nAmin"));
}

void TestSongReaders::plainTextSamples_data()
{
    // The same song with and without chord lines; both rows have to give the same title, order and
    // lines.
    QTest::addColumn<QString>("file");
    QTest::newRow("chords over lyrics") << "plain-text/swing-low.chords-over-lyrics.txt";
    QTest::newRow("lyrics only") << "plain-text/swing-low.lyrics-only.txt";
}

void TestSongReaders::plainTextSamples()
{
    QFETCH(QString, file);
    SKIP_WITHOUT_SAMPLE(file);
    const SongFileRead read = read_song_bytes(readAll(sample(file)));
    QCOMPARE(read.format, SongFormat::PlainText);
    const ImportedSong& song = *read.read.song;
    QCOMPARE(song.title, QStringLiteral("Swing Low Sweet Chariot"));
    QCOMPARE(song.alternativeTitles, QStringList{"Traditional"});
    QCOMPARE(song.order, QStringList({"C", "V1", "C", "V2", "C", "V3", "C"}));
    // The order has seven places but names four different sections, C, V1, V2 and V3. all_lines
    // takes each once, so the repeats of the chorus add nothing to the 16.
    QCOMPARE(all_lines(song).size(), 16);
    QCOMPARE(song.sections.front().lines.first(), QStringLiteral("Swing low, sweet chariot,"));
    QCOMPARE(section(song, "V2")->lines,
             QStringList({"If you get there before I do,", "Comin’ for to carry me home.",
                          "Just tell my friends that I’m a comin’ too.",
                          "Comin’ for to carry me home."}));
    for (const QString& line : all_lines(song)) {
        QVERIFY2(!line.startsWith("--"), qPrintable(line));
        // Matches a line made of nothing but chord names. In "G  Em7 D" each chord and the spaces
        // after it are one round of the group; "Comin’ for" gets past the C and stops at the o, so
        // it passes as a lyric.
        QVERIFY2(!line.contains(QRegularExpression("^([A-G][#b]?m?\\d*\\s*)+$")), qPrintable(line));
    }
}

void TestSongReaders::songSelectFooter()
{
    const SongFileRead read = read_song_bytes(readAll(fixture("songselect-amazing-grace.txt")));
    QCOMPARE(read.format, SongFormat::SongSelect);
    const ImportedSong& song = *read.read.song;
    QCOMPARE(song.title, QStringLiteral("Amazing Grace"));
    QCOMPARE(song.ccli, QStringLiteral("22025"));
    QCOMPARE(song.authors, QStringList{"John Newton"});
    QCOMPARE(song.copyright, QStringLiteral("© Words: Public Domain"));
    QCOMPARE(song.order, QStringList({"V1", "V2", "V3"}));
    // The last line of the last verse, so the section must have ended before the footer began.
    QCOMPARE(section(song, "V3")->lines.last(), QStringLiteral("And grace will lead me home"));
    // The footer may give the fields above but must not reach the lyrics of any section.
    for (const QString& line : all_lines(song))
        QVERIFY2(!line.contains("CCLI") && !line.contains("SongSelect"), qPrintable(line));
}

void TestSongReaders::turkishSectionNames_data()
{
    QTest::addColumn<QString>("name");
    // An empty mark means that the text is no section name.
    QTest::addColumn<QString>("mark");
    QTest::newRow("Kıta 1") << "Kıta 1"
                            << "V1";
    QTest::newRow("KITA 2:") << "KITA 2:"
                             << "V2";
    QTest::newRow("Nakarat") << "Nakarat"
                             << "C";
    QTest::newRow("[Köprü]") << "[Köprü]"
                             << "B";
    QTest::newRow("Chorus 2") << "Chorus 2"
                              << "C2";
    QTest::newRow("(Pre-Chorus)") << "(Pre-Chorus)"
                                  << "P";
    // A name counts only when it fills the line. Verse stands first here, but other words follow
    // it.
    QTest::newRow("a lyric line") << "Verse of the day is sung"
                                  << "";
    // A number can stand for a verse without a name, if a full stop, a bracket or a dash goes with
    // it: "1.", "2)", "3 -" and "[4]" are verses, while the bare "7" further down is not.
    QTest::newRow("1.") << "1."
                        << "V1";
    QTest::newRow("2)") << "2)"
                        << "V2";
    QTest::newRow("3 -") << "3 -"
                         << "V3";
    QTest::newRow("12.:") << "12.:"
                          << "V12";
    QTest::newRow("[4]") << "[4]"
                         << "V4";
    // The number may come before the name or after it; "1. Kıta" and "Kıta 1" give the same V1.
    QTest::newRow("1. Kıta") << "1. Kıta"
                             << "V1";
    QTest::newRow("2. KITA:") << "2. KITA:"
                              << "V2";
    QTest::newRow("nakarat") << "nakarat"
                             << "C";
    QTest::newRow("NAKARAT:") << "NAKARAT:"
                              << "C";
    QTest::newRow("Koro") << "Koro"
                          << "C";
    QTest::newRow("Refrain") << "Refrain"
                             << "C";
    // Typed without Turkish letters, as on a foreign keyboard, the name still has to give the same
    // mark as Köprü.
    QTest::newRow("KOPRU") << "KOPRU"
                           << "B";
    QTest::newRow("Köprü:") << "Köprü:"
                            << "B";
    QTest::newRow("KÖPRÜ") << "KÖPRÜ"
                           << "B";
    QTest::newRow("Son") << "Son"
                         << "E";
    QTest::newRow("SON:") << "SON:"
                          << "E";
    QTest::newRow("Ending") << "Ending"
                            << "E";
    QTest::newRow("Ara") << "Ara"
                         << "A";
    // The same "1." that is a label when alone is part of the lyrics when words follow.
    QTest::newRow("a numbered lyric line") << "1. Rab benim çobanım"
                                           << "";
    QTest::newRow("a count down") << "3, 2, 1, Amin"
                                  << "";
    QTest::newRow("a number alone") << "7"
                                    << "";
    QTest::newRow("a number with words after a dash") << "3 - Amin"
                                                      << "";
    // Two digits are taken as a verse number, as "12.:" shows, but a number the length of a year
    // is not.
    QTest::newRow("four digits") << "2024."
                                 << "";
    QTest::newRow("(Ayet 1)") << "(Ayet 1)"
                              << "V1";
    QTest::newRow("(2. ayet)") << "(2. ayet)"
                               << "V2";
    QTest::newRow("Kıta 3") << "Kıta 3"
                            << "V3";
    QTest::newRow("(3. kıta)") << "(3. kıta)"
                               << "V3";
    QTest::newRow("AYET 4:") << "AYET 4:"
                             << "V4";
    QTest::newRow("(Koro)") << "(Koro)"
                            << "C";
    QTest::newRow("ayet in a lyric line") << "Ayet okunur kilisede"
                                          << "";
    // Son and Ara are everyday words too, so a lyric may well begin with them. What follows
    // decides.
    QTest::newRow("a word after Son") << "Son gün geldi"
                                      << "";
    QTest::newRow("Ara with words") << "Ara beni Rab"
                                    << "";
}

// Plain text songs as a Turkish church types them, each through format
// detection, the chorus repetition and the sung order: the marks sung,
// and the lines of the slides (mark lines left out, as the slides do).
void TestSongReaders::plainTextAsChurchesType_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("marks");
    // Whether repeat_chorus_after_verses has anything to add to this song.
    QTest::addColumn<bool>("repeated");
    QTest::addColumn<QStringList>("firstLines"); // the first lyric line of each sung section
    const QString hymn = "Yüce Tanrı Sana Şükür\n\n1.\nYüce Tanrı sana şükür\nHer nefeste övgü\n\n"
                         "Nakarat:\nŞükür, şükür, Rab'be şükür\n\n2.\nLütfun her sabah yeni\n\n"
                         "3.\nBir gün yüzünü göreceğim\n";
    // Written as V1, C, V2, V3 with a title line above. The chorus stands once, after the first
    // verse, so it is sung after V2 and V3 as well.
    QTest::newRow("numbered verses, the chorus once")
        << hymn << QStringList{"V1", "C", "V2", "C", "V3", "C"} << true
        << QStringList{"Yüce Tanrı sana şükür",    "Şükür, şükür, Rab'be şükür",
                       "Lütfun her sabah yeni",    "Şükür, şükür, Rab'be şükür",
                       "Bir gün yüzünü göreceğim", "Şükür, şükür, Rab'be şükür"};
    // With no blank lines the labels alone have to end one section and begin the next, and the
    // first line is still the title.
    QTest::newRow("2) and 3 -, KORO, no blank lines")
        << "Başlık\n1)\nBir\nKORO\nNakarat satırı\n2)\nİki\n3 -\nÜç\n"
        << QStringList{"V1", "C", "V2", "C", "V3", "C"} << true
        << QStringList{"Bir", "Nakarat satırı", "İki", "Nakarat satırı", "Üç", "Nakarat satırı"};
    // Written as V1, C, V2, B, V3, E. The chorus is added after the verses V2 and V3 but not after
    // the bridge or the ending, which gives V1, C, V2, C, B, V3, C, E.
    QTest::newRow("lower case, no Turkish letters, a bridge and an ending")
        << "Baslik\n\n1. kita\nBir\n\nnakarat\nNak\n\n2. kita\nIki\n\nKOPRU\nKop\n\n"
           "3. kita\nUc\n\nSON:\nSon satir\n"
        << QStringList{"V1", "C", "V2", "C", "B", "V3", "C", "E"} << true
        << QStringList{"Bir", "Nak", "Iki", "Nak", "Kop", "Uc", "Nak", "Son satir"};
    QTest::newRow("English names, unnumbered verses by blank lines")
        << "Title\n\nVerse 1\nOne\n\nChorus:\nRefrain line\n\nVerse 2\nTwo\n"
        << QStringList{"V1", "C", "V2", "C"} << true
        << QStringList{"One", "Refrain line", "Two", "Refrain line"};
    // The lines look like labels at their start but hold words, so the verses come from the blank
    // lines and get their numbers from their places.
    QTest::newRow("a numbered lyric line and a count down stay lyrics")
        << "Başlık\n\n1. Rab benim çobanım\nEksiğim olmaz\n\n3, 2, 1, Amin\n"
        << QStringList{"V1", "V2"} << false << QStringList{"1. Rab benim çobanım", "3, 2, 1, Amin"};
    // Once the writer has repeated the chorus, the written places are taken as meant: V3 gets none
    // after it.
    QTest::newRow("a chorus written twice is sung where it is written")
        << "Başlık\n\n1.\nBir\n\nNakarat:\nNak\n\n2.\nİki\n\nNakarat:\nNak\n\n3.\nÜç\n"
        << QStringList{"V1", "C", "V2", "C", "V3"} << false
        << QStringList{"Bir", "Nak", "İki", "Nak", "Üç"};
    QTest::newRow("a chorus only") << "Başlık\n\nNakarat:\nNak bir\nNak iki\n"
                                   << QStringList{"C"} << false << QStringList{"Nak bir"};
    // A chorus ahead of the first verse says nothing about where it returns, so the order stays as
    // written.
    QTest::newRow("the chorus first is not repeated")
        << "Başlık\n\nNakarat:\nNak\n\n1.\nBir\n\n2.\nİki\n"
        << QStringList{"C", "V1", "V2"} << false << QStringList{"Nak", "Bir", "İki"};
    // The chorus already follows the one verse there is, so nothing is left to add.
    QTest::newRow("one verse and the chorus")
        << "Başlık\n\n1.\nBir\n\nNakarat\nNak\n"
        << QStringList{"V1", "C"} << false << QStringList{"Bir", "Nak"};
    // The label "1." must not become the title; the first line with lyrics is used, and it stays
    // in V1 too.
    QTest::newRow("no title line: the first lyric line names the song")
        << "1.\nİlk satır\n\nNakarat:\nNak\n\n2.\nİki\n"
        << QStringList{"V1", "C", "V2", "C"} << true
        << QStringList{"İlk satır", "Nak", "İki", "Nak"};
    // With C1 and C2 there is no single chorus to repeat.
    QTest::newRow("two different choruses")
        << "Başlık\n\n1.\nBir\n\nChorus 1\nNak\n\n2.\nİki\n\nChorus 2\nNak iki\n"
        << QStringList{"V1", "C1", "V2", "C2"} << false
        << QStringList{"Bir", "Nak", "İki", "Nak iki"};
}

void TestSongReaders::plainTextAsChurchesType()
{
    QFETCH(QString, text);
    QFETCH(QStringList, marks);
    QFETCH(bool, repeated);
    QFETCH(QStringList, firstLines);
    SongFileRead read = read_song_bytes(text.toUtf8());
    QCOMPARE(read.format, SongFormat::PlainText);
    QVERIFY(read.read.song);
    // Must run before sing: the repeats it puts into the song are part of the marks expected
    // below. An empty result means that nothing was repeated. This is also why read is not const
    // here.
    QCOMPARE(repeat_chorus_after_verses(*read.read.song).isEmpty(), !repeated);
    const SungSong sung = sing(*read.read.song);
    QCOMPARE(sung.marks, marks);
    QStringList firsts;
    // Splits the lyrics into sung sections and takes the second line of each, the one after the
    // mark: "[V1]\nBir" gives "Bir". This works because no text in the table has an empty line
    // inside a section.
    for (const QString& part : sung.lyrics.split("\n\n"))
        firsts << part.section('\n', 1, 1);
    QCOMPARE(firsts, firstLines);
    // No label is left as a lyric line.
    static const QRegularExpression label("^(\\d+[.)]|\\d+ -|nakarat:?|koro|kopru|son:?|chorus:?)$",
                                          QRegularExpression::CaseInsensitiveOption);
    // The pattern has to match a whole line, so "Son satir" and "1. Rab benim çobanım" pass, while
    // a lone "SON:" or "1." fails. Marks such as [V1] begin with a bracket and pass too.
    for (const QString& line : sung.lyrics.split('\n'))
        QVERIFY2(!label.match(line).hasMatch(), qPrintable(line));
    // The title gets the same check, for songs that open with a label and no title line.
    QVERIFY2(!label.match(sung.title).hasMatch() && !sung.title.isEmpty(), qPrintable(sung.title));
}

// What the plain text reader keeps out of the lyrics: labels in
// parentheses, credit lines at the start or end, hymnal stanza numbers; and
// what it leaves in: the same things where they are words.
void TestSongReaders::plainTextLyricsOnly_data()
{
    QTest::addColumn<QString>("text");
    // Each entry begins with the section's label, so "V1: Bir a / Bir b" checks the label, the
    // lines and the order of sections at once.
    QTest::addColumn<QStringList>("sections"); // each section's lines joined by " / "
    QTest::addColumn<QStringList>("authors");
    QTest::addColumn<QString>("copyright");
    QTest::addColumn<QStringList>("alternativeTitles");
    QTest::newRow("labels in parentheses, ayet numbered both ways")
        << "Başlık\n\n(Ayet 1)\nBir a\nBir b\n\n(Koro)\nNak\n\n(2. ayet)\nİki\n\n"
           "Kıta 3\nÜç\n\n(4. kıta)\nDört\n"
        << QStringList{"V1: Bir a / Bir b", "C: Nak", "V2: İki", "V3: Üç", "V4: Dört"}
        << QStringList{} << QString() << QStringList{};
    QTest::newRow("credits at the start and the end")
        << "Başlık\nSöz: Ayşe Yıldız\nMüzik: Can Demir & Ela Su\n\n1.\nBir\n\n2.\nİki\n\n"
           "Orijinal: Our Own Song\nÇeviri: Deniz Ak\n© 2020 Örnek Kilise\n"
        << QStringList{"V1: Bir", "V2: İki"}
        << QStringList{"Ayşe Yıldız", "Can Demir", "Ela Su", "Deniz Ak"} << "© 2020 Örnek Kilise"
        << QStringList{"Our Own Song"};
    // Set apart by blank lines, each credit looks like a stanza of its own, yet none may become a
    // verse: only V1 is left. "Translated by" does without a colon.
    QTest::newRow("English credits, each apart")
        << "Title\n\nWords and Music: Ann Bell\n\nLine one\nLine two\n\nTranslated by Tom "
           "Gray\n\nBESTE: Ali Kar\n"
        << QStringList{"V1: Line one / Line two"} << QStringList{"Ann Bell", "Tom Gray", "Ali Kar"}
        << QString() << QStringList{};
    // The second such line is even the last of the text. It stays because it shares its stanza
    // with a lyric line.
    QTest::newRow("a credit-like line inside a verse stays a lyric")
        << "Başlık\n\nBir gün dedim\nSöz: verdim sana\n\nİki\nMüzik: göklerde çalar\n"
        << QStringList{"V1: Bir gün dedim / Söz: verdim sana", "V2: İki / Müzik: göklerde çalar"}
        << QStringList{} << QString() << QStringList{};
    // The numbers 1, 2, 3 run in order over the starts of the verses, so they are numbering and
    // go. The chorus between them carries no number and does not break the run, and "3)" counts
    // like "2.".
    QTest::newRow("stanza numbers in order are taken off")
        << "Başlık\n\n1. Gökte parlar\nYıldızlar\n\nNakarat:\nNak\n\n2. Yerde açar\nÇiçekler\n"
           "\n3) Denizde\nDalgalar\n"
        << QStringList{"V1: Gökte parlar / Yıldızlar", "C: Nak", "V2: Yerde açar / Çiçekler",
                       "V3: Denizde / Dalgalar"}
        << QStringList{} << QString() << QStringList{};
    // One number alone does not show a run, so it could belong to the words and is kept.
    QTest::newRow("a single stanza number stays")
        << "Başlık\n\n1. Rab benim çobanım\nEksiğim olmaz\n\nSonra gelir\n"
        << QStringList{"V1: 1. Rab benim çobanım / Eksiğim olmaz", "V2: Sonra gelir"}
        << QStringList{} << QString() << QStringList{};
    // The run 1, 3, 2 is broken, and then all three numbers stay, even the 1 that would fit.
    QTest::newRow("stanza numbers out of order stay")
        << "Başlık\n\n1. Bir satır\nBir b\n\n3. Üç satır\nÜç b\n\n2. İki satır\nİki b\n"
        << QStringList{"V1: 1. Bir satır / Bir b", "V2: 3. Üç satır / Üç b",
                       "V3: 2. İki satır / İki b"}
        << QStringList{} << QString() << QStringList{};
    // The numbers 1 and 2 are in order here but stand in second lines, so they are not stanza
    // numbers.
    QTest::newRow("numbers not at a stanza's start stay")
        << "Başlık\n\nBir\n1. yol\n\nİki\n2. yol\n"
        << QStringList{"V1: Bir / 1. yol", "V2: İki / 2. yol"} << QStringList{} << QString()
        << QStringList{};
}

void TestSongReaders::plainTextLyricsOnly()
{
    QFETCH(QString, text);
    QFETCH(QStringList, sections);
    QFETCH(QStringList, authors);
    QFETCH(QString, copyright);
    QFETCH(QStringList, alternativeTitles);
    const SongFileRead read = read_song_bytes(text.toUtf8());
    QCOMPARE(read.format, SongFormat::PlainText);
    QVERIFY(read.read.song);
    const ImportedSong& song = *read.read.song;
    QStringList got;
    for (const SongSection& s : song.sections)
        got << s.label + ": " + s.lines.join(" / ");
    QCOMPARE(got, sections);
    QCOMPARE(song.authors, authors);
    QCOMPARE(song.copyright, copyright);
    QCOMPARE(song.alternativeTitles, alternativeTitles);
}

// Lines of dashes or bars only separate: never a lyric line, in any text
// format; in plain text and ChordPro they end a section as a blank line.
void TestSongReaders::separatorLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<SongFormat>("format");
    QTest::addColumn<QStringList>("sections");
    // Dashes with spaces, long dashes and bars separate as well. The first rule has no blank lines
    // around it and still parts "Bir b" from "İki a".
    QTest::newRow("plain text, dashes between stanzas")
        << "Başlık\n\nBir a\nBir b\n---\nİki a\n- - -\nÜç\n\n——\n\n||\nDört\n"
        << SongFormat::PlainText << QStringList{"Bir a / Bir b", "İki a", "Üç", "Dört"};
    QTest::newRow("plain text, a dash inside a line stays")
        << "Başlık\n\nBir - iki\nya -- da\n"
        << SongFormat::PlainText << QStringList{"Bir - iki / ya -- da"};
    // Two kinds of dashes: "----" ends the section, while "[G]-- [D]--", chords played over no
    // words, only disappears. So "İki" and "İki b" stay in one section.
    QTest::newRow("ChordPro, a rule between verses")
        << "{title: T}\n\nBir\n----\nİki\n[G]-- [D]--\nİki b\n"
        << SongFormat::ChordPro << QStringList{"Bir", "İki / İki b"};
    // In OpenSong the dashes and bars are dropped without ending anything; the sections come from
    // the [V1] and [C] lines.
    QTest::newRow("OpenSong, -- and || lines")
        << "<song><title>T</title><lyrics>[V1]\n Bir\n --\n||\n Bir b\n[C]\n---\n Nak\n"
           "</lyrics></song>"
        << SongFormat::OpenSong << QStringList{"Bir / Bir b", "Nak"};
    // Likewise the verse element sets the bounds here, so the dashes between the two line breaks
    // vanish and the verse stays whole.
    QTest::newRow("OpenLyrics, a line of dashes")
        << "<song xmlns=\"http://openlyrics.info/namespace/2009/song\"><properties><titles>"
           "<title>T</title></titles></properties><lyrics><verse name=\"v1\"><lines>Bir<br/>"
           "--<br/>İki</lines></verse></lyrics></song>"
        << SongFormat::OpenLyrics << QStringList{"Bir / İki"};
}

void TestSongReaders::separatorLines()
{
    QFETCH(QString, text);
    QFETCH(SongFormat, format);
    QFETCH(QStringList, sections);
    const SongFileRead read = read_song_bytes(text.toUtf8());
    QCOMPARE(read.format, format);
    QVERIFY(read.read.song);
    QStringList got;
    for (const SongSection& s : read.read.song->sections)
        got << s.lines.join(" / ");
    QCOMPARE(got, sections);
}

// ChordPro comments that name the chorus: a label for the words after
// them, or the place the chorus is sung.
void TestSongReaders::chordProChorusMarks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("chorusLines"); // the lines of each chorus section
    // The first mark has words right under it and labels them C. The later ones have no words of
    // their own, so each adds one C to the order, the last two in a row after V2.
    QTest::newRow("a label, then marks in every spelling")
        << "{t: T}\n{c: Nakarat}\nNak\n\nBir\n\n{comment: (Chorus)}\n\nİki\n{c:refrain}\n"
           "{ci: KORO}\n"
        << QStringList{"C", "V1", "C", "V2", "C", "C"} << QStringList{"Nak"};
    // The mark and the block are one chorus: C comes once between the verses, not twice.
    QTest::newRow("a mark before a chorus block labels it")
        << "{t: T}\nBir\n\n{c: Chorus}\n{soc}\nNak\n{eoc}\nİki\n"
        << QStringList{"V1", "C", "V2"} << QStringList{"Nak"};
    QTest::newRow("a mark and {chorus} sing it once")
        << "{t: T}\n{soc}\nNak\n{eoc}\nBir\n\n{c: Chorus}\n{chorus}\n"
        << QStringList{"C", "V1", "C"} << QStringList{"Nak"};
    // The same mark means two things. At first there is no chorus yet, so it names the words after
    // the blank line. The second time the chorus exists, so it is sung there and the words that
    // follow become V2.
    QTest::newRow("a mark before any chorus names the words after it")
        << "{t: T}\nBir\n\n{c: Chorus}\n\nNak\n\n{c: Chorus}\n\nİki\n"
        << QStringList{"V1", "C", "C", "V2"} << QStringList{"Nak"};
    // The first mark is followed by another label, which takes the words, and the last has nothing
    // after it. With no chorus in the song, neither may put a C into the order.
    QTest::newRow("a mark and no chorus to sing insert nothing")
        << "{t: T}\nBir\n\n{c: Chorus}\n{c: Verse 2}\nİki\n\n{c: Chorus 2}\n"
        << QStringList{"V1", "V2"} << QStringList{};
    // Chorus 1 is labelled plain C and the other C2. A numbered mark sings the chorus of that
    // number; the last one has no number and gives C2, the chorus written last, though C was the
    // one sung just before.
    QTest::newRow("a mark names the second of two")
        << "{t: T}\n{soc: Chorus 1}\nNak bir\n{eoc}\n{soc: Chorus 2}\nNak iki\n{eoc}\nBir\n"
           "\n{c: Chorus 2}\n\n{c: Chorus 1}\n\n{c: Chorus}\n"
        << QStringList{"C", "C2", "V1", "C2", "C", "C2"} << QStringList{"Nak bir", "Nak iki"};
    QTest::newRow("a mark, a blank line, then the chorus block it names")
        << "{t: T}\nBir\n\n{c: refrain}\n\n{soc}\nNak\n{eoc}\n\nİki\n\n{c: REPEAT CHORUS}\n"
        << QStringList{"V1", "C", "V2", "C"} << QStringList{"Nak"};
    // After V1, "Chorus x2" adds two C. After V2, "Tekrar: Nakarat" adds one and "(Koro 2x)" two
    // more, which makes the three at the end.
    QTest::newRow("sung twice, repeated, in Turkish")
        << "{t: T}\n{soc}\nNak\n{eoc}\nBir\n\n{c: Chorus x2}\n\nİki\n\n{c: Tekrar: Nakarat}\n"
           "\n{c: (Koro 2x)}\n"
        << QStringList{"C", "V1", "C", "C", "V2", "C", "C", "C"} << QStringList{"Nak"};
    // A count works on a label too: the words become one section, which is sung twice in a row.
    QTest::newRow("a label sung twice") << "{t: T}\nBir\n\n{c: Chorus (2x)}\n\nNak\n\nİki\n"
                                        << QStringList{"V1", "C", "C", "V2"} << QStringList{"Nak"};
    // The words after the mark equal the known chorus, so the song keeps one chorus section and
    // the order gets a second C.
    QTest::newRow("Repeat Chorus with the words again is that chorus")
        << "{t: T}\n{c: Chorus}\nNak\n\nBir\n\n{c: Repeat Chorus}\nNak\n"
        << QStringList{"C", "V1", "C"} << QStringList{"Nak"};
    // Other words around the name make it a remark to the player, not a mark, even though Chorus
    // is in it.
    QTest::newRow("a comment of other words is dropped")
        << "{t: T}\n{soc}\nNak\n{eoc}\n{c: Chorus twice at the end}\n\nBir\n"
        << QStringList{"C", "V1"} << QStringList{"Nak"};
}

void TestSongReaders::chordProChorusMarks()
{
    QFETCH(QString, text);
    QFETCH(QStringList, order);
    QFETCH(QStringList, chorusLines);
    const SongFileRead read = read_song_bytes(text.toUtf8());
    QCOMPARE(read.format, SongFormat::ChordPro);
    QVERIFY(read.read.song);
    QCOMPARE(read.read.song->order, order);
    QStringList choruses;
    // Takes the sections labelled C or C with a number, so a chorus stored twice would show as an
    // extra entry.
    for (const SongSection& s : read.read.song->sections)
        if (s.label.startsWith('C'))
            choruses << s.lines.join(" / ");
    QCOMPARE(choruses, chorusLines);
    // Turned off, the marks put nothing into the order.
    const SongFileRead plain = read_song_bytes(text.toUtf8(), default_title_languages(), false);
    QVERIFY(plain.read.notes.empty());
    // Not strictly shorter, because some rows have marks that add nothing to the order.
    QVERIFY(plain.read.song->order.size() <= order.size());
}

// The title shown, by the operator's language: Turkish, then English, then
// the first in Latin letters, then the first; the others alternative.
void TestSongReaders::openLyricsTitles_data()
{
    QTest::addColumn<QString>("titles"); // the <title> elements
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("alternatives");
    // The Hebrew title comes first and the Turkish one last, so a choice by place alone would fail
    // the two rows that use this.
    const QString many = "<title lang=\"he\">הבה נגילה</title>"
                         "<title lang=\"he\" translit=\"en\">Hava Nagila</title>"
                         "<title lang=\"en\">Let Us Rejoice</title>"
                         "<title lang=\"tr-TR\">Sevinelim</title>";
    // The file says tr-TR and the operator's language is tr; the region must not keep them from
    // matching.
    QTest::newRow("Turkish operator: the Turkish title")
        << many << "tr"
        << "Sevinelim" << QStringList{"הבה נגילה", "Hava Nagila", "Let Us Rejoice"};
    QTest::newRow("English operator: the English title")
        << many << "en"
        << "Let Us Rejoice" << QStringList{"הבה נגילה", "Hava Nagila", "Sevinelim"};
    // The language code is written in capitals here and still counts as English.
    QTest::newRow("no Turkish: English")
        << "<title lang=\"he\">הבה נגילה</title><title lang=\"EN\">Let Us Rejoice</title>"
        << "tr"
        << "Let Us Rejoice" << QStringList{"הבה נגילה"};
    // The transliteration stands before the German title, and being in Latin letters is what
    // counts, so it wins.
    QTest::newRow("neither: the first in Latin letters, a transliteration too")
        << "<title lang=\"he\">הבה נגילה</title><title lang=\"he\" translit=\"en\">Hava "
           "Nagila</title><title lang=\"de\">Lasst uns froh sein</title>"
        << "tr"
        << "Hava Nagila" << QStringList{"הבה נגילה", "Lasst uns froh sein"};
    QTest::newRow("no Latin letters: the first")
        << "<title lang=\"he\">הבה נגילה</title><title lang=\"ru\">Давайте радоваться</title>"
        << "tr"
        << "הבה נגילה" << QStringList{"Давайте радоваться"};
    QTest::newRow("no languages: the first, Turkish letters are Latin")
        << "<title>Şükürler Olsun</title><title>Thanks Be</title>"
        << "tr"
        << "Şükürler Olsun" << QStringList{"Thanks Be"};
    // The language of this title is Greek; tr only names the letters it is written in. So the
    // choice goes on to English, although Kirye is the first title in Latin letters.
    QTest::newRow("a transliteration into Turkish is not Turkish")
        << "<title lang=\"el\">Κύριε</title><title lang=\"el\" translit=\"tr\">Kirye</title>"
           "<title lang=\"en\">Lord</title>"
        << "tr"
        << "Lord" << QStringList{"Κύριε", "Kirye"};
    // The title that is shown must not come back as an alternative to itself.
    QTest::newRow("the same title twice is kept once")
        << "<title>Aynı</title><title lang=\"tr\">Aynı</title>"
        << "tr"
        << "Aynı" << QStringList{};
}

void TestSongReaders::openLyricsTitles()
{
    QFETCH(QString, titles);
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QStringList, alternatives);
    // The rows are put in as they are, without escaping, so they must be well-formed XML. The one
    // short verse is there so that the document holds a song.
    const QString document =
        "<song xmlns=\"http://openlyrics.info/namespace/2009/song\" version=\"0.9\">"
        "<properties><titles>" +
        titles +
        "</titles></properties>"
        "<lyrics><verse name=\"v1\"><lines>Söz</lines></verse></lyrics></song>";
    const SongFileRead read = read_song_bytes(document.toUtf8(), title_languages_for(language));
    QCOMPARE(read.format, SongFormat::OpenLyrics);
    QVERIFY(read.read.song);
    QCOMPARE(read.read.song->title, title);
    QCOMPARE(read.read.song->alternativeTitles, alternatives);
}

void TestSongReaders::turkishSectionNames()
{
    QFETCH(QString, name);
    QFETCH(QString, mark);
    // A text that is no section name gives no value, which value_or turns into the empty string
    // used in the table.
    QCOMPARE(section_mark_for_name(name).value_or(QString()), mark);
}

void TestSongReaders::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("isText");
    QTest::addColumn<SongTextEncoding>("encoding");
    QTest::addColumn<QString>("text");
    // Holds Ş, ğ, ı and İ, letters that Windows-1254 puts where Latin-1 has others, so mixing up
    // the two encodings changes the text.
    const QString turkish = QStringLiteral("Şükür ığdır İsa");
    QTest::newRow("UTF-8 BOM") << QByteArray("\xEF\xBB\xBF") + turkish.toUtf8() << true
                               << SongTextEncoding::Utf8Bom << turkish;
    QByteArray le("\xFF\xFE");
    QByteArray be("\xFE\xFF");
    // Writes the UTF-16 bytes by hand, after the byte order marks set above: low byte first for
    // LE, high byte first for BE. Ş is U+015E, so LE gets 5E 01 and BE gets 01 5E.
    for (const QChar c : turkish) {
        le += char(c.unicode() & 0xFF);
        le += char(c.unicode() >> 8);
        be += char(c.unicode() >> 8);
        be += char(c.unicode() & 0xFF);
    }
    QTest::newRow("UTF-16 LE BOM") << le << true << SongTextEncoding::Utf16LEBom << turkish;
    QTest::newRow("UTF-16 BE BOM") << be << true << SongTextEncoding::Utf16BEBom << turkish;
    QTest::newRow("UTF-8") << turkish.toUtf8() << true << SongTextEncoding::Utf8 << turkish;
    // No byte order mark tells the encoding here. The bytes are not valid UTF-8, as 0xDE needs a
    // continuation byte after it and 0xFC is none, so the text must be read as Windows-1254.
    QTest::newRow("Windows-1254")
        << QByteArray("\xDE\xFC\x6B\xFC\x72\x20\xFD\xF0\x64\xFD\x72\x20\xDD\x73\x61") << true
        << SongTextEncoding::Windows1254 << turkish;
    // The length is given because the bytes contain NULs, where a plain C string would end. The
    // literal is cut into pieces because "\xD8b" would be read as one longer escape. The encoding
    // and text of the rows without text are fillers that decoding() never compares.
    QTest::newRow("UTF-16 LE with a lone surrogate")
        << QByteArray("\xFF\xFE"
                      "a\0"
                      "\x00\xD8"
                      "b\0",
                      8)
        << false << SongTextEncoding::Utf8 << QString();
    // Seven bytes: the mark, two whole units and half of a third.
    QTest::newRow("UTF-16 BE with an odd last byte")
        << QByteArray("\xFE\xFF"
                      "\0a"
                      "\0b"
                      "c",
                      7)
        << false << SongTextEncoding::Utf8 << QString();
    QTest::newRow("NUL bytes") << QByteArray("abc\0def", 7) << false << SongTextEncoding::Utf8
                               << QString();
    QTest::newRow("binary named .txt")
        << readAll(fixture("binary-named.txt")) << false << SongTextEncoding::Utf8 << QString();
}

void TestSongReaders::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, isText);
    QFETCH(SongTextEncoding, encoding);
    QFETCH(QString, text);
    const std::optional<DecodedSongText> decoded = decode_song_text(bytes);
    QCOMPARE(decoded.has_value(), isText);
    // Reached only when no text was expected, as the comparison above has already passed.
    if (!decoded)
        return;
    QCOMPARE(decoded->encoding, encoding);
    QCOMPARE(decoded->text, text);
}

void TestSongReaders::detection_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<SongFormat>("format");
    QTest::addColumn<SongTextEncoding>("encoding");
    QTest::addColumn<QString>("title");
    // The two XML formats report XmlRules instead of an encoding found by looking at the bytes.
    QTest::newRow("OpenLyrics") << "openlyrics-07-lines.xml" << SongFormat::OpenLyrics
                                << SongTextEncoding::XmlRules << "Ne Mutlu Bana";
    QTest::newRow("OpenSong") << "opensong-hymn.xml" << SongFormat::OpenSong
                              << SongTextEncoding::XmlRules << "Kutsal Kutsal Kutsal";
    QTest::newRow("ChordPro in UTF-16") << "chordpro-utf16le.cho" << SongFormat::ChordPro
                                        << SongTextEncoding::Utf16LEBom << "Övgüler Olsun";
    QTest::newRow("plain text in Windows-1254")
        << "plain-windows-1254.txt" << SongFormat::PlainText << SongTextEncoding::Windows1254
        << "Rab Benim Kayam";
    QTest::newRow("SongSelect") << "songselect-amazing-grace.txt" << SongFormat::SongSelect
                                << SongTextEncoding::Utf8 << "Amazing Grace";
}

void TestSongReaders::detection()
{
    QFETCH(QString, file);
    QFETCH(SongFormat, format);
    QFETCH(SongTextEncoding, encoding);
    QFETCH(QString, title);
    // Only bytes are passed, no file name, so the extension cannot help to find the format.
    const SongFileRead read = read_song_bytes(readAll(fixture(file)));
    QCOMPARE(read.format, format);
    QVERIFY(!read.notText);
    QCOMPARE(read.encoding, encoding);
    QVERIFY(read.read.song);
    QCOMPARE(read.read.song->title, title);
}

void TestSongReaders::xmlTraps_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<SongReadError>("error");
    // The line reported with the error, or 0 where the refusal is not tied to a line.
    QTest::addColumn<int>("line");
    QTest::newRow("truncated") << readAll(fixture("truncated-openlyrics.xml"))
                               << SongReadError::NotWellFormed << 9;
    // Each reference to d would expand past the reader's limit, which
    // refuses it; many references to one long entity pass that limit one by
    // one and are refused before parsing, as the song library refuses them.
    QTest::newRow("entity bomb") << readAll(fixture("entity-bomb.xml"))
                                 << SongReadError::NotWellFormed << 8;
    // Each x gives 4,000 characters and there are 2,500 references, so some 12,000 bytes of file
    // would grow to 10,000,000.
    QTest::newRow("many references")
        << QByteArray("<!DOCTYPE song [<!ENTITY x \"" + QByteArray(4000, 'x') +
                      "\">]><song><lyrics>" + QByteArray("&x;").repeated(2500) + "</lyrics></song>")
        << SongReadError::EntitiesTooLarge << 0;
    QTest::newRow("other XML") << readAll(fixture("other-xml.xml")) << SongReadError::NotASong << 0;
    // The tags are never closed, so the file is not well-formed either. To get TooDeep the reader
    // has to stop at its limit on the way down, before it meets the end of the input.
    QByteArray deep = "<song><lyrics>";
    for (int i = 0; i < 200000; ++i)
        deep += "<a>";
    QTest::newRow("200,000 levels deep") << deep << SongReadError::TooDeep << 1;
    // The same trap sideways: the depth stays small, but the number of elements grows.
    QByteArray wide = "<song><lyrics>";
    for (int i = 0; i < 100000; ++i)
        wide += "<a/>";
    QTest::newRow("100,000 elements") << wide << SongReadError::TooManyElements << 1;
    QTest::newRow("not XML after all")
        << QByteArray("<<<>>> & <") << SongReadError::NotWellFormed << 1;
}

void TestSongReaders::xmlTraps()
{
    QFETCH(QByteArray, bytes);
    QFETCH(SongReadError, error);
    QFETCH(int, line);
    const SongFileRead read = read_song_bytes(bytes);
    QCOMPARE(read.read.error, error);
    QCOMPARE(read.read.errorLine, line);
    // An error leaves no half-read song behind.
    QVERIFY(!read.read.song);
}

void TestSongReaders::sungOrder_data()
{
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QStringList>("notes");
    // An empty order is no mistake: the sections are sung as they stand, and no note is made.
    QTest::newRow("no order: file order") << QStringList{"V1", "C", "V2"} << QStringList{}
                                          << QStringList{"V1", "C", "V2"} << QStringList{};
    QTest::newRow("chorus three times")
        << QStringList{"V1", "C", "V2", "V3"} << QStringList{"V1", "C", "V2", "C", "V3", "C"}
        << QStringList{"V1", "C", "V2", "C", "V3", "C"} << QStringList{};
    // The marks come out as the sections are labelled, not as the order spells them: c1 is sung as
    // C.
    QTest::newRow("c1 for c, case ignored") << QStringList{"V1", "C"} << QStringList{"v1", "c1"}
                                            << QStringList{"V1", "C"} << QStringList{};
    // X is skipped and the rest of the order still holds. B is in the song but not in the order,
    // so it is not sung and is noted as unused, after the missing one.
    QTest::newRow("missing and unused")
        << QStringList{"V1", "C", "B"} << QStringList{"V1", "X", "C"} << QStringList{"V1", "C"}
        << QStringList{"missing X", "unused B"};
    // When no name in the order fits, the file order is used. All sections are then sung, so none
    // is noted as unused.
    QTest::newRow("order of nothing: file order")
        << QStringList{"V1", "C"} << QStringList{"Q", "R"} << QStringList{"V1", "C"}
        << QStringList{"missing Q", "missing R"};
}

void TestSongReaders::sungOrder()
{
    QFETCH(QStringList, labels);
    QFETCH(QStringList, order);
    QFETCH(QStringList, marks);
    QFETCH(QStringList, notes);
    // Built by hand and not read from a file, so sing is tested apart from the readers.
    ImportedSong song;
    song.title = "T";
    // Each section gets one line made from its label, "v1 line" for V1, so lyrics put under the
    // wrong mark would show.
    for (const QString& label : labels)
        song.sections.push_back({label, {}, {}, {label.toLower() + " line"}});
    song.order = order;
    const SungSong sung = sing(song);
    QCOMPARE(sung.marks, marks);
    QStringList noted;
    for (const SongNote& note : sung.notes)
        noted << (note.kind == SongNote::Kind::OrderNamesMissingSection ? "missing " : "unused ") +
                     note.detail;
    QCOMPARE(noted, notes);
    // Marks V1 and C give "[V1]\nv1 line\n\n[C]\nc line": the mark, its lines, and a blank line
    // between sections.
    QStringList expected;
    for (const QString& mark : marks)
        expected << "[" + mark + "]\n" + mark.toLower() + " line";
    QCOMPARE(sung.lyrics, expected.join("\n\n"));
}

void TestSongReaders::fileNames_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("Turkish letters kept") << "Şükürler Olsun, Ey Yüce İsa"
                                          << "Şükürler Olsun, Ey Yüce İsa.xml";
    // Each unsafe character becomes one underscore and the spaces stay, so "Rab:" gives "Rab_" and
    // "a/b\c*" gives "a_b_c_".
    QTest::newRow("unsafe characters") << "Rab: Çoban? <Ben> \"O\" | a/b\\c*"
                                       << "Rab_ Çoban_ _Ben_ _O_ _ a_b_c_.xml";
    // Replacing alone would give "___". A title with nothing usable in it gets the fallback name
    // instead.
    QTest::newRow("only slashes") << "///"
                                  << "ilahi.xml";
    QTest::newRow("dot dot") << ".."
                             << "ilahi.xml";
    QTest::newRow("control characters only")
        << QString::fromUtf16(u"\u0001\u0002\u001b") << "ilahi.xml";
    QTest::newRow("leading dots would hide it") << "...ve sonra"
                                                << "ve sonra.xml";
    // Windows reserves CON even with an extension after it, so "CON.xml" would not do; the
    // underscore makes it an ordinary name.
    QTest::newRow("Windows device name") << "CON"
                                         << "CON_.xml";
    // The title has S and u followed by separate combining marks, and the name has the single
    // letters Ş and ü. Both look alike, but as file names they would differ.
    QTest::newRow("decomposed letters composed")
        << QString::fromUtf16(u"S\u0327u\u0308ku\u0308r") << "Şükür.xml";
    const QString longTitle = QString(60, QChar(0x015F)); // ş, two bytes each
    // The limit covers the extension too: 100 less the 4 bytes of ".xml" leaves 96, room for 48
    // letters of two bytes. Sixty would need 120.
    QTest::newRow("at most 100 bytes") << longTitle << QString(48, QChar(0x015F)) + ".xml";
    // After 94 letters only 2 of the 96 bytes are left, and this character needs 4 in UTF-8. It is
    // dropped whole, although it is two QChars and a cut between them would be possible.
    QTest::newRow("a character beyond U+FFFF kept whole")
        << QString("a").repeated(94) + QString::fromUtf16(u"\U0001D11E")
        << QString("a").repeated(94) + ".xml";
}

void TestSongReaders::fileNames()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    const QString made = song_file_name(title);
    QCOMPARE(made, name);
    // Measured in UTF-8 bytes, since the number of QChars would make Turkish names look shorter
    // than they are.
    QVERIFY(made.toUtf8().size() <= kMaxSongFileNameBytes);
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc file included after
// it holds the meta-object code that a Q_OBJECT class defined in a .cpp file needs.
QTEST_GUILESS_MAIN(TestSongReaders)
#include "tst_song_readers.moc"
