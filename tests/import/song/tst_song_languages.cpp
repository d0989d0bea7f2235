/*
 * Checks songs in two languages from the raw file to the stored library entry. The reader tests
 * pass bytes through read_song_bytes and sing and compare the titles, the two lyrics texts and the
 * notes with literal expected strings. Other tests enter further along: at the mark parser, the
 * song file writer and its readers, the catalog search, or import_songs with a temporary data
 * folder. The expected lyrics hold section marks such as [V1] as well as words, because the two
 * languages are matched section by section. Tests share no state, so one can be run or changed
 * without the others.
 */
#include "deck/bilingual_songs.h"
#include "import/song/song_file_writer.h"
#include "import/song/song_format.h"
#include "import/song/song_import.h"
#include "import/song/song_languages.h"
#include "import/song/song_order.h"
#include "library/plain_song_reader.h"
#include "library/song_catalog.h"
#include "library/song_library.h"
#include "support/test_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Songs in two languages: what each format's reader and the sung order make
// of our own small fixtures (tests/data/songs_two_languages), and how the
// song file keeps the second language where a reader of the first alone
// passes over it.

namespace {

// The folder is a string literal set at build time, so the fixtures are found whatever the working
// directory. QLatin1String limits the names to Latin-1.
QString fixture(const char* name)
{
    return QStringLiteral(KORIVEL_TEST_DATA_DIR "/songs_two_languages/") + QLatin1String(name);
}

// Returns the raw bytes, undecoded, since working out the encoding and format is part of what
// read_song_bytes is tested for.
QByteArray bytes_of(const QString& path)
{
    QFile file(path);
    // QVERIFY cannot be used here, as it returns without a value and this function must return
    // one. qFatal ends the whole run instead, so a missing fixture does not show up as an empty
    // song.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", qPrintable(path));
    return file.readAll();
}

// Takes a file's bytes all the way to the sung text: read, repeat the chorus, sing. If no song is
// read, the result is an empty SungSong and the caller's notes are left untouched, so the title
// and lyrics comparisons then fail.
SungSong sung_of(const QByteArray& bytes, std::vector<SongNote>* notes = nullptr)
{
    SongFileRead file = read_song_bytes(bytes);
    if (!file.read.song)
        return {};
    // The return value is not used: the call works on the song in place, so it has to come before
    // sing, whose output the tests compare.
    repeat_chorus_after_verses(*file.read.song);
    SungSong sung = sing(*file.read.song);
    // The reader's notes replace whatever the caller's vector held, and those from singing follow.
    // Tests that compare the note list depend on this order.
    if (notes) {
        *notes = file.read.notes;
        notes->insert(notes->end(), sung.notes.begin(), sung.notes.end());
    }
    return sung;
}

// Turns notes into short words that can be compared as a string list: a dropped third language
// gives "others:de", a mark without text gives "empty:en@6", where 6 is the note's line. Notes of
// other kinds are skipped, so a test using this list says nothing about them.
QStringList note_words(const std::vector<SongNote>& notes)
{
    QStringList out;
    for (const SongNote& note : notes) {
        if (note.kind == SongNote::Kind::OtherLanguagesDropped)
            out << QStringLiteral("others:") + note.detail;
        else if (note.kind == SongNote::Kind::LanguageWithoutText)
            out << QStringLiteral("empty:%1@%2").arg(note.detail).arg(note.line);
    }
    return out;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot named like another with _data added supplies
// its rows. Column names and types in the _data slot must match the QFETCH lines of its partner,
// and the values of a row must follow the order of the addColumn calls.
class TstSongLanguages final : public QObject {
    Q_OBJECT

private slots:
    // The OpenLyrics and plain text rows expect the very same strings, which ties the two readers
    // to one result for the same song.
    void readers_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("lyrics");
        QTest::addColumn<QString>("title2");
        QTest::addColumn<QString>("lyrics2");
        QTest::addColumn<QString>("language2");
        QTest::addColumn<QStringList>("notes");
        const QString sabah = QStringLiteral("[V1]\nSabah geldi\nIşık doldu\n\n[C]\nŞükür olsun\n\n"
                                             "[V2]\nAkşam indi\nYıldız yandı\n\n[C]\nŞükür olsun");
        // The English text has no words for the second verse, yet [V2] stays as a bare mark;
        // without it the last chorus would pair with the Turkish second verse. The chorus has two
        // lines here against one in Turkish, so line counts may differ within a section.
        const QString morning =
            QStringLiteral("[V1]\nMorning came\nLight poured in\n\n[C]\nThanks be given\nEvery "
                           "day\n\n[V2]\n\n[C]\nThanks be given\nEvery day");
        QTest::newRow("OpenLyrics: lang per verse, a title per language")
            << fixture("two.xml") << "Sabah Işığı" << sabah << "Morning Light" << morning << "en"
            << QStringList{};
        QTest::newRow("plain text under language marks")
            << fixture("two.txt") << "Sabah Işığı" << sabah << "Morning Light" << morning << "en"
            << QStringList{};
        QTest::newRow("ChordPro: a second part after {meta: language en}")
            << fixture("two.cho") << "Sabah Işığı"
            << "[V1]\nSabah geldi\nIşık doldu\n\n[C]\nŞükür olsun"
            << "Morning Light"
            << "[V1]\nMorning came\nLight poured in\n\n[C]\nThanks be given"
            << "en" << QStringList{};
        // English comes first and Turkish second here, so neither place is tied to a particular
        // language. The German text is left out, and the one trace of it is the note "others:de".
        QTest::newRow("OpenLyrics in three languages: the first two kept")
            << fixture("three.xml") << "Three Tongues"
            << "[V1]\nOne line"
            << "Üç Dil"
            << "[V1]\nBir satır"
            << "tr" << QStringList{"others:de"};
        // A language without text does not use up the second place: en is passed over with a note,
        // and de, which has text, becomes the second language.
        QTest::newRow("a language mark with no text") << fixture("empty_mark.txt") << "Sabah Işığı"
                                                      << "[V1]\nSabah geldi\nIşık doldu"
                                                      << "Morgenlicht"
                                                      << "[V1]\nDer Morgen kam"
                                                      << "de" << QStringList{"empty:en@6"};
    }
    void readers()
    {
        QFETCH(QString, file);
        QFETCH(QString, title);
        QFETCH(QString, lyrics);
        QFETCH(QString, title2);
        QFETCH(QString, lyrics2);
        QFETCH(QString, language2);
        QFETCH(QStringList, notes);
        std::vector<SongNote> found;
        // The notes are collected in the same call, so a row with an empty notes list also proves
        // that no language was dropped or found empty.
        const SungSong sung = sung_of(bytes_of(file), &found);
        QCOMPARE(sung.title, title);
        QCOMPARE(sung.lyrics, lyrics);
        QCOMPARE(sung.title2, title2);
        QCOMPARE(sung.lyrics2, lyrics2);
        QCOMPARE(sung.language2, language2);
        QCOMPARE(note_words(found), notes);
    }

    // An empty expected language means that the line is not a mark and stays ordinary text for the
    // reader.
    void marks_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("chordPro");
        QTest::addColumn<QString>("language");
        QTest::newRow("plain") << "[language: en]" << false << "en";
        // Spaces are allowed before and after the brackets, inside them and around the colon, and
        // the keyword may be in capitals. The code comes back trimmed, as "tr".
        QTest::newRow("plain, Turkish word, spaces, case") << "  [ DIL : tr ] " << false << "tr";
        // The region is kept, and its capitals too: the result is "en-US", not "en".
        QTest::newRow("plain, region") << "[language: en-US]" << false << "en-US";
        QTest::newRow("a section name is no mark") << "[Chorus]" << false << "";
        // A code that is too long is refused outright and not cut down to "en".
        QTest::newRow("a code too long") << "[language: english]" << false << "";
        // The mark has to be the whole line, so a lyric line that merely begins with brackets is
        // not taken for one.
        QTest::newRow("words after it") << "[language: en] x" << false << "";
        QTest::newRow("ChordPro") << "{meta: language en}" << true << "en";
        QTest::newRow("ChordPro with a colon") << "{meta: language: tr}" << true << "tr";
        // The same line gives "en" in the ChordPro rows above. The kind of marks passed in
        // decides, so braces in a plain text song are left as text.
        QTest::newRow("ChordPro mark in plain text") << "{meta: language en}" << false << "";
        QTest::newRow("other meta") << "{meta: artist en}" << true << "";
    }
    void marks()
    {
        QFETCH(QString, line);
        QFETCH(bool, chordPro);
        QFETCH(QString, language);
        // The flag picks the syntax, which lets one line be tried under both.
        QCOMPARE(language_mark(line, chordPro ? LanguageMarks::ChordPro : LanguageMarks::PlainText),
                 language);
    }

