/*
 * Follows song credits from the settings JSON to the finished presentation. church_settings turns
 * the JSON into DeckOptions, plan_deck uses them to choose the slides that carry the line and to
 * give those slides a lower text box, and write_service_deck writes the file. The deck tests then
 * read the file back and compare it, slide by slide, with a plan made from the same entries and
 * options, so the two calls must get equal input. Expected values mostly come from a second plan
 * without credits or from fitting the text again.
 */
#include "app/settings.h"
#include "deck/bilingual_songs.h"
#include "deck/church_settings.h"
#include "deck/deck_plan.h"
#include "deck/row_tip.h"
#include "deck/service_deck.h"
#include "deck/slide_geometry.h"
#include "deck/slide_tip.h"
#include "deck/text_fit.h"
#include "library/song_library.h"

#include "deck_option_samples.h"
#include "deck_reader.h"
#include "package_reader.h"
#include "support/shared_folder.h"
#include "support/test_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace sg = slide_geometry;

// Lets a SongCredits travel through QTest::addColumn and QFETCH, which carry values by meta type.
Q_DECLARE_METATYPE(SongCredits)

// The credits line of songs: the settings members that ask for it, the line
// the plan makes of a song's credits, the slides that carry it, and the
// decks written with it, read back, checked and held against the fitting
// model.
class TstSongCredits final : public QObject {
    Q_OBJECT

private slots:
    // init and cleanup run around every data row, not once for the class, so no row sees files
    // left by another.
    void init();
    void cleanup();
    void settingsMembers_data();
    void settingsMembers();
    void settingsAreWrittenOnlyWhenChosen();
    void lineOfTheCredits_data();
    void lineOfTheCredits();
    void slidesThatCarryTheLine_data();
    void slidesThatCarryTheLine();
    void longCreditsAreCutWithAnEllipsis_data();
    void longCreditsAreCutWithAnEllipsis();
    void deckHoldsTheLineApartFromTheText_data();
    void deckHoldsTheLineApartFromTheText();
    void withoutTheLineTheDeckIsTodays();
    void songInTwoLanguagesCarriesTheLine_data();
    void songInTwoLanguagesCarriesTheLine();
    void rowTipOfASongInTwoLanguages_data();
    void rowTipOfASongInTwoLanguages();

private:
    // Replaced in init for each row; letting go of the old QTemporaryDir deletes its folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // An empty data folder inside the temporary one. Decks are written next to it, not into it, so
    // they never count as data.
    QString m_data;
    // Asked before each use of the outside pptx-check tool, and handed to the macro in cleanup
    // once the row is over.
    SideChecks m_sideChecks;
};

namespace {

const SongCredits kCredits{{QStringLiteral("Ayşe Yazar"), QStringLiteral("Mehmet Besteci")},
                           QStringLiteral("2001 Örnek Müzik"),
                           QStringLiteral("1234567")};

WorkspaceEntry creditedSong(const QString& title, const QString& lyrics,
                            const SongCredits& credits = kCredits)
{
    WorkspaceEntry entry = songEntry(title, lyrics);
    entry.credits = credits;
    return entry;
}

// The default language gives the Turkish licence label, which is why most tests below expect "CCLI
// Lisans No." before 998877.
DeckOptions creditsOptions(CreditSlides slides, const QString& licence = QStringLiteral("998877"),
                           const QString& language = QStringLiteral("tr"))
{
    DeckOptions options;
    options.songCredits = slides;
    options.ccliLicence = licence;
    options.language = language;
    return options;
}

// A song of three sections in two languages, the first two pairing line
// by line and the last of different lengths.
WorkspaceEntry creditedSongInTwoLanguages()
{
    WorkspaceEntry song = creditedSong(
        QStringLiteral("Işık"), QStringLiteral("[V1]\nbir\niki\n[C]\nüç\ndört\n[V2]\nbeş\naltı"));
    song.title2 = QStringLiteral("Light");
    // [V2] has one line here against two in the first language, the case where lines cannot be
    // paired one to one.
    song.text2 = QStringLiteral("[V1]\none\ntwo\n[C]\nthree\nfour\n[V2]\nfive");
    return song;
}

// Rebuilds the fitting's input from a planned slide, with the paragraphs of both languages in
// their order, so a test can fit the slide again and compare with the stored result.
std::vector<FitParagraph> fit_of(const ContentSlidePlan& slide)
{
    std::vector<FitParagraph> out;
    for (const PlannedParagraph& p : content_paragraphs(slide))
        out.push_back({p.text, p.sizePt});
    return out;
}

bool overlaps(const ShapeInfo& a, const ShapeInfo& b)
{
    // The comparisons are strict, so shapes that only touch do not overlap: a box from 0 to 100
    // and one starting at 100 give 100 < 100, which is false.
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

} // namespace

void TstSongCredits::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // When QVERIFY fails in init, Qt Test skips the test function for that row.
    QVERIFY(m_dir->isValid());
    m_data = m_dir->filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(m_data));
}

