/*
 * Builds PowerPoint decks in memory or through the real deck writer, reads songs out of them, and
 * checks what became songs and which slides were passed over and why. The table tests call
 * read_deck_songs directly and compare its result as short strings that songs_of and passed_of
 * make. The later tests run import_songs on decks saved to disk and look at the counts, the song
 * folder and the report. Those tests take a fresh numbered folder each from one temporary
 * directory, so songs from one can't count as duplicates in another.
 */
#include "deck_maker.h"

#include "app/lang_data.h"
#include "deck/deck_plan.h"
#include "deck/service_deck.h"
#include "import/song/pptx_song_reader.h"
#include "import/song/song_import.h"
#include "import/song/song_import_report.h"
#include "library/song_library.h"
#include "session/workspace_entry.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// The songs of PowerPoint decks: how slides group into songs in Korivel's
// own decks and in other programs' decks, decks that are broken or
// hostile, and the whole import of decks into a song folder, from decks the
// real deck writer made.
class TestDeckSongs final : public QObject {
    Q_OBJECT

private slots:
    void grouping_data();
    void grouping();
    void badDecks_data();
    void badDecks();
    void manySlidesKeepTheirOrder();
    void readingTitles_data();
    void readingTitles();
    void roundTripThroughTheDeckWriter();
    void folderOfSundayDecksGivesEachSongOnce();
    void badDecksLeaveTheSongFolderUnchanged();
    void deckLargerThanASongFileIsRead();
    void reportInBothLanguages();

private:
    // Lives as long as the test object, so the tests share it. The counter below keeps their
    // folders apart.
    QTemporaryDir m_dir;
    int m_run = 0;
    // Declared outside the private slots because Qt Test would otherwise run it as a test.
    QString newFolder();
};