    // Text without a mark reads exactly as before.
    void noMarkReadsAsBefore()
    {
        const QString text = QStringLiteral("Başlık\n\nBir\nİki\n\nÜç");
        const SongReadResult direct =
            read_in_languages(text, LanguageMarks::PlainText, [](const QString& t) {
                SongReadResult r;
                // The song in the result is optional and has to be created before its title can be
                // set.
                r.song.emplace();
                r.song->title = t;
                return r;
            });
        QCOMPARE(direct.song->title, text);
    }

    // Both library readers give the second language; a reader of `title`
    // and `lyrics` alone (the plain form's first children) gives the first.
    void songFile()
    {
        SongFileContent content;
        content.title = QStringLiteral("Sabah Işığı");
        content.lyrics = QStringLiteral("[V1]\nSabah geldi");
        // Written before the second-language fields are filled in, so these bytes serve as the
        // one-language reference further down.
        const QByteArray one = song_file_bytes(content);
        // The ampersand here and the angle brackets in the lyrics below have to be escaped on
        // writing and restored on reading. Both readers are checked against the unescaped text.
        content.title2 = QStringLiteral("Morning & Light");
        content.lyrics2 = QStringLiteral("[V1]\nMorning <came>");
        content.language2 = QStringLiteral("en");
        const QByteArray two = song_file_bytes(content);
        QVERIFY(two.contains("<lyrics_2 lang=\"en\">"));
        // The first language has to stand before the second in the file. The closing bracket in
        // "<lyrics>" keeps the search from matching "<lyrics_2".
        QVERIFY(two.indexOf("<lyrics>") < two.indexOf("<lyrics_2"));
        QCOMPARE(second_language_in_song_file(two), QStringLiteral("en"));
        QCOMPARE(second_language_in_song_file(one), QString());
        // Without a second language the bytes are those of a song in one.
        content.lyrics2.clear();
        // The second title and the language code are still set at this point. Equal bytes
        // therefore show that the second lyrics alone decide whether anything of a second language
        // is written.
        QCOMPARE(song_file_bytes(content), one);

        const QString text = QString::fromUtf8(two);
        const std::optional<IlahiKaydi> plain = read_plain_song(text);
        const std::optional<IlahiKaydi> general = read_song_xml(text);
        // Both results are optional and are dereferenced in the loop below, so a failed read has
        // to stop the test here.
        QVERIFY(plain && general);
        // Pointers to the two results let the same four checks run on both readers without copying
        // the songs.
        for (const IlahiKaydi* song : {&*plain, &*general}) {
            QCOMPARE(song->title, QStringLiteral("Sabah Işığı"));
            QCOMPARE(song->lyrics, QStringLiteral("[V1]\nSabah geldi"));
            QCOMPARE(song->title2, QStringLiteral("Morning & Light"));
            QCOMPARE(song->lyrics2, QStringLiteral("[V1]\nMorning <came>"));
        }
        const std::optional<IlahiKaydi> alone = read_plain_song(QString::fromUtf8(one));
        QVERIFY(alone && alone->lyrics2.isEmpty() && alone->title2.isEmpty());
    }