void TstSongCredits::cleanup()
{
    // Stands in cleanup because only after the row is it known which side checks were asked for
    // and could not run.
    KORIVEL_SKIP_MISSED_SIDE_CHECKS(m_sideChecks);
}

void TstSongCredits::settingsMembers_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("slides"); // CreditSlides
    QTest::addColumn<QString>("licence");

    QTest::newRow("absent") << QByteArray("{}") << int(CreditSlides::None) << QString();
    QTest::newRow("first") << QByteArray(R"({"song_credits": "first"})") << int(CreditSlides::First)
                           << QString();
    QTest::newRow("last") << QByteArray(R"({"song_credits": "last"})") << int(CreditSlides::Last)
                          << QString();
    QTest::newRow("every, licence")
        << QByteArray(R"({"song_credits": "every", "ccli_licence": "1234567"})")
        << int(CreditSlides::Every) << QStringLiteral("1234567");
    QTest::newRow("none") << QByteArray(R"({"song_credits": "none"})") << int(CreditSlides::None)
                          << QString();
    // The words are matched with their case; "Every" is unknown and falls back to the default.
    QTest::newRow("unknown word") << QByteArray(R"({"song_credits": "Every"})")
                                  << int(CreditSlides::None) << QString();
    // Values of the wrong type are not converted: the number 1234 does not become the licence
    // "1234".
    QTest::newRow("wrong types") << QByteArray(R"({"song_credits": 2, "ccli_licence": 1234})")
                                 << int(CreditSlides::None) << QString();
    // The two members are read apart, so a refused licence leaves the choice of slides as it was
    // given.
    QTest::newRow("letters") << QByteArray(R"({"song_credits": "first", "ccli_licence": "12AB"})")
                             << int(CreditSlides::First) << QString();
    // Spaces are not trimmed away; the whole value is refused.
    QTest::newRow("spaces") << QByteArray(R"({"ccli_licence": " 123 "})") << int(CreditSlides::None)
                            << QString();
    // In a raw string the escape reaches the JSON parser as written, and the parser turns it into
    // the control character.
    QTest::newRow("control character")
        << QByteArray(R"({"ccli_licence": "123\u0007"})") << int(CreditSlides::None) << QString();
    QTest::newRow("1,000 digits") << QByteArray(R"({"ccli_licence": ")") + QByteArray(1000, '7') +
                                         QByteArray(R"("})")
                                  << int(CreditSlides::None) << QString();
    // Twelve digits are the most that is accepted. The next row has thirteen and comes back empty,
    // so a longer number is refused and not cut.
    QTest::newRow("longest") << QByteArray(R"({"ccli_licence": "123456789012"})")
                             << int(CreditSlides::None) << QStringLiteral("123456789012");
    QTest::newRow("one too long") << QByteArray(R"({"ccli_licence": "1234567890123"})")
                                  << int(CreditSlides::None) << QString();
}