namespace {

using Lines = QStringList;

QByteArray title(const QString& text)
{
    return placeholder_shape(QStringLiteral("title"), {text});
}

// Sizes are in hundredths of a point, as in DrawingML: 4400 is 44 points. With 0 the lines carry
// no size of their own and take the layout's.
QByteArray box(const Lines& lines, int size = 0)
{
    return text_box(lines, size);
}

QByteArray slide(const QByteArray& shapes)
{
    return slide_xml(shapes);
}

// A deck of another program from its slides' shapes.
QByteArray other_deck(const QList<QByteArray>& slides, const QList<int>& order = {})
{
    // The order lists part numbers in the order they are shown: {2, 1} shows the second part
    // first. Left empty, it asks for no special order.
    DeckMaker maker;
    for (const QByteArray& shapes : slides)
        maker.slides << slide(shapes);
    maker.order = order;
    return maker.bytes();
}

// A content slide as Korivel lays it out: the words in a rectangle, the
// title in the text box below them.
QByteArray korivel_slide(const Lines& words, const QString& footer)
{
    // The footer box comes last, after the words and the picture. A row that needs a slide without
    // words or without a footer puts the shapes together itself.
    return broken_lines_shape(words) + picture_shape() + box({footer}, 2200);
}

QByteArray korivel_deck(const QList<QByteArray>& slides)
{
    DeckMaker maker;
    // The application's name is what sets this deck apart from one by other_deck: the reader then
    // takes titles from footers and not from title placeholders.
    maker.application = QStringLiteral("Korivel");
    for (const QByteArray& shapes : slides)
        maker.slides << slide(shapes);
    return maker.bytes();
}

// "first-last title: lines of a section / ... | next section [order]".
QStringList songs_of(const DeckSongs& deck)
{
    // One string holds a song's slides, title, sections and order, so a failed row shows at once
    // which part differs. The order is added only when the song has one, which lets a row without
    // brackets also claim that none was set.
    QStringList songs;
    for (const DeckSong& found : deck.songs) {
        QStringList sections;
        for (const SongSection& section : found.song.sections)
            sections << section.lines.join(QLatin1Char('/'));
        // The title and the sections go into one arg call, which fills both places at once. In
        // separate calls a title containing a percent sign and a digit could be taken for a place
        // to fill.
        QString shown = QStringLiteral("%1-%2 %3: %4")
                            .arg(found.firstSlide)
                            .arg(found.lastSlide)
                            .arg(found.song.title, sections.join(QStringLiteral(" | ")));
        if (!found.song.order.isEmpty())
            shown += QStringLiteral(" [%1]").arg(found.song.order.join(QLatin1Char(' ')));
        songs << shown;
    }
    return songs;
}

// "first-last key", the key without its "sarki_aktar_" or "ice_aktar_".
QStringList passed_of(const DeckSongs& deck)
{
    // The key is copied first because remove changes the string it is called on. For example,
    // sarki_aktar_slayt_okuma becomes slayt_okuma and ice_aktar_zip_buyuk becomes zip_buyuk.
    QStringList passed;
    for (const PassedSlides& slides : deck.passed)
        passed << QStringLiteral("%1-%2 %3")
                      .arg(slides.firstSlide)
                      .arg(slides.lastSlide)
                      .arg(QString(slides.reason.key)
                               .remove(QStringLiteral("sarki_aktar_"))
                               .remove(QStringLiteral("ice_aktar_")));
    return passed;
}

// Hidden files are listed too, so a leftover whose name begins with a dot would also be noticed.
QStringList files_in(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

bool write_file(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The lines the slides of a song show, in order, as the deck would cut them.
QStringList shown_lines(const QString& title, const QString& lyrics)
{
    // The data folder does not exist, so nothing installed on the machine can change the plan.
    // Joining the slides' lines drops the breaks between slides: two songs match when the same
    // lines follow one another, even if their sections are cut differently.
    const DeckPlan plan = plan_deck({make_workspace_entry(EntryKind::Song, title, lyrics)},
                                    QStringLiteral("/nonexistent-data-folder"));
    QStringList lines;
    for (const ContentSlidePlan& content : plan.contentSlides)
        lines << content.group;
    return lines;
}

QByteArray many_runs(int runs)
{
    // The runs all sit in one paragraph, each with a text element inside: 100,000 runs make
    // 200,000 elements in well-formed XML. The number of elements is then the only thing wrong
    // with the slide.
    QByteArray body = "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"x\"/><p:cNvSpPr/><p:nvPr/>"
                      "</p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/><a:p>";
    for (int i = 0; i < runs; ++i)
        body += "<a:r><a:t>" + QByteArray::number(i) + "</a:t></a:r>";
    return body + "</a:p></p:txBody></p:sp>";
}

QByteArray nested(int depth)
{
    // The open and close tags balance, so depth is the only fault. The text stands before the deep
    // part, which shows that words already read are not kept from a slide that later breaks a
    // bound.
    QByteArray open;
    QByteArray close;
    for (int i = 0; i < depth; ++i) {
        open += "<a:g>";
        close += "</a:g>";
    }
    return "<p:sp><p:txBody><a:p><a:r><a:t>x</a:t></a:r></a:p>" + open + close +
           "</p:txBody></p:sp>";
}

} // namespace

QString TestDeckSongs::newFolder()
{
    // The counter goes up before use, so the folders are 1, 2, 3 and so on, and no name comes
    // twice in a run.
    const QString folder = m_dir.filePath(QString::number(++m_run));
    QDir().mkpath(folder);
    return folder;
}

void TestDeckSongs::grouping_data()
{
    QTest::addColumn<QByteArray>("deck");
    QTest::addColumn<QStringList>("songs");
    QTest::addColumn<QStringList>("passed");

    // Decks as PowerPoint or Impress save them: title placeholders.
    QTest::newRow("a title starts a song, a slide without one continues it")
        << other_deck(
               {title("Büyüksün Rab") + box({"Büyüksün Rab, büyüksün", "Her şeyin üstündesin"}),
                box({"Göklerde ve yerde", "Adın yücedir"}),
                title("Rab Çobanımdır") + box({"Rab çobanımdır"})})
        << Lines{"1-2 Büyüksün Rab: Büyüksün Rab, büyüksün/Her şeyin üstündesin | "
                 "Göklerde ve yerde/Adın yücedir",
                 "3-3 Rab Çobanımdır: Rab çobanımdır"}
        << Lines{};
    // Titles are compared without regard to letter case or extra spaces, so the second slide
    // continues the song. The title shown is the one from the first slide.
    QTest::newRow("the same title on every slide is one song")
        << other_deck(
               {title("Büyüksün Rab") + box({"Bir"}), title(" büyüksün  RAB ") + box({"İki"})})
        << Lines{"1-2 Büyüksün Rab: Bir | İki"} << Lines{};
    // A title of two lines becomes one title, joined by a space.
    QTest::newRow("a centred title placeholder")
        << other_deck({placeholder_shape("ctrTitle", {"Kutsal", "Kutsal"}) + box({"Bir"})})
        << Lines{"1-1 Kutsal Kutsal: Bir"} << Lines{};
    // Slide 2 has no title, so it belongs to the reading before it, giving 1-2. Slide 3 has a
    // reading title of its own and starts a new range, although the reason is the same.
    QTest::newRow("a reading is passed over up to the next title")
        << other_deck({title("Yuhanna 3:16") + box({"Çünkü Tanrı dünyayı çok sevdi"}),
                       box({"Ona iman edenin hepsi"}), title("Mezmur 23") + box({"Rab çobanımdır"}),
                       title("Şükürler") + box({"Şükür"}), box({"Hep şükür"})})
        << Lines{"4-5 Şükürler: Şükür | Hep şükür"} << Lines{"1-2 slayt_okuma", "3-3 slayt_okuma"};
    QTest::newRow("a reading ends the song before it")
        << other_deck({title("Şükürler") + box({"Şükür"}),
                       title("Romalılar 8:28") + box({"Biliriz"}), box({"ki her şey"})})
        << Lines{"1-1 Şükürler: Şükür"} << Lines{"2-3 slayt_okuma"};
    // A number at the end is not enough: the words before it must be a known book, as in Mezmur 23
    // above.
    QTest::newRow("a song title ending in a number is no reading")
        << other_deck({title("Hosanna 2") + box({"Hosanna"})}) << Lines{"1-1 Hosanna 2: Hosanna"}
        << Lines{};
    QTest::newRow("slides before the first title are passed over")
        << other_deck(
               {box({"Hoş geldiniz"}), box({"Duyurular"}), title("Şükürler") + box({"Şükür"})})
        << Lines{"3-3 Şükürler: Şükür"} << Lines{"1-2 slayt_baslik_yok"};
    // On slide 1 the line of 44 points stands over lines of 28, so it is the title and is left out
    // of the words. Slide 2 has one size only and continues the song. Slide 3 starts another with
    // 40 over 28.
    QTest::newRow("a first line larger than the rest is the title")
        << other_deck({box({"Büyüksün Rab"}, 4400) + box({"Bir", "İki"}, 2800),
                       box({"Üç", "Dört"}, 2800), box({"Yüce Tanrı"}, 4000) + box({"Beş"}, 2800)})
        << Lines{"1-2 Büyüksün Rab: Bir/İki | Üç/Dört", "3-3 Yüce Tanrı: Beş"} << Lines{};
    // With both lines at 28 points neither stands out, so they are words of the song already
    // begun.
    QTest::newRow("lines of one size give no title")
        << other_deck({title("Şükürler") + box({"Şükür"}), box({"Büyük", "Küçük"}, 2800)})
        << Lines{"1-2 Şükürler: Şükür | Büyük/Küçük"} << Lines{};
    // The picture slide lies within the song's range 1-3 and is also listed as passed over. It
    // does not end the song, since the next slide brings no title.
    QTest::newRow("a picture slide inside a song")
        << other_deck({title("Şükürler") + box({"Bir"}), picture_shape(), box({"İki"})})
        << Lines{"1-3 Şükürler: Bir | İki"} << Lines{"2-2 slayt_metin_yok"};
    QTest::newRow("a title without words")
        << other_deck({title("Duyurular"), title("Şükürler") + box({"Şükür"})})
        << Lines{"2-2 Şükürler: Şükür"} << Lines{"1-1 slayt_soz_yok"};
    // Whether a title has words can't be known until a later slide brings some or another title
    // comes, while a slide without text is known at once. The list must still come out by slide
    // number, not in the order of discovery.
    QTest::newRow("a title without words, then a picture: passed over in slide order")
        << other_deck({title("Duyurular"), picture_shape(), title("Şükürler") + box({"Şükür"})})
        << Lines{"3-3 Şükürler: Şükür"} << Lines{"1-1 slayt_soz_yok", "2-2 slayt_metin_yok"};
    // The repeated slide is stored once, and the order [V1 C V2 C] tells when it is sung. Being
    // shown again is what makes that section a chorus and the two others verses.
    QTest::newRow("words shown again are the chorus sung again")
        << other_deck({title("Şükürler") + box({"Kıta bir"}), box({"Nakarat"}), box({"Kıta iki"}),
                       box({"Nakarat"})})
        << Lines{"1-4 Şükürler: Kıta bir | Nakarat | Kıta iki [V1 C V2 C]"} << Lines{};
    QTest::newRow("date, number and footer placeholders are left out")
        << other_deck({title("Şükürler") + placeholder_shape("sldNum", {"3"}) +
                       placeholder_shape("dt", {"04.01.2027"}) +
                       placeholder_shape("ftr", {"Kilisemiz"}) + box({"Şükür"})})
        << Lines{"1-1 Şükürler: Şükür"} << Lines{};
    // The first part holds İkinci, but the order {2, 1} shows the second part first. The slide
    // numbers follow what is shown.
    QTest::newRow("presentation order, not the order of the parts")
        << other_deck({title("İkinci") + box({"b"}), title("Birinci") + box({"a"})}, {2, 1})
        << Lines{"1-1 Birinci: a", "2-2 İkinci: b"} << Lines{};
    QTest::newRow("spaces inside a line are kept, at its ends dropped")
        << other_deck({title("Şükürler") + box({"  Durgun sulara  götürür "})})
        << Lines{"1-1 Şükürler: Durgun sulara  götürür"} << Lines{};
    // Büyük has a size of its own and Küçük does not. The layout's size is not known here, so the
    // two can't be compared and the slide continues the song.
    QTest::newRow("a first line beside lines of the layout's size is no title")
        << other_deck({title("Şükürler") + box({"Bir"}), box({"Büyük"}, 4400) + box({"Küçük"})})
        << Lines{"1-2 Şükürler: Bir | Büyük/Küçük"} << Lines{};
    QTest::newRow("line breaks end lines, runs join")
        << other_deck({title("Şükürler") + broken_lines_shape({"Bir satır", "İkinci satır"})})
        << Lines{"1-1 Şükürler: Bir satır/İkinci satır"} << Lines{};

    // Decks Korivel wrote: the footer holds the title.
    QTest::newRow("Korivel: footers group songs, verse and closing slides passed over")
        << korivel_deck({korivel_slide({"Bir", "İki"}, "Büyüksün Rab"),
                         korivel_slide({"Üç"}, "Büyüksün Rab"),
                         korivel_slide({"Çünkü Tanrı dünyayı"}, "Yuhanna 3:16"),
                         korivel_slide({"Rab çobanımdır"}, "Rab Çobanımdır"),
                         broken_lines_shape({"Türkçe Toplantı Her Pazar Saat 13.00"})})
        << Lines{"1-2 Büyüksün Rab: Bir/İki | Üç", "4-4 Rab Çobanımdır: Rab çobanımdır"}
        << Lines{"3-3 slayt_okuma", "5-5 slayt_kapanis"};
    // Songs are joined only while their slides follow one another. The reading on slide 2 ends the
    // first, so the same title on slide 3 starts a second song.
    QTest::newRow("Korivel: the same title after a verse is another song")
        << korivel_deck({korivel_slide({"a"}, "Şükürler"), korivel_slide({"v"}, "Mezmur 23:1-3"),
                         korivel_slide({"b"}, "Şükürler")})
        << Lines{"1-1 Şükürler: a", "3-3 Şükürler: b"} << Lines{"2-2 slayt_okuma"};
    // Having no footer means a closing slide only at the very end. On slide 2 it is a fault with a
    // reason of its own, and it splits the song in two.
    QTest::newRow("Korivel: a slide without a footer before the last")
        << korivel_deck({korivel_slide({"a"}, "Şükürler"), broken_lines_shape({"x"}),
                         korivel_slide({"b"}, "Şükürler"), picture_shape()})
        << Lines{"1-1 Şükürler: a", "3-3 Şükürler: b"}
        << Lines{"2-2 slayt_alt_bilgi_yok", "4-4 slayt_kapanis"};
    // Here the footer is present and only the words are missing, so the song runs on over slides 1
    // to 3.
    QTest::newRow("Korivel: a slide with an empty group keeps the song whole")
        << korivel_deck({korivel_slide({"a"}, "Şükürler"), picture_shape() + box({"Şükürler"}),
                         korivel_slide({"b"}, "Şükürler")})
        << Lines{"1-3 Şükürler: a | b"} << Lines{"2-2 slayt_metin_yok"};
    // The number given to each shape is its place: text at 5943600 is read as a footer, text at
    // 457200 as words. The last slide has text only at 914400, so it has no footer and counts as
    // closing.
    QTest::newRow("Korivel, saved again by another program: footers found by their place")
        << korivel_deck({placed_shape({"Bir", "İki"}, 457200) + placed_shape({"Şükürler"}, 5943600),
                         placed_shape({"Üç"}, 457200) + placed_shape({"Şükürler"}, 5943600),
                         placed_shape({"Türkçe Toplantı"}, 914400)})
        << Lines{"1-2 Şükürler: Bir/İki | Üç"} << Lines{"3-3 slayt_kapanis"};
    // The slide has no words, and for that reason its title has none either. One reason is listed,
    // not both.
    QTest::newRow("Korivel: a title whose only slide has no words is passed over once")
        << korivel_deck({picture_shape() + box({"Duyurular"}), korivel_slide({"b"}, "Şükürler")})
        << Lines{"2-2 Şükürler: b"} << Lines{"1-1 slayt_metin_yok"};
    // In such a deck the text of a title placeholder is an ordinary line, so Başka comes before
    // the other words.
    QTest::newRow("Korivel: a title placeholder means nothing there")
        << korivel_deck({title("Başka") + korivel_slide({"a"}, "Şükürler")})
        << Lines{"1-1 Şükürler: Başka/a"} << Lines{};
}

void TestDeckSongs::grouping()
{
    QFETCH(QByteArray, deck);
    QFETCH(QStringList, songs);
    QFETCH(QStringList, passed);
    const DeckSongs read = read_deck_songs(deck);
    // The error is checked before the songs, so a refused deck shows its key and not just an empty
    // list.
    QVERIFY2(!read.error, qPrintable(read.error ? read.error->key : QString()));
    QCOMPARE(songs_of(read), songs);
    QCOMPARE(passed_of(read), passed);
}

void TestDeckSongs::badDecks_data()
{
    QTest::addColumn<QByteArray>("deck");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("songs");
    QTest::addColumn<QStringList>("passed");

    const QByteArray good = slide(title("Şükürler") + box({"Şükür"}));
    // Gives back the maker and not its bytes, so that a row can add, change or remove parts before
    // they are packed.
    const auto with_slides = [&](const QList<QByteArray>& slides) {
        DeckMaker maker;
        maker.slides = slides;
        return maker;
    };

    QTest::newRow("not a zip, only its first bytes")
        << QByteArray("PK\x03\x04") + " and nothing of a zip after it"
        << "ice_aktar_zip_acilamadi" << Lines{} << Lines{};
    QTest::newRow("a zip that is no deck")
        << zip_parts({{QStringLiteral("song.txt"), "Şükürler\n\nŞükür"}})
        << "sarki_aktar_hata_sunum_degil" << Lines{} << Lines{};
    {
        // The entity f would unfold to eight times ten letters. Its size plays no part: a DTD in
        // the part that lists the slides is enough to refuse the whole deck.
        QList<DeckPart> parts = with_slides({good}).parts();
        for (DeckPart& part : parts)
            if (part.name == QLatin1String("ppt/presentation.xml"))
                part.bytes.replace("<?xml version=\"1.0\"?>",
                                   "<?xml version=\"1.0\"?><!DOCTYPE p:presentation [<!ENTITY e "
                                   "\"aaaaaaaaaa\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;\">]>");
        QTest::newRow("entities in the presentation part")
            << zip_parts(parts) << "sarki_aktar_parca_dtd" << Lines{} << Lines{};
    }
    // The same fault in a single slide costs only that slide, and the good one after it is still
    // read as slide 2.
    QTest::newRow("a DTD in one slide")
        << with_slides(
               {slide(box({"x"}))
                    .replace(
                        "standalone=\"yes\"?>",
                        "standalone=\"yes\"?><!DOCTYPE p:sld SYSTEM \"http://example.com/x.dtd\">"),
                good})
               .bytes()
        << QString() << Lines{"2-2 Şükürler: Şükür"} << Lines{"1-1 parca_dtd"};
    // Only the box is changed, as the replace is applied before the parts are joined. The title is
    // sound, but the slide is passed over whole and no song is made from the title alone.
    QTest::newRow("an undeclared entity")
        << with_slides({slide(title("Şükürler") + box({"Şükür"}).replace("Şükür", "&amen;"))})
               .bytes()
        << QString() << Lines{} << Lines{"1-1 parca_xml"};
    QTest::newRow("not well-formed") << with_slides({"<p:sld><a:p>", good}).bytes() << QString()
                                     << Lines{"2-2 Şükürler: Şükür"} << Lines{"1-1 parca_xml"};
    QTest::newRow("nested too deeply")
        << with_slides({good, slide(nested(200))}).bytes() << QString()
        << Lines{"1-1 Şükürler: Şükür"} << Lines{"2-2 parca_derin"};
    QTest::newRow("a slide of 100,000 runs")
        << with_slides({good, slide(many_runs(100000))}).bytes() << QString()
        << Lines{"1-1 Şükürler: Şükür"} << Lines{"2-2 parca_cok_oge"};
    {
        DeckMaker maker = with_slides({good});
        maker.extra << DeckPart{QStringLiteral("ppt/slides/slide2.xml"),
                                QByteArray(20 * 1024 * 1024, ' '), true};
        // The empty slide makes the deck list a second slide, which leaves two parts of the name
        // slide2.xml. The empty one is taken out below, so that name leads to the 20 MiB of
        // spaces.
        maker.slides << QByteArray(); // listed, but its part is the bomb above
        QList<DeckPart> parts = maker.parts();
        parts.removeIf([](const DeckPart& part) {
            return part.name == QLatin1String("ppt/slides/slide2.xml") && part.bytes.isEmpty();
        });
        QTest::newRow("a zip bomb as a slide")
            << zip_parts(parts) << QString() << Lines{"1-1 Şükürler: Şükür"}
            << Lines{"2-2 zip_buyuk"};
    }
    {
        // The deck lists 10,000 slides but keeps only the first part. The count alone refuses it:
        // were the parts opened first, the missing ones would be listed as passed over and there
        // would be no error.
        QList<QByteArray> slides(10000, good);
        DeckMaker maker = with_slides({});
        maker.slides = slides;
        QList<DeckPart> parts = maker.parts();
        parts.removeIf([](const DeckPart& part) {
            return part.name.startsWith(QLatin1String("ppt/slides/")) &&
                   part.name != QLatin1String("ppt/slides/slide1.xml");
        });
        QTest::newRow("10,000 slides")
            << zip_parts(parts) << "sarki_aktar_hata_cok_slayt" << Lines{} << Lines{};
    }
    {
        QList<DeckPart> parts = with_slides({good, good}).parts();
        parts.removeIf([](const DeckPart& part) {
            return part.name == QLatin1String("ppt/slides/slide2.xml");
        });
        QTest::newRow("a slide part missing")
            << zip_parts(parts) << QString() << Lines{"1-1 Şükürler: Şükür"}
            << Lines{"2-2 parca_yok"};
    }
    {
        // Without the relationships no listed slide can be traced to its part, though both parts
        // are there. The slides are still counted, and each is reported as missing.
        QList<DeckPart> parts = with_slides({good, good}).parts();
        parts.removeIf([](const DeckPart& part) {
            return part.name == QLatin1String("ppt/_rels/presentation.xml.rels");
        });
        QTest::newRow("the relationships missing")
            << zip_parts(parts) << QString() << Lines{} << Lines{"1-1 parca_yok", "2-2 parca_yok"};
    }
    // Neighbouring slides passed over for want of text share one range, 1-2, unlike the missing
    // parts above, which are listed one by one.
    QTest::newRow("only pictures")
        << with_slides({slide(picture_shape()), slide(picture_shape())}).bytes() << QString()
        << Lines{} << Lines{"1-2 slayt_metin_yok"};
    // An empty deck is not an error to the reader: it gives no songs and nothing passed over.
    QTest::newRow("no slides at all") << with_slides({}).bytes() << QString() << Lines{} << Lines{};
}

void TestDeckSongs::badDecks()
{
    QFETCH(QByteArray, deck);
    QFETCH(QString, error);
    QFETCH(QStringList, songs);
    QFETCH(QStringList, passed);
    const DeckSongs read = read_deck_songs(deck);
    // A deck without an error gives an empty key, which is what the rows for single bad slides
    // expect.
    QCOMPARE(read.error ? read.error->key : QString(), error);
    QCOMPARE(songs_of(read), songs);
    QCOMPARE(passed_of(read), passed);
}

void TestDeckSongs::manySlidesKeepTheirOrder()
{
    // More slides than are unpacked at once, listed in reverse of their parts.
    QList<QByteArray> slides;
    QList<int> order;
    // Position n shows part 301 - n, so part 300 is the first slide and part 1 the last. Songs in
    // part order would come out backwards.
    for (int n = 1; n <= 300; ++n)
        order << 301 - n;
    for (int part = 1; part <= 300; ++part) {
        const int shown = 301 - part;
        // Titles stand on slides 1, 11, 21 and so on up to 291, numbered 0 to 29. The nine slides
        // after each have no title and continue its song, so song 3 covers slides 31 to 40.
        slides << (shown % 10 == 1 ? title(QStringLiteral("İlahi %1").arg(shown / 10))
                                   : QByteArray()) +
                      box({QStringLiteral("satır %1").arg(shown)});
    }
    const DeckSongs read = read_deck_songs(other_deck(slides, order));
    QVERIFY(!read.error);
    QCOMPARE(read.slideCount, 300);
    QCOMPARE(read.songs.size(), size_t(30));
    for (int song = 0; song < 30; ++song) {
        const DeckSong& found = read.songs[size_t(song)];
        QCOMPARE(found.song.title, QStringLiteral("İlahi %1").arg(song));
        QCOMPARE(found.firstSlide, song * 10 + 1);
        QCOMPARE(found.lastSlide, song * 10 + 10);
        // The range alone would not show that the words came from the right slides. For song 3 the
        // last section must be the line of slide 40.
        QCOMPARE(found.song.sections.back().lines,
                 QStringList{QStringLiteral("satır %1").arg(song * 10 + 10)});
    }
    QVERIFY(read.passed.empty());
}

void TestDeckSongs::readingTitles_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("reading");
    // A chapter and verse with a colon are enough by themselves, even after the unknown Yuh. in
    // the next row. A single number counts only after a book that is known, in Turkish or in
    // English.
    QTest::newRow("a verse") << "Yuhanna 3:16" << true;
    QTest::newRow("verses of an unknown book") << "Yuh. 3:16-18" << true;
    QTest::newRow("a psalm") << "Mezmur 23" << true;
    QTest::newRow("an English chapter") << "Psalm 23" << true;
    QTest::newRow("a numbered book") << "1 Korintliler 13" << true;
    QTest::newRow("a song with a number") << "Hosanna 2" << false;
    QTest::newRow("a song") << "Büyüksün Rab" << false;
    QTest::newRow("empty") << "" << false;
}

void TestDeckSongs::readingTitles()
{
    QFETCH(QString, title);
    QFETCH(bool, reading);
    QCOMPARE(is_reading_title(title), reading);
}

void TestDeckSongs::roundTripThroughTheDeckWriter()
{
    // The first song has marked sections and a chorus sung twice, the second is one unmarked
    // block, and the third has two blocks parted by an empty line.
    const QList<QPair<QString, QString>> songs{
        {QStringLiteral("Büyüksün Rab"),
         QStringLiteral("[V1]\nBüyüksün Rab, büyüksün\nHer şeyin üstündesin\nGöklerde ve yerde\n"
                        "Adın yücedir\nSonsuza dek\n\n[C]\nHalleluya, halleluya\nRab'be övgüler\n"
                        "\n[V2]\nElinde tutar dünyayı\nSevgisi tükenmez\n\n[C]\nHalleluya, "
                        "halleluya\nRab'be övgüler")},
        {QStringLiteral("Rab Çobanımdır"),
         QStringLiteral("Rab çobanımdır\nEksiğim olmaz\nYeşil çayırlarda\nYatırır beni")},
        {QStringLiteral("Şükürler Olsun"),
         QStringLiteral("Şükürler olsun\nSana Rab\n\nHer sabah yeni\nSadakatin")},
    };
    std::vector<WorkspaceEntry> entries;
    entries.push_back(make_workspace_entry(EntryKind::Song, songs[0].first, songs[0].second));
    // The verse stands between two songs, so the reader has to pass over it without losing the
    // song on either side.
    entries.push_back(
        make_workspace_entry(EntryKind::Verse, QStringLiteral("Yuhanna 3:16"),
                             QStringLiteral("Çünkü Tanrı dünyayı o kadar çok sevdi ki")));
    entries.push_back(make_workspace_entry(EntryKind::Song, songs[1].first, songs[1].second));
    entries.push_back(make_workspace_entry(EntryKind::Song, songs[2].first, songs[2].second));
    const QString work = newFolder();
    const QString deck = QDir(work).filePath(QStringLiteral("Pazar_Sunumu.pptx"));
    write_service_deck(entries, QDir(work).filePath(QStringLiteral("no-data")), deck);

    SongImportOptions options;
    options.dataFolder = QDir(work).filePath(QStringLiteral("data"));
    QDir().mkpath(options.dataFolder);
    const SongImportResult result = import_songs({deck}, options);
    QCOMPARE(result.summary.imported, 3);
    QCOMPARE(result.summary.failed, 0);
    // The first result is for the deck as a whole; it is the one that carries the kind of deck and
    // the slides passed over.
    QCOMPARE(result.files.front().status, SongFileResult::Status::DeckRead);
    QCOMPARE(result.files.front().deckKind, DeckKind::Korivel);
    QStringList passed;
    for (const PassedSlides& slides : result.files.front().passedSlides)
        passed << slides.reason.key;
    // The deck writer added the closing slide by itself, as no entry asks for one.
    QCOMPARE(passed, (QStringList{"sarki_aktar_slayt_okuma", "sarki_aktar_slayt_kapanis"}));

    const std::vector<IlahiKaydi> library = load_song_folder(song_folder_of(options.dataFolder));
    QCOMPARE(library.size(), size_t(3));
    for (const auto& [songTitle, lyrics] : songs) {
        // Found by title, since the order in which the folder is loaded is not part of what is
        // tested.
        const auto found = std::find_if(library.begin(), library.end(),
                                        [&](const IlahiKaydi& s) { return s.title == songTitle; });
        QVERIFY2(found != library.end(), qPrintable(songTitle));
        // The lyrics themselves may differ, because the deck cuts long sections into several
        // slides and the import makes sections of what it finds there. What must agree is the
        // lines that a new deck would show, in their order.
        QCOMPARE(shown_lines(found->title, found->lyrics), shown_lines(songTitle, lyrics));
    }

    // The same deck again gives nothing new.
    const SongImportResult again = import_songs({deck}, options);
    QCOMPARE(again.summary.imported, 0);
    QCOMPARE(again.summary.duplicates, 3);
}

void TestDeckSongs::folderOfSundayDecksGivesEachSongOnce()
{
    const QString work = newFolder();
    const QString decks = QDir(work).filePath(QStringLiteral("decks"));
    QDir().mkpath(decks);
    const QList<QPair<QString, QString>> songs{
        {"Büyüksün Rab", "Büyüksün Rab\nHer şeyin üstündesin"},
        {"Rab Çobanımdır", "Rab çobanımdır\nEksiğim olmaz"},
        {"Şükürler Olsun", "Şükürler olsun\nSana Rab"},
        {"Kutsal Kutsal", "Kutsal kutsal kutsal\nGüçlü Rab"},
    };
    for (int sunday = 0; sunday < 6; ++sunday) {
        std::vector<WorkspaceEntry> entries;
        for (int i = 0; i < 3; ++i) {
            // Each deck takes three neighbours of the four songs, going round at the end: the
            // fourth deck has songs 3, 0 and 1. Each song therefore returns in several decks.
            const auto& [songTitle, lyrics] = songs[(sunday + i) % songs.size()];
            entries.push_back(make_workspace_entry(EntryKind::Song, songTitle, lyrics));
        }
        entries.push_back(make_workspace_entry(EntryKind::Verse, QStringLiteral("Mezmur 23:1"),
                                               QStringLiteral("Rab çobanımdır")));
        // Each Sunday's deck in a folder of its own, under Korivel's one name.
        const QString folder = QDir(decks).filePath(QStringLiteral("2027-01-%1").arg(sunday + 3));
        QDir().mkpath(folder);
        write_service_deck(entries, work,
                           QDir(folder).filePath(QStringLiteral("Pazar_Sunumu.pptx")));
    }
    SongImportOptions options;
    options.dataFolder = QDir(work).filePath(QStringLiteral("data"));
    QDir().mkpath(options.dataFolder);
    const SongImportResult result = import_songs({decks}, options);
    QCOMPARE(result.summary.imported, 4);
    // Six decks of three songs give 18 finds, of which 4 are new and 14 are duplicates.
    QCOMPARE(result.summary.duplicates, 6 * 3 - 4);
    QCOMPARE(result.summary.failed, 0);
    QCOMPARE(files_in(song_folder_of(options.dataFolder)).size(), 4);
}

void TestDeckSongs::badDecksLeaveTheSongFolderUnchanged()
{
    const QString work = newFolder();
    const QString inputs = QDir(work).filePath(QStringLiteral("in"));
    QDir().mkpath(inputs);
    QVERIFY(write_file(QDir(inputs).filePath("not-a-zip.pptx"), QByteArray(3000, '\x01')));
    QVERIFY(write_file(QDir(inputs).filePath("pk-only.pptx"), QByteArray("PK\x03\x04xxxx", 8)));
    // The lambda is called on the spot to build the bytes. This deck is sound and gives no error
    // when read, but a deck without a single song counts as failed in an import.
    QVERIFY(write_file(QDir(inputs).filePath("pictures.pptx"), [] {
        DeckMaker maker;
        maker.slides << slide(picture_shape());
        return maker.bytes();
    }()));
    // The only slide has too many elements to be read, so no song is left. Beside it lies a
    // picture part of 64 MiB of zeros, which holds no text of the songs.
    QVERIFY(write_file(QDir(inputs).filePath("bomb.pptx"), [] {
        DeckMaker maker;
        maker.slides << slide(many_runs(100000));
        maker.extra << DeckPart{QStringLiteral("ppt/media/image1.png"),
                                QByteArray(64 * 1024 * 1024, '\0'), true};
        return maker.bytes();
    }()));
    SongImportOptions options;
    options.dataFolder = QDir(work).filePath(QStringLiteral("data"));
    QDir().mkpath(options.dataFolder);
    const QString songFolder = song_folder_of(options.dataFolder);
    QDir().mkpath(songFolder);
    // One song is there beforehand, so the test can tell an unchanged folder from one that was
    // never filled.
    QVERIFY(write_file(QDir(songFolder).filePath("Şükürler.xml"),
                       "<song><title>Şükürler</title><lyrics>Şükür</lyrics></song>"));
    const SongImportResult result = import_songs({inputs}, options);
    QCOMPARE(result.summary.imported, 0);
    QCOMPARE(result.summary.failed, 4);
    QCOMPARE(song_import_exit_status(result.summary), 1);
    QCOMPARE(files_in(songFolder), QStringList{"Şükürler.xml"});
    // No backup folder may appear either, because nothing was replaced.
    QVERIFY(!QDir(song_backup_folder_of(options.dataFolder)).exists());
    for (const SongFileResult& file : result.files)
        QCOMPARE(file.status, SongFileResult::Status::Failed);
}

void TestDeckSongs::deckLargerThanASongFileIsRead()
{
    DeckMaker maker;
    maker.slides << slide(title("Şükürler") + box({"Şükür"}));
    // One MiB over the bound on song files. Random bytes hardly compress, so the deck stays above
    // the bound once it is packed.
    QByteArray picture(int(kMaxSongFileBytes) + 1024 * 1024, Qt::Uninitialized);
    // A fixed seed gives the same picture in each run.
    QRandomGenerator generator(36);
    generator.fillRange(reinterpret_cast<quint32*>(picture.data()), picture.size() / 4);
    maker.extra << DeckPart{QStringLiteral("ppt/media/image1.jpeg"), picture};
    const QString work = newFolder();
    const QString deck = QDir(work).filePath(QStringLiteral("büyük.pptx"));
    QVERIFY(write_file(deck, maker.bytes()));
    // Makes sure that the deck on disk really is over the bound, without which the imports below
    // would prove nothing.
    QVERIFY(QFileInfo(deck).size() > kMaxSongFileBytes);
    SongImportOptions options;
    options.dataFolder = QDir(work).filePath(QStringLiteral("data"));
    QDir().mkpath(options.dataFolder);
    // With a dry run the first import stores nothing, so the second can count the same song as new
    // and not as a duplicate.
    options.dryRun = true;
    // Named alone and found in a folder: both read past a song file's bound.
    const SongImportResult alone = import_songs({deck}, options);
    QCOMPARE(alone.summary.imported, 1);
    const SongImportResult inFolder = import_songs({work}, options);
    QCOMPARE(inFolder.summary.imported, 1);
}

void TestDeckSongs::reportInBothLanguages()
{
    const QString work = newFolder();
    const QString deck = QDir(work).filePath(QStringLiteral("pazar.pptx"));
    QVERIFY(write_file(deck, other_deck({title("Yuhanna 3:16") + box({"Çünkü"}),
                                         title("Şükürler") + box({"Şükür"}), box({"Hep şükür"})})));
    SongImportOptions options;
    options.dataFolder = QDir(work).filePath(QStringLiteral("data"));
    QDir().mkpath(options.dataFolder);
    options.dryRun = true;
    const SongImportResult result = import_songs({deck}, options);
    // One result for the deck and one for its single song. The reading has none of its own and
    // appears in the deck's lines.
    QCOMPARE(result.files.size(), size_t(2));
    const LangData texts = make_lang_data();
    const QStringList english = song_file_report_lines(result.files[0], texts["en"], true) +
                                song_file_report_lines(result.files[1], texts["en"], true);
    // The first three lines come from the deck's result and the last from the song's. The song's
    // slides 2 and 3 hold different words, so they are two sections, sung V1 V2. A single slide is
    // named by its number, several by a range.
    QCOMPARE(english,
             (QStringList{deck + ": PowerPoint deck; 3 slides, 1 song:",
                          "  slide 1: a reading (Yuhanna 3:16), not a song; passed over.",
                          "  slides 2–3: \"Şükürler\"",
                          deck + ": PowerPoint deck, slides 2–3: \"Şükürler\"; sections: 2; sung: "
                                 "V1 V2 → Şükürler.xml (dry run: not written)"}));
    const QStringList turkish = song_file_report_lines(result.files[0], texts["tr"], true);
    // The Turkish text puts the slide number before the word and keeps the title and the range as
    // they are, so each language needs its own whole sentence.
    QCOMPARE(turkish, (QStringList{deck + ": PowerPoint sunusu; 3 slayt, 1 ilahi:",
                                   "  1. slayt: bir okuma (Yuhanna 3:16), ilahi değil; atlandı.",
                                   "  2–3. slaytlar: \"Şükürler\""}));
}

QTEST_GUILESS_MAIN(TestDeckSongs)
#include "tst_deck_songs.moc"