    // The second language's words find the song, in the library as read and
    // in a song added since.
    void searchFindsTheSecondLanguage()
    {
        IlahiKaydi first{QStringLiteral("Sabah"), QStringLiteral("[V1]\nSabah geldi")};
        first.title2 = QStringLiteral("Morning");
        first.lyrics2 = QStringLiteral("[V1]\nLight poured in");
        IlahiKaydi other{QStringLiteral("Tek"), QStringLiteral("[V1]\nBir satır")};
        SongCatalog catalog({first, other});
        // "poured" occurs only in the second lyrics, and "morning" below only in the second title,
        // where it has a capital M. The expected list holds just position 0, so the one-language
        // song must not turn up.
        QCOMPARE(catalog.find(QStringLiteral("poured")), std::vector<std::size_t>{0});
        QCOMPARE(catalog.find(QStringLiteral("morning")), std::vector<std::size_t>{0});
        IlahiKaydi added{QStringLiteral("Akşam"), QStringLiteral("[V1]\nAkşam indi")};
        added.lyrics2 = QStringLiteral("[V1]\nEvening fell");
        // The position comes from insert and is not assumed, so the check below holds wherever the
        // catalog places the new song. This song has no second title, and "evening" can match its
        // second lyrics alone.
        const std::size_t at = catalog.insert(added);
        QCOMPARE(catalog.find(QStringLiteral("evening")), std::vector<std::size_t>{at});
        QVERIFY(catalog.find(QStringLiteral("nowhere")).empty());
    }