void TstSongCredits::settingsMembers()
{
    QFETCH(QByteArray, json);
    QFETCH(int, slides);
    QFETCH(QString, licence);
    const Settings settings = Settings::parse(json.toStdString());
    const ChurchSettings church = church_settings(settings);
    QCOMPARE(int(church.deck.songCredits), slides);
    QCOMPARE(church.deck.ccliLicence, licence);
    // The other members keep their defaults.
    ChurchSettings expected;
    // Only the two members under test are set on a default object, so the comparison of the whole
    // also notices a JSON value that leaks into another setting.
    expected.deck.songCredits = CreditSlides(slides);
    expected.deck.ccliLicence = licence;
    QVERIFY(church == expected);
}

void TstSongCredits::settingsAreWrittenOnlyWhenChosen()
{
    Settings settings = Settings::parse(R"({"show_tutorial": false})");
    // Storing defaults into settings that lack the members must add nothing, so the dump is the
    // text that was parsed, without its spaces.
    store_church_settings(settings, ChurchSettings{});
    QCOMPARE(QString::fromStdString(settings.dump()), QStringLiteral(R"({"show_tutorial":false})"));

    ChurchSettings church;
    church.deck.songCredits = CreditSlides::Last;
    church.deck.ccliLicence = QStringLiteral("42");
    store_church_settings(settings, church);
    QCOMPARE(QString::fromStdString(settings.value("song_credits", "")), QStringLiteral("last"));
    QCOMPARE(QString::fromStdString(settings.value("ccli_licence", "")), QStringLiteral("42"));
    // Reading back what was stored has to give an equal object, the members left at their defaults
    // included.
    QVERIFY(church_settings(settings) == church);

    // Back to the defaults: the members stay, with the default values.
    store_church_settings(settings, ChurchSettings{});
    QCOMPARE(QString::fromStdString(settings.value("song_credits", "")), QStringLiteral("none"));
    // The fallback "?" tells a missing member from an empty one: an empty result proves that the
    // member is there and holds an empty string.
    QCOMPARE(QString::fromStdString(settings.value("ccli_licence", "?")), QString());

    // A licence the reader would refuse is never written.
    church.deck.ccliLicence = QStringLiteral("12 34");
    store_church_settings(settings, church);
    // The space makes the number invalid, so an empty string is stored in its place.
    QCOMPARE(QString::fromStdString(settings.value("ccli_licence", "?")), QString());
}

void TstSongCredits::lineOfTheCredits_data()
{
    QTest::addColumn<SongCredits>("credits");
    QTest::addColumn<QString>("licence");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("line");

    const QString tr = QStringLiteral("CCLI Lisans No.");
    QTest::newRow("all") << kCredits << QStringLiteral("998877") << tr
                         << QStringLiteral("Ayşe Yazar, Mehmet Besteci · © 2001 Örnek Müzik · "
                                           "CCLI 1234567 · CCLI Lisans No. 998877");
    QTest::newRow("no licence") << kCredits << QString() << tr
                                << QStringLiteral("Ayşe Yazar, Mehmet Besteci · © 2001 Örnek "
                                                  "Müzik · CCLI 1234567");
    QTest::newRow("English label") << SongCredits{{}, QStringLiteral("Public domain"), {}}
                                   << QStringLiteral("5") << QStringLiteral("CCLI Licence No.")
                                   << QStringLiteral("© Public domain · CCLI Licence No. 5");
    QTest::newRow("sign kept once") << SongCredits{{}, QStringLiteral("© 1990 X"), {}} << QString()
                                    << tr << QStringLiteral("© 1990 X");
    // The line break in "A\nB" becomes a space, and an author made only of white space is dropped,
    // with no stray comma left.
    QTest::newRow("line breaks and tabs")
        << SongCredits{{QStringLiteral("A\nB"), QStringLiteral("\t ")}, {}, QStringLiteral("7")}
        << QString() << tr << QStringLiteral("A B · CCLI 7");
    // The licence belongs to the church and not to the song, so alone it does not make a line.
    QTest::newRow("no credits, a licence")
        << SongCredits{} << QStringLiteral("998877") << tr << QString();
}