    // The song in two languages is no duplicate of the same song in its
    // first language alone; given again, it is.
    void bilingualIsNoDuplicateOfTheFirstAlone()
    {
        // One temporary folder holds both the source files and the library, and it is removed at
        // the end of the test.
        QTemporaryDir data;
        const QString one = data.filePath(QStringLiteral("one.txt"));
        const QString two = data.filePath(QStringLiteral("two.txt"));
        QVERIFY(writeAll(one, QByteArray("Sabah Işığı\n\nSabah geldi\n")));
        QVERIFY(writeAll(two, QByteArray("[dil: tr]\nSabah Işığı\n\nSabah geldi\n\n"
                                         "[language: en]\nMorning Light\n\nMorning came\n")));
        SongImportOptions options;
        options.dataFolder = data.path();
        // The order of the three imports matters, as each is judged against what the earlier ones
        // left in the data folder. The second counts as new although its Turkish title and verse
        // are those of the first; the third repeats the second and is refused.
        QCOMPARE(import_songs({one}, options).summary.imported, 1);
        QCOMPARE(import_songs({two}, options).summary.imported, 1);
        const SongImportResult again = import_songs({two}, options);
        QCOMPARE(again.files.front().problem, SongFileResult::Problem::SameSong);
    }

    // Marks without end: read in a bounded number of parts, the notes bounded.
    void manyMarks()
    {
        QString text = QStringLiteral("Başlık\n\nBir satır\n");
        // The 5,000 marks have no text between them, so a reader that made a part or a note for
        // each would show it in the checks below. The text before the first mark has no mark of
        // its own and is still the first language.
        for (int i = 0; i < 5000; ++i)
            text += QStringLiteral("[language: en]\n");
        text += QStringLiteral("[language: de]\nZeile\n");
        std::vector<SongNote> notes;
        const SungSong sung = sung_of(text.toUtf8(), &notes);
        QCOMPARE(sung.lyrics, QStringLiteral("[V1]\nBir satır"));
        // Marks past the bound stay lines of the part before them, which the
        // slides leave out.
        for (const QString& line : sung.lyrics2.split(u'\n'))
            QVERIFY2(line.isEmpty() || line.startsWith(u'[') || line == QStringLiteral("Zeile"),
                     qPrintable(line));
        // The exact number of notes is left open; what counts is that it stays far below the 5,000
        // marks.
        QVERIFY(note_words(notes).size() <= 20);
    }