void TstSongCredits::lineOfTheCredits()
{
    QFETCH(SongCredits, credits);
    QFETCH(QString, licence);
    QFETCH(QString, label);
    QFETCH(QString, line);
    QCOMPARE(credits_line(credits, licence, label), line);
}

void TstSongCredits::slidesThatCarryTheLine_data()
{
    QTest::addColumn<int>("slides"); // CreditSlides
    QTest::addColumn<QList<int>>("carrying");
    // The song's twelve lines make three slides; its credited twin of
    // seven makes two; the verse, the own text and the uncredited song
    // never carry a line.
    QTest::newRow("none") << int(CreditSlides::None) << QList<int>{};
    // Slides 0 to 2 are the first song, 3 to 5 the verse and the own text, 6 and 7 the credited
    // twin. First therefore picks 0 and 6, and last picks 2 and 7.
    QTest::newRow("first") << int(CreditSlides::First) << QList<int>{0, 6};
    QTest::newRow("last") << int(CreditSlides::Last) << QList<int>{2, 7};
    QTest::newRow("every") << int(CreditSlides::Every) << QList<int>{0, 1, 2, 6, 7};
}

void TstSongCredits::slidesThatCarryTheLine()
{
    QFETCH(int, slides);
    QFETCH(QList<int>, carrying);
    std::vector<WorkspaceEntry> entries = sectionedService();
    // The credited songs are entries 0 and 3 of the service; these positions have to follow any
    // change in sectionedService.
    entries[0].credits = kCredits;
    entries[3].credits = kCredits;
    // Credits on a verse or an own text are never shown.
    entries[1].credits = kCredits;
    entries[2].credits = kCredits;
    const DeckPlan plan = plan_deck(entries, m_data, creditsOptions(CreditSlides(slides)));
    // The same entries without options serve as the baseline, so each difference found below comes
    // from the credits.
    const DeckPlan plain = plan_deck(entries, m_data);
    QCOMPARE(plan.contentSlides.size(), plain.contentSlides.size());
    for (int i = 0; i < int(plan.contentSlides.size()); ++i) {
        const ContentSlidePlan& slide = plan.contentSlides[std::size_t(i)];
        // The line may make the text box lower, but it must not move lyrics from one slide to
        // another.
        QCOMPARE(slide.group, plain.contentSlides[std::size_t(i)].group);
        QCOMPARE(slide.credits.has_value(), carrying.contains(i));
        if (!slide.credits) {
            QCOMPARE(slide.textBox.height, sg::kGroupText.height);
            // A slide without the line keeps the very scale it had, even when its neighbour in the
            // same song was fitted again.
            QCOMPARE(slide.fit.fontScale, plain.contentSlides[std::size_t(i)].fit.fontScale);
            continue;
        }
        QCOMPARE(slide.credits->text, credits_line(kCredits, QStringLiteral("998877"),
                                                   QStringLiteral("CCLI Lisans No.")));
        QCOMPARE(slide.textBox.height, sg::kGroupTextWithCredits.height);
        QVERIFY(text_layout_fits(slide.fit.layout, slide.textBox));
        // The credits are never scaled down; a line that is too long is cut, as
        // longCreditsAreCutWithAnEllipsis checks.
        QVERIFY(!slide.creditsFit.fontScale);
    }
}

void TstSongCredits::longCreditsAreCutWithAnEllipsis_data()
{
    QTest::addColumn<int>("characters");
    QTest::addColumn<bool>("cut");
    QTest::newRow("a short line") << 40 << false;
    QTest::newRow("300 characters") << 300 << true;
    QTest::newRow("5,000 characters") << 5000 << true;
}

void TstSongCredits::longCreditsAreCutWithAnEllipsis()
{
    QFETCH(int, characters);
    QFETCH(bool, cut);
    QString copyright;
    while (copyright.size() < characters)
        copyright += QStringLiteral("Örnek Müzik Yayınları ");
    // The repeated phrase has 22 characters, so the cut can fall on a space: 227 copies make 4,994
    // and six more end with one. The text is trimmed below for that reason.
    copyright.truncate(characters);
    const SongCredits credits{{}, copyright.trimmed(), {}};
    const DeckPlan plan =
        plan_deck({creditedSong(QStringLiteral("Uzun"), QStringLiteral("Bir\nİki"), credits)},
                  m_data, creditsOptions(CreditSlides::First, QString()));
    QVERIFY(plan.contentSlides[0].credits);
    const QString shown = plan.contentSlides[0].credits->text;
    const QString whole = QStringLiteral("© ") + copyright.trimmed();
    QCOMPARE(shown.endsWith(QStringLiteral("…")), cut);
    if (cut) {
        // Without its ellipsis the shown line must be an unchanged beginning of the whole line.
        QVERIFY(whole.startsWith(shown.chopped(1)));
        // What fits is kept: one more character would not fit.
        const QString longer = whole.left(shown.size()) + QStringLiteral("…");
        // If n characters were kept, shown has n + 1 with the ellipsis. Taking that many from the
        // whole line and adding the ellipsis again gives a text one character longer, which must
        // not fit.
        QVERIFY(!text_fits_at_full_size({{longer, sg::kCreditsPt}}, sg::kCredits) ||
                longer == shown);
    } else {
        QCOMPARE(shown, whole);
    }
    QVERIFY(text_fits_at_full_size({{shown, sg::kCreditsPt}}, sg::kCredits));
}

void TstSongCredits::deckHoldsTheLineApartFromTheText_data()
{
    QTest::addColumn<int>("slides"); // CreditSlides
    QTest::addColumn<QString>("language");
    QTest::newRow("first") << int(CreditSlides::First) << QStringLiteral("tr");
    QTest::newRow("last") << int(CreditSlides::Last) << QStringLiteral("en");
    QTest::newRow("every") << int(CreditSlides::Every) << QStringLiteral("tr");
}