    // Credits, the CCLI footer, a hymn number and alternative titles of a
    // later part (where such lines usually sit: at the end of the whole
    // text) fill what the first part lacks; what the first part has stays.
    void laterPartCredits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("authors");
        QTest::addColumn<QString>("copyright");
        QTest::addColumn<QString>("ccli");
        QTest::addColumn<QStringList>("songbooks");
        QTest::addColumn<QStringList>("alternativeTitles");
        QTest::addColumn<bool>("songSelect");
        // A first part with no credits at all, so whatever a row using it expects in the credit
        // columns can only come from the second part.
        const QString tr = QStringLiteral("[dil: tr]\nSabah Işığı\n\nSabah geldi\nIşık doldu\n\n");
        QTest::newRow("credit lines after the second part")
            << tr + "[language: en]\nMorning Light\n\nMorning came\nLight poured in\n\n"
                    "Words: Ada Kaya\nMusic: Bora Tan\n\u00a9 2021 Kaya Music\n"
            << QStringList{"Ada Kaya", "Bora Tan"} << "\u00a9 2021 Kaya Music"
            << "" << QStringList{} << QStringList{} << false;
        // The footer also settles the format: with it the file is recognised as SongSelect, though
        // it opens with a language mark. Names divided by a bar become separate authors.
        QTest::newRow("a CCLI footer after the second part")
            << tr + "[language: en]\nMorning Light\n\nMorning came\nLight poured in\n\n"
                    "CCLI Song # 7654321\nAda Kaya | Bora Tan\n\u00a9 2021 Kaya Music\n"
                    "For use solely with the SongSelect Terms of Use.\n"
            << QStringList{"Ada Kaya", "Bora Tan"} << "\u00a9 2021 Kaya Music"
            << "7654321" << QStringList{} << QStringList{} << true;
        QTest::newRow("the first part's own credits stay, new authors join")
            << "[dil: tr]\nSabah Işığı\n\nSabah geldi\nIşık doldu\n\n"
               "Söz: Ada Kaya\n\u00a9 2019 Bizim Kilise\n\n"
               "[language: en]\nMorning Light\n\nMorning came\nLight poured in\n\n"
               "Words: Ada Kaya, Cem Ak\n\u00a9 2021 Kaya Music\n"
            << QStringList{"Ada Kaya", "Cem Ak"} << "\u00a9 2019 Bizim Kilise"
            << "" << QStringList{} << QStringList{} << false;
        // The number 212 is taken as a songbook entry without a book name. The test writes name,
        // colon and entry, which gives ":212".
        QTest::newRow("a hymn number and an original title in the second part")
            << tr + "[language: en]\n212. Morning Light\n\nMorning came\nLight poured in\n\n"
                    "Original: Dawn Song\n"
            << QStringList{} << ""
            << "" << QStringList{":212"} << QStringList{"Dawn Song"} << false;
    }
    void laterPartCredits()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, authors);
        QFETCH(QString, copyright);
        QFETCH(QString, ccli);
        QFETCH(QStringList, songbooks);
        QFETCH(QStringList, alternativeTitles);
        QFETCH(bool, songSelect);
        // Stops after reading and does not use sung_of, because the credits are checked on the
        // ImportedSong and the detected format on the read result.
        const SongFileRead file = read_song_bytes(text.toUtf8());
        QVERIFY(file.read.song);
        const ImportedSong& song = *file.read.song;
        QCOMPARE(song.title, QStringLiteral("Sabah Işığı"));
        QCOMPARE(song.authors, authors);
        QCOMPARE(song.copyright, copyright);
        QCOMPARE(song.ccli, ccli);
        QStringList books;
        for (const SongbookEntry& book : song.songbooks)
            books << book.name + u':' + book.entry;
        QCOMPARE(books, songbooks);
        QCOMPARE(song.alternativeTitles, alternativeTitles);
        QCOMPARE(file.format, songSelect ? SongFormat::SongSelect : SongFormat::PlainText);
    }

    // The CCLI number of a later part finds the song already imported.
    void laterPartCcliIsADuplicate()
    {
        QTemporaryDir data;
        const QString one = data.filePath(QStringLiteral("one.txt"));
        const QString two = data.filePath(QStringLiteral("two.txt"));
        // This song is in English alone, while the next file puts Turkish first. Their first
        // titles and words differ, so the number 7654321 is what links them, and the expected
        // problem is SameCcli and not SameSong.
        QVERIFY(writeAll(one, QByteArray("Morning Light\n\nMorning came\n\n"
                                         "CCLI Song # 7654321\nAda Kaya\n")));
        QVERIFY(writeAll(two, QByteArray("[dil: tr]\nSabah Işığı\n\nSabah geldi\n\n"
                                         "[language: en]\nMorning Light\n\nMorning came\n\n"
                                         "CCLI Song # 7654321\nAda Kaya\n")));
        SongImportOptions options;
        options.dataFolder = data.path();
        QCOMPARE(import_songs({one}, options).summary.imported, 1);
        const SongImportResult result = import_songs({two}, options);
        QCOMPARE(result.files.front().problem, SongFileResult::Problem::SameCcli);
    }

    // A section only the second language has is sung in the second lyrics
    // alone: the first keeps its mark without lines, so the two still pair
    // section by section.
    void sectionOnlyInTheSecondLanguage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lyrics");
        QTest::addColumn<QString>("lyrics2");
        const QString head = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<song xmlns=\"http://openlyrics.info/namespace/2009/song\" version=\"0.9\">"
            "<properties><titles><title lang=\"tr\">Sabah</title>"
            "<title lang=\"en\">Morning</title></titles>");
        QTest::newRow("OpenLyrics, no order")
            << head + "</properties><lyrics>"
                      "<verse name=\"v1\" lang=\"tr\"><lines>Bir satır</lines></verse>"
                      "<verse name=\"v1\" lang=\"en\"><lines>One line</lines></verse>"
                      "<verse name=\"v2\" lang=\"en\"><lines>Second only</lines></verse>"
                      "</lyrics></song>"
            << "[V1]\nBir satır\n\n[V2]"
            << "[V1]\nOne line\n\n[V2]\nSecond only";
        // The first verse in the file is English, yet Turkish still gives the first lyrics. The
        // order v1 v2 v1 yields three sections in both texts, and the Turkish side has a bare [V2]
        // in the middle.
        QTest::newRow("OpenLyrics, the second language's verse first in the file")
            << head + "<verseOrder>v1 v2 v1</verseOrder></properties><lyrics>"
                      "<verse name=\"v2\" lang=\"en\"><lines>Second only</lines></verse>"
                      "<verse name=\"v1\" lang=\"tr\"><lines>Bir satır</lines></verse>"
                      "<verse name=\"v1\" lang=\"en\"><lines>One line</lines></verse>"
                      "</lyrics></song>"
            << "[V1]\nBir satır\n\n[V2]\n\n[V1]\nBir satır"
            << "[V1]\nOne line\n\n[V2]\nSecond only\n\n[V1]\nOne line";
        // German is neither of the two languages kept. Its verse goes into the first lyrics so
        // that the words are not lost, and this time the second lyrics carry the bare [V2].
        QTest::newRow("OpenLyrics, a verse only a third language has stays first")
            << head + "</properties><lyrics>"
                      "<verse name=\"v1\" lang=\"tr\"><lines>Bir satır</lines></verse>"
                      "<verse name=\"v1\" lang=\"en\"><lines>One line</lines></verse>"
                      "<verse name=\"v2\" lang=\"de\"><lines>Zeile</lines></verse>"
                      "</lyrics></song>"
            << "[V1]\nBir satır\n\n[V2]\nZeile"
            << "[V1]\nOne line\n\n[V2]";
    }
    void sectionOnlyInTheSecondLanguage()
    {
        QFETCH(QString, text);
        QFETCH(QString, lyrics);
        QFETCH(QString, lyrics2);
        const SungSong sung = sung_of(text.toUtf8());
        QCOMPARE(sung.lyrics, lyrics);
        QCOMPARE(sung.lyrics2, lyrics2);
        QCOMPARE(sung.title, QStringLiteral("Sabah"));
        // The deck pairs the texts by their sections, in order.
        const std::vector<SongSectionPair> pairs = song_section_pairs(sung.lyrics, sung.lyrics2);
        // One pair is expected for each sung mark, so a dropped bare mark would show up here. The
        // cast is needed because QCOMPARE wants the same type on both sides.
        QCOMPARE(qsizetype(pairs.size()), sung.marks.size());
        // All rows begin with V1 in both languages, so the first pair is the same for each,
        // whatever happens to V2.
        QCOMPARE(pairs[0].first, QStringList{QStringLiteral("Bir satır")});
        QCOMPARE(pairs[0].second, QStringList{QStringLiteral("One line")});
    }

    // The title of a song in two languages is its first language's, as the
    // second title is the second's, whatever the operator's language; a
    // song in one language keeps the title in the operator's.
    void titleFollowsTheLyrics_data()
    {
        QTest::addColumn<QString>("operatorLanguage");
        QTest::addColumn<bool>("bilingual");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("title2");
        QTest::newRow("two languages, English operator") << "en" << true << "Sabah Işığı"
                                                         << "Morning Light";
        QTest::newRow("two languages, Turkish operator") << "tr" << true << "Sabah Işığı"
                                                         << "Morning Light";
        // The lyrics are Turkish, yet the title is the English one, because without a second
        // language the operator's language chooses. The second title stays empty even though the
        // file has titles in both languages.
        QTest::newRow("one language, English operator") << "en" << false << "Morning Light"
                                                        << "";
        QTest::newRow("one language, Turkish operator") << "tr" << false << "Sabah Işığı"
                                                        << "";
    }
    void titleFollowsTheLyrics()
    {
        QFETCH(QString, operatorLanguage);
        QFETCH(bool, bilingual);
        QFETCH(QString, title);
        QFETCH(QString, title2);
        // Both titles are in the file in every row, the English one first; only the English verse
        // is switched. What makes the song bilingual is thus the lyrics, not the number of titles.
        const QString text =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<song xmlns=\"http://openlyrics.info/namespace/2009/song\" "
                           "version=\"0.9\" xml:lang=\"tr\"><properties><titles>"
                           "<title lang=\"en\">Morning Light</title>"
                           "<title lang=\"tr\">Sabah Işığı</title></titles></properties><lyrics>"
                           "<verse name=\"v1\" lang=\"tr\"><lines>Sabah geldi</lines></verse>") +
            (bilingual ? QStringLiteral("<verse name=\"v1\" lang=\"en\"><lines>Morning "
                                        "came</lines></verse>")
                       : QString()) +
            QStringLiteral("</lyrics></song>");
        // The operator's language enters through the list of title languages given to the reader.
        // It is already settled by the time sing runs.
        const SongFileRead file =
            read_song_bytes(text.toUtf8(), title_languages_for(operatorLanguage));
        QVERIFY(file.read.song);
        const SungSong sung = sing(*file.read.song);
        QCOMPARE(sung.title, title);
        QCOMPARE(sung.title2, title2);
        QCOMPARE(sung.lyrics, QStringLiteral("[V1]\nSabah geldi"));
    }

    // Second lyrics of 200,000 characters are kept whole.
    void longSecondLyrics()
    {
        QString text =
            QStringLiteral("[dil: tr]\nBaşlık\n\nBir satır\n\n[language: en]\nTitle\n\n");
        const QString line = QStringLiteral("a long line of our own words\n");
        while (text.size() < 200000)
            text += line;
        const SungSong sung = sung_of(text.toUtf8());
        QVERIFY(!sung.tooLong);
        // The bound lies a little under the input size because the opening lines and the first
        // language are not part of the second lyrics. A cut at some smaller limit would fall below
        // it.
        QVERIFY(sung.lyrics2.size() > 190000);
        SongFileContent content;
        content.title = sung.title;
        content.lyrics = sung.lyrics;
        content.lyrics2 = sung.lyrics2;
        // Writes and reads back the long text to show that the song file does not shorten it
        // either. No second title or language code is set, so the second lyrics have to survive
        // without them.
        const std::optional<IlahiKaydi> back = parse_song_document(song_file_bytes(content));
        QVERIFY(back);
        QCOMPARE(back->lyrics2, sung.lyrics2);
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstSongLanguages)
#include "tst_song_languages.moc"