void TstSongCredits::deckHoldsTheLineApartFromTheText()
{
    QFETCH(int, slides);
    QFETCH(QString, language);
    // The worst case: six long lines a slide and 300 characters of credits.
    QString author;
    // 17 characters a time: 18 copies make 306, cut to 300 below.
    while (author.size() < 300)
        author += QStringLiteral("Yazar Adı Soyadı ");
    const SongCredits credits{{author.left(300)}, QStringLiteral("2020"), QStringLiteral("1")};
    const QString line =
        QStringLiteral("Göklerin ve yerin Yaratıcısı, her şeyi bilen ve her yerde olan Rab\n");
    const std::vector<WorkspaceEntry> entries{
        creditedSong(QStringLiteral("Uzun Satırlar"), line.repeated(12), credits),
        creditedSong(QStringLiteral("Kısa"), QStringLiteral("Bir\nİki\nÜç")),
        verseEntry(QStringLiteral("Mezmur 23:1"), QStringLiteral("Rab çobanımdır"))};
    // The language matters only for the licence label here, which the expected text below picks in
    // the same way.
    DeckOptions options = creditsOptions(CreditSlides(slides), QStringLiteral("998877"), language);
    // Twelve lines at six a slide give the long song two slides.
    options.linesPerSlide = 6;
    const QString deck = m_dir->filePath(QStringLiteral("Pazar_Sunumu.pptx"));
    write_service_deck(entries, m_data, deck, options);
    // The outside check runs only where the tool is present; everything after it works without the
    // tool.
    if (m_sideChecks.available(QStringLiteral("tools/pptx-check"))) {
        QString output;
        QVERIFY2(runPptxCheck(deck, &output) == 0, qPrintable(output));
    }

    // The written deck is held against a plan made again from the same entries, folder and
    // options.
    const DeckPlan plan = plan_deck(entries, m_data, options);
    PackageReader package(deck);
    QVERIFY(package.isOpen());
    const std::vector<SlideInfo> read = readSlides(package);
    // The deck has one slide more than the plan's content slides: the closing slide.
    QCOMPARE(read.size(), plan.contentSlides.size() + 1);
    int carrying = 0;
    const QString label = language == QLatin1String("en")
                              ? QStringLiteral("CCLI Licence No. 998877")
                              : QStringLiteral("CCLI Lisans No. 998877");
    for (std::size_t i = 0; i < plan.contentSlides.size(); ++i) {
        const ContentSlidePlan& planned = plan.contentSlides[i];
        const std::vector<ShapeInfo>& shapes = read[i].shapes;
        // The group's text is the first shape of a slide, and the credits line, where there is
        // one, is the last. The checks below depend on that order.
        const ShapeInfo& text = shapes.front();
        // The bottom edge shows whether the lower box was used in the file too; it must end where
        // the planned box ends.
        QCOMPARE(text.y + text.cy, planned.textBox.top + planned.textBox.height);
        const int stored = storedFontScale(package.read(read[i].part));
        // The file stores the scale in thousandths of a percent, so 100000 is full size and stands
        // for a plan without a scale.
        QCOMPARE(stored, planned.fit.fontScale.value_or(100000));
        // Lays the text out at the scale read from the file and not at the planned one, so what
        // was really written is what has to fit.
        QVERIFY(text_layout_fits(lay_out_text({{planned.text.text, planned.text.sizePt}},
                                              planned.textBox, stored / 100000.0),
                                 planned.textBox));
        if (!planned.credits) {
            // A slide without credits keeps the full height of the text box.
            QCOMPARE(text.cy, sg::kGroupText.height);
            continue;
        }
        ++carrying;
        const ShapeInfo& credits = shapes.back();
        QCOMPARE(credits.paragraphs.size(), std::size_t(2)); // the empty one and the line
        const QString shown = credits.paragraphs[1].text;
        QCOMPARE(shown, planned.credits->text);
        // A line that was cut has lost its end, the licence included; one that was not cut must
        // end with the licence in the chosen language.
        QVERIFY(shown.endsWith(QStringLiteral("…")) || shown.endsWith(label));
        // Font sizes in the file are in hundredths of a point: 1200 is 12 pt.
        QCOMPARE(credits.paragraphs[1].size, QStringLiteral("1200"));
        // Automatic fitting would let a presentation program shrink the line, while the plan
        // promises full size.
        QVERIFY(!credits.normAutofit);
        QVERIFY(text_fits_at_full_size({{shown, sg::kCreditsPt}}, sg::kCredits));
        // No other shape of the slide reaches the credits line.
        for (std::size_t s = 0; s + 1 < shapes.size(); ++s)
            QVERIFY2(!overlaps(shapes[s], credits), qPrintable(shapes[s].name));
    }
    // Proves that the checks above really ran. The long song has two slides and the short one has
    // one: 2 + 1 = 3 for every, and one for each song, 2, for first or last.
    QCOMPARE(carrying, slides == int(CreditSlides::Every) ? 3 : 2);
}

void TstSongCredits::withoutTheLineTheDeckIsTodays()
{
    // Credits on the entries change nothing while no slide asks for them.
    std::vector<WorkspaceEntry> entries = sectionedService();
    for (WorkspaceEntry& entry : entries)
        entry.credits = kCredits;
    // A deck kept among the test data. The comparison is byte for byte, so the writer must give
    // the same bytes on each run, and any intended change of the output needs this file made anew.
    const QByteArray before =
        readAll(QStringLiteral(KORIVEL_TEST_DATA_DIR "/deck/sectioned-service-default.pptx"));
    QVERIFY(!before.isEmpty());
    const QString deck = m_dir->filePath(QStringLiteral("none.pptx"));
    DeckOptions options;
    // A licence and another language are set on purpose: while songCredits keeps its default,
    // neither may leave a trace in the file.
    options.ccliLicence = QStringLiteral("998877");
    options.language = QStringLiteral("en");
    write_service_deck(entries, m_data, deck, options);
    QVERIFY(readAll(deck) == before);
}

void TstSongCredits::songInTwoLanguagesCarriesTheLine_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("slides"); // CreditSlides
    for (const char* choice : {"both", "second"}) {
        // addRow builds the row name as printf does, giving names such as "both, first".
        QTest::addRow("%s, first", choice) << choice << int(CreditSlides::First);
        QTest::addRow("%s, last", choice) << choice << int(CreditSlides::Last);
        QTest::addRow("%s, every", choice) << choice << int(CreditSlides::Every);
    }
}

void TstSongCredits::songInTwoLanguagesCarriesTheLine()
{
    QFETCH(QString, choice);
    QFETCH(int, slides);
    // The song in two languages, then a song in one.
    const std::vector<WorkspaceEntry> entries{
        creditedSongInTwoLanguages(),
        creditedSong(QStringLiteral("Kısa"),
                     QStringLiteral("[V1]\nBir\nİki\nÜç\n[V2]\nDört\nBeş"))};
    DeckOptions options = creditsOptions(CreditSlides(slides));
    // translation_choice gives an optional, which is dereferenced unchecked, so the words in the
    // data rows must be ones it knows.
    options.translations = *translation_choice(choice);
    DeckOptions without = options;
    // The baseline differs from the tested options in this one member, so the choice of languages
    // cannot explain a difference.
    without.songCredits = CreditSlides::None;
    const DeckPlan plan = plan_deck(entries, m_data, options);
    const DeckPlan plain = plan_deck(entries, m_data, without);
    QCOMPARE(plan.contentSlides.size(), plain.contentSlides.size());
    const QString line =
        credits_line(kCredits, QStringLiteral("998877"), QStringLiteral("CCLI Lisans No."));
    // Each song's slides carry the line as the choice of slides says.
    for (const SectionPlan& section :
         std::vector<SectionPlan>(plan.sections.begin(), plan.sections.end() - 1)) {
        // In a section of one slide, first and last would name the same slide, and the rows could
        // not tell them apart.
        QVERIFY(section.slideCount > 1);
        for (int i = 0; i < section.slideCount; ++i) {
            // i counts within the song, while the plan's slides are numbered through the whole
            // deck; firstSlide joins the two.
            const std::size_t s = std::size_t(section.firstSlide + i);
            const ContentSlidePlan& slide = plan.contentSlides[s];
            const ContentSlidePlan& before = plain.contentSlides[s];
            QCOMPARE(slide.group, before.group);
            // The credits are kept apart from the content paragraphs and must not add one to them.
            QCOMPARE(content_paragraphs(slide).size(), content_paragraphs(before).size());
            const bool carries =
                CreditSlides(slides) == CreditSlides::Every ||
                (CreditSlides(slides) == CreditSlides::First && i == 0) ||
                (CreditSlides(slides) == CreditSlides::Last && i == section.slideCount - 1);
            QCOMPARE(slide.credits.has_value(), carries);
            if (!carries) {
                QCOMPARE(slide.textBox.height, sg::kGroupText.height);
                QCOMPARE(slide.fit.fontScale, before.fit.fontScale);
                continue;
            }
            QCOMPARE(slide.credits->text, line);
            QCOMPARE(slide.textBox.height, sg::kGroupTextWithCredits.height);
            // Every paragraph of the slide is fitted in the smaller box.
            QCOMPARE(slide.fit.fontScale, fit_text(fit_of(slide), slide.textBox).fontScale);
            // Checks the scale itself as well: at that size both languages together have to fit in
            // the lower box.
            QVERIFY(text_layout_fits(lay_out_text(fit_of(slide), slide.textBox, slide.fit.scale()),
                                     slide.textBox));
            QVERIFY(!slide.creditsFit.fontScale);
        }
    }

    // The deck holds the line on the same slides, below the text.
    const QString deck = m_dir->filePath(QStringLiteral("Pazar_Sunumu.pptx"));
    // Written with the options the plan was made from, so slide i of the file answers to slide i
    // of the plan.
    write_service_deck(entries, m_data, deck, options);
    if (m_sideChecks.available(QStringLiteral("tools/pptx-check"))) {
        QString output;
        QVERIFY2(runPptxCheck(deck, &output) == 0, qPrintable(output));
        // Stricter than the exit code: warnings fail the test too. The space before the zero
        // matters, since "10 warning(s)" also contains "0 warning(s)".
        QVERIFY2(output.contains(QStringLiteral(" 0 warning(s)")), qPrintable(output));
    }
    PackageReader package(deck);
    QVERIFY(package.isOpen());
    const std::vector<SlideInfo> read = readSlides(package);
    QCOMPARE(read.size(), plan.contentSlides.size() + 1);
    for (std::size_t i = 0; i < plan.contentSlides.size(); ++i) {
        const ContentSlidePlan& planned = plan.contentSlides[i];
        const std::vector<ShapeInfo>& shapes = read[i].shapes;
        QCOMPARE(shapes.front().y + shapes.front().cy,
                 planned.textBox.top + planned.textBox.height);
        // One scale holds for the whole text shape, so it has to suit the paragraphs of both
        // languages.
        QCOMPARE(storedFontScale(package.read(read[i].part)),
                 planned.fit.fontScale.value_or(100000));
        if (!planned.credits)
            continue;
        const ShapeInfo& credits = shapes.back();
        QCOMPARE(credits.paragraphs.size(), std::size_t(2));
        // These credits are short, so the line must arrive whole; no ellipsis is allowed here.
        QCOMPARE(credits.paragraphs[1].text, line);
        for (std::size_t s = 0; s + 1 < shapes.size(); ++s)
            QVERIFY2(!overlaps(shapes[s], credits), qPrintable(shapes[s].name));
    }
}

void TstSongCredits::rowTipOfASongInTwoLanguages_data()
{
    QTest::addColumn<QString>("choice");
    QTest::newRow("first") << "first";
    QTest::newRow("second") << "second";
    QTest::newRow("both") << "both";
}

void TstSongCredits::rowTipOfASongInTwoLanguages()
{
    QFETCH(QString, choice);
    const WorkspaceEntry song = creditedSongInTwoLanguages();
    IlahiKaydi record;
    // Title and lyrics are the song's own, so that the tip can find this record for the entry and
    // name its file.
    record.title = song.title;
    record.lyrics = song.text;
    record.fileName = QStringLiteral("isik.xml");
    DeckOptions options = creditsOptions(CreditSlides::Last);
    options.translations = *translation_choice(choice);
    // The tip names the file, shows the slides the deck gives and ends
    // with the credits line, whichever language the slides are in.
    const DeckPlan plan = plan_deck({song}, m_data, options);
    QList<QStringList> groups;
    for (const ContentSlidePlan& slide : plan.contentSlides)
        groups << slide.group;
    // Three parts with an empty line between them: the file, the slides and the credits.
    const QString expected =
        QStringLiteral("Dosya: isik.xml\n\n") + slide_tip_text(groups, 60) +
        QStringLiteral("\n\n") +
        credits_line(kCredits, QStringLiteral("998877"), QStringLiteral("CCLI Lisans No."));
    // The third argument is a pattern whose %1 takes the file name, which gives "Dosya: isik.xml".
    QCOMPARE(workspace_row_tip(song, {record}, QStringLiteral("Dosya: %1"), options), expected);
    // Without credits asked for, the file line stays and the line goes.
    options.songCredits = CreditSlides::None;
    // The groups of the plan with credits can be used again, because the line does not change how
    // lyrics are spread over slides.
    QCOMPARE(workspace_row_tip(song, {record}, QStringLiteral("Dosya: %1"), options),
             QStringLiteral("Dosya: isik.xml\n\n") + slide_tip_text(groups, 60));
}

// Creates a QCoreApplication without the GUI, so what these tests call, the text fitting included,
// has to work without Qt's font database.
QTEST_GUILESS_MAIN(TstSongCredits)
#include "tst_song_credits.moc"
