/*
 * Carries out whole deck runs in a temporary folder and checks what they report: where the deck
 * landed, which message keys and arguments came back, and which failure was named. A test takes
 * the working input from input(), changes one circumstance, calls run_deck and compares the
 * outcome with the files on disk. Later tests turn outcomes into words with the Turkish and
 * English tables. init() gives each test and each data row a new folder tree, so no deck or log
 * carries over from one to the next.
 */
#include "deck/deck_overwrite.h"
#include "deck/deck_run.h"
#include "deck/order_sheet.h"
#include "deck_reader.h"
#include "package_reader.h"
#include "session/song_usage_log.h"
#include "support/test_files.h"
#include "support/workspace_values.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// One deck run decided in the core: where the deck went, what the outcome
// says in keys and arguments, and the words it renders to.

namespace {

using Paragraphs = QList<QList<DeckRunText>>;

// Flattens an outcome to one comparable string: key(arg|arg), texts parted by a space and
// paragraphs by " / ". A text without a key shows its parentheses alone, as in "basarili_mesaj()
// (Konum: ...)".
QString shown(const Paragraphs& paragraphs)
{
    QStringList out;
    for (const auto& paragraph : paragraphs) {
        QStringList lines;
        for (const DeckRunText& text : paragraph)
            lines << text.key + QLatin1Char('(') + text.args.join(QLatin1Char('|')) +
                         QLatin1Char(')');
        out << lines.join(QLatin1Char(' '));
    }
    return out.join(QStringLiteral(" / "));
}

} // namespace

class TestDeckRun final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void outcome_data();
    void outcome();
    void otherKorivelsDeckIsSaid_data();
    void otherKorivelsDeckIsSaid();
    void orderSheetBesideTheDeck();
    void songsGoToTheUsageLog();
    void wordsRenderInTheLanguageGiven();
    void writerFailuresInTheTablesWords_data();
    void writerFailuresInTheTablesWords();
    void everyWriterFailureHasWords();

private:
    DeckRunInput input() const;

    // Giving the pointer a new folder deletes the earlier one with its contents.
    std::unique_ptr<QTemporaryDir> m_root;
};

// Qt Test calls this before each data row too. The folders are the ones input() points to, and
// "chosen" is the one the outcome rows pick.
void TestDeckRun::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QDir root(m_root->path());
    root.mkpath(QStringLiteral("home/Desktop"));
    root.mkpath(QStringLiteral("data"));
    root.mkpath(QStringLiteral("chosen"));
}

// The input of a run that succeeds as it stands, with no folder chosen, no order sheet asked for,
// no usage log and no earlier deck. It needs the folders that init() makes.
DeckRunInput TestDeckRun::input() const
{
    const QString root = m_root->path();
    DeckRunInput in;
    in.entries = {songEntry(QStringLiteral("Işık Sensin"), QStringLiteral("Karanlıkta ışık"))};
    in.dataDir = root + QStringLiteral("/data");
    in.homeDir = root + QStringLiteral("/home");
    in.desktop.folder = root + QStringLiteral("/home/Desktop");
    in.desktop.lookedFor = {in.desktop.folder};
    // The real clock, as the files the tests write just before a run carry real times; a fixed
    // moment would not match "a moment ago".
    in.now = QDateTime::currentDateTime();
    in.texts = make_lang_data().value(QStringLiteral("en"));
    return in;
}

// In the expected strings "@" stands for the temporary root, whose path differs from run to run.
void TestDeckRun::outcome_data()
{
    QTest::addColumn<QString>("chosen");    // the church's folder below the root, or none
    QTest::addColumn<bool>("desktop");      // a desktop folder was found
    QTest::addColumn<QString>("deckBelow"); // where the deck lands below the root; empty: none
    QTest::addColumn<QString>("expected");

    QTest::newRow("desktop") << QString() << true << "home/Desktop/Pazar_Sunumu.pptx"
                             << "basarili_mesaj() (Konum: @/home/Desktop/Pazar_Sunumu.pptx)";
    QTest::newRow("chosen folder") << "chosen" << true << "chosen/Pazar_Sunumu.pptx"
                                   << "basarili_mesaj_klasor() (Konum: @/chosen/Pazar_Sunumu.pptx)";
    // The chosen folder does not exist, so the deck goes to the desktop and a second paragraph
    // names the folder that was missed.
    QTest::newRow("chosen folder missing")
        << "gone" << true << "home/Desktop/Pazar_Sunumu.pptx"
        << "basarili_mesaj() (Konum: @/home/Desktop/Pazar_Sunumu.pptx) / "
           "sunum_masaustune_dondu(@/gone)";
    // Holds just the second of the two paragraphs this failure gives. The folders looked for are
    // one argument with a line break between them.
    QTest::newRow("no desktop") << QString() << false << QString()
                                << "masaustu_bulunamadi(@/home/Desktop\n@/home/Masaüstü)";
}

void TestDeckRun::outcome()
{
    QFETCH(QString, chosen);
    QFETCH(bool, desktop);
    QFETCH(QString, deckBelow);
    QFETCH(QString, expected);

    const QString root = m_root->path();
    DeckRunInput in = input();
    if (!chosen.isEmpty())
        in.church.deckFolder = root + QLatin1Char('/') + chosen;
    if (!desktop) {
        // The folder is removed as well as unset, so the run cannot succeed by writing there all
        // the same. rmdir works because the folder is still empty.
        QDir(root).rmdir(QStringLiteral("home/Desktop"));
        in.desktop.folder.clear();
        in.desktop.lookedFor = {root + QStringLiteral("/home/Desktop"),
                                root + QStringLiteral("/home/Masaüstü")};
    }

    const DeckRunOutcome outcome = run_deck(in);
    QString said = shown(outcome.paragraphs).replace(root, QStringLiteral("@"));
    if (deckBelow.isEmpty()) {
        QCOMPARE(outcome.failure, DeckRunFailure::Writer);
        QVERIFY(!outcome.deckSaved);
        QCOMPARE(outcome.titleKey, QStringLiteral("hata_baslik"));
        // The writer's own description first, then the folders looked for.
        QCOMPARE(outcome.paragraphs.size(), 2);
        // With no desktop folder found, the run still tries a path below home/Desktop, and the
        // writer's failure names both that path and the missing folder.
        QCOMPARE(outcome.writerFailure, pptx::ErrorKind::SaveFolderMissing);
        QCOMPARE(shown({outcome.paragraphs[0]}).replace(root, QStringLiteral("@")),
                 QStringLiteral("sunum_hata_klasor_yok(@/home/Desktop/Pazar_Sunumu.pptx|@/home/"
                                "Desktop)"));
        // Leaves the second paragraph for the comparison shared with the other rows.
        said = shown({outcome.paragraphs[1]}).replace(root, QStringLiteral("@"));
    } else {
        QVERIFY(outcome.written());
        QVERIFY(outcome.deckSaved);
        QCOMPARE(outcome.titleKey, QStringLiteral("basarili_baslik"));
        QCOMPARE(outcome.deckPath, root + QLatin1Char('/') + deckBelow);
        // The time has to be the file's own, because a later run gets it back as lastDeckTime to
        // know its own deck again.
        QCOMPARE(outcome.deckTime, QFileInfo(outcome.deckPath).lastModified());
        QCOMPARE(outcome.fellBack, chosen == QStringLiteral("gone"));
        // The root is new, so there was no earlier deck to replace.
        QVERIFY(!outcome.replacedOthers);
        // The entry's slide and the closing slide.
        const PackageReader package(outcome.deckPath);
        QVERIFY(package.isOpen());
        QCOMPARE(readSlides(package).size(), std::size_t(2));
    }
    QCOMPARE(said, expected);
}

// Both rows overwrite the same file; they differ in whether the run is told that the file was its
// own.
void TestDeckRun::otherKorivelsDeckIsSaid_data()
{
    QTest::addColumn<bool>("ownLastWrite");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("another writer a moment ago") << false << true;
    QTest::newRow("this program's own last deck") << true << false;
}

void TestDeckRun::otherKorivelsDeckIsSaid()
{
    QFETCH(bool, ownLastWrite);
    QFETCH(bool, replaced);

    DeckRunInput in = input();
    const QString deck = in.desktop.folder + QStringLiteral("/Pazar_Sunumu.pptx");
    // Plain text will do, as the rows differ in the path and time handed over and not in the
    // file's contents.
    QVERIFY(writeAll(deck, "a deck of a moment ago"));
    if (ownLastWrite) {
        in.lastDeck = deck;
        // Read from the disk after writing, so that it equals what the run finds there.
        in.lastDeckTime = QFileInfo(deck).lastModified();
    }
    const DeckRunOutcome outcome = run_deck(in);
    QVERIFY(outcome.written());
    QCOMPARE(outcome.replacedOthers, replaced);
    // The warning is a paragraph of its own after the success message; the deck is written in
    // either case.
    QCOMPARE(outcome.paragraphs.size(), replaced ? 2 : 1);
    if (replaced)
        QCOMPARE(outcome.paragraphs.last().first().key, QStringLiteral("sunum_baskasi_yazmisti"));
}

void TestDeckRun::orderSheetBesideTheDeck()
{
    DeckRunInput in = input();
    in.church.orderSheet = true;
    const QString sheet =
        in.desktop.folder + QLatin1Char('/') + QString::fromLatin1(kOrderSheetFileName);

    DeckRunOutcome outcome = run_deck(in);
    QVERIFY(outcome.written());
    QCOMPARE(shown({outcome.paragraphs.last()}),
             QStringLiteral("program_kaydedildi(%1)").arg(QDir::toNativeSeparators(sheet)));
    // The opening bytes of a PDF file, which shows that a real document was written and not just
    // announced.
    QVERIFY(readAll(sheet).startsWith("%PDF"));

    // A sheet that cannot be written is said beside the deck, which stands.
    QVERIFY(QFile::remove(sheet));
    // A folder under the sheet's name makes writing it fail while the deck's own path stays free.
    QVERIFY(QDir().mkdir(sheet));
    outcome = run_deck(in);
    QVERIFY(outcome.written());
    QVERIFY(QFileInfo::exists(outcome.deckPath));
    // The last paragraph is read without a count: this second run is not told about the first
    // one's deck, so it may also speak of replacing it.
    const DeckRunText said = outcome.paragraphs.last().first();
    QCOMPARE(said.key, QStringLiteral("program_kaydedilemedi"));
    QCOMPARE(said.args, QStringList{QDir::toNativeSeparators(sheet)});
    QVERIFY(said.systemError != 0); // its words follow, in the language shown
}

void TestDeckRun::songsGoToTheUsageLog()
{
    DeckRunInput in = input();
    in.usageLog = m_root->path() + QStringLiteral("/song_usage.csv");
    // A fixed time, handed to both the run and the expected lines, so the comparison does not hang
    // on the clock.
    in.usageTime = QDateTime(QDate(2026, 12, 20), QTime(10, 30));

    DeckRunOutcome outcome = run_deck(in);
    QVERIFY(outcome.written());
    QCOMPARE(outcome.paragraphs.size(), 1);
    // The log did not exist before, so it must start with the header and then hold this run's
    // songs.
    QCOMPARE(readAll(in.usageLog),
             song_usage_header() + song_usage_lines(in.entries, in.usageTime));

    // A log that cannot take the lines is said after the deck's words.
    QVERIFY(QFile::remove(in.usageLog));
    QVERIFY(QDir().mkdir(in.usageLog));
    // Tells the second run that the deck in place is its own. Otherwise the warning about another
    // writer would come on top, and the count of two paragraphs below would not hold.
    in.lastDeck = outcome.deckPath;
    in.lastDeckTime = outcome.deckTime;
    outcome = run_deck(in);
    QVERIFY(outcome.written());
    QVERIFY(QFileInfo(outcome.deckPath).isFile());
    QCOMPARE(outcome.paragraphs.size(), 2);
    const DeckRunText said = outcome.paragraphs.last().first();
    QCOMPARE(said.key, QStringLiteral("kullanim_kaydi_yazilamadi"));
    QCOMPARE(said.args.value(0), QDir::toNativeSeparators(in.usageLog));

    // A deck that fails logs nothing.
    QVERIFY(QDir().rmdir(in.usageLog));
    // The log's path is free again by now, so if no log appears, nothing tried to write one. The
    // folder put in the deck's place is what makes the writer fail.
    QVERIFY(QFile::remove(outcome.deckPath));
    QVERIFY(QDir().mkdir(outcome.deckPath));
    outcome = run_deck(in);
    QCOMPARE(outcome.failure, DeckRunFailure::Writer);
    QVERIFY(!QFileInfo::exists(in.usageLog));
}

// The arguments hold "%1" and "%2" themselves, as a path may. Filling places one after the other
// would replace the "%2" inside the first argument, so the rendering has to fill them in a single
// step.
void TestDeckRun::wordsRenderInTheLanguageGiven()
{
    DeckRunOutcome outcome;
    // A text without a key stands for its argument unchanged, which is why "/a/%1" must come out
    // as it went in.
    outcome.paragraphs = {
        {{QStringLiteral("basarili_mesaj"), {}}, {QString(), {QStringLiteral("Konum: /a/%1")}}},
        {{QStringLiteral("program_kaydedilemedi"),
          {QStringLiteral("/b/%2.pdf"), QStringLiteral("full")}}}};
    for (const QString& language : {QStringLiteral("tr"), QStringLiteral("en")}) {
        const TextMap texts = make_lang_data().value(language);
        // Texts of one paragraph are joined by a line break, paragraphs by a blank line.
        QCOMPARE(deck_run_words(outcome, texts),
                 texts.value(QStringLiteral("basarili_mesaj")) +
                     QStringLiteral("\nKonum: /a/%1\n\n") +
                     texts.value(QStringLiteral("program_kaydedilemedi"))
                         .arg(QStringLiteral("/b/%2.pdf"), QStringLiteral("full")));
    }
}

// Each row names a fault that the test sets up, the error kind it must lead to, and a piece of
// text that has to appear in the rendered words.
void TestDeckRun::writerFailuresInTheTablesWords_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("named"); // what the words must name

    QTest::newRow("folder in the way")
        << "folder" << int(pptx::ErrorKind::SaveInTheWay) << "Pazar_Sunumu.pptx";
    QTest::newRow("emblem that is no picture")
        << "bad-hac" << int(pptx::ErrorKind::Picture) << "hac.png";
    // XML 1.0 has no way to hold the character U+0001, so the deck cannot carry this text; the
    // message names it by its code point.
    QTest::newRow("text the deck cannot hold")
        << "control-char" << int(pptx::ErrorKind::Text) << "U+0001";
    QTest::newRow("read-only deck")
        << "read-only" << int(pptx::ErrorKind::SaveWriteProtected) << "Pazar_Sunumu.pptx";
}

void TestDeckRun::writerFailuresInTheTablesWords()
{
    QFETCH(QString, fault);
    QFETCH(int, kind);
    QFETCH(QString, named);

    DeckRunInput in = input();
    const QString deck = in.desktop.folder + QStringLiteral("/Pazar_Sunumu.pptx");
    if (fault == "folder")
        QVERIFY(QDir().mkdir(deck));
    if (fault == "bad-hac")
        QVERIFY(writeAll(in.dataDir + QStringLiteral("/hac.png"), "not a picture at all"));
    // Added as a second entry, so the fault sits in a deck whose first entry is sound.
    if (fault == "control-char")
        in.entries.push_back(songEntry(QStringLiteral("B"), QStringLiteral("bell\x01")));
    if (fault == "read-only") {
        QVERIFY(writeAll(deck, "last week's deck"));
        QVERIFY(QFile::setPermissions(deck, QFile::ReadOwner));
        // A superuser may write the file whatever its permissions say, and then the fault does not
        // arise; the row is skipped, not failed.
        if (QFileInfo(deck).isWritable())
            QSKIP("running as a user who writes read-only files");
    }

    const DeckRunOutcome outcome = run_deck(in);
    QCOMPARE(outcome.failure, DeckRunFailure::Writer);
    QCOMPARE(int(outcome.writerFailure), kind);
    // One paragraph, unlike the run without a desktop, which adds the folders looked for.
    QCOMPARE(outcome.paragraphs.size(), 1);
    QCOMPARE(outcome.paragraphs[0][0].key, pptx::error_text_key(pptx::ErrorKind(kind)));
    // The operator's words come from the table in either language, every
    // place filled; the writer's English stays out.
    for (const QString& language : {QStringLiteral("tr"), QStringLiteral("en")}) {
        const TextMap texts = make_lang_data().value(language);
        const QString words = deck_run_words(outcome, texts);
        QVERIFY2(words.contains(named), qPrintable(words));
        // A place left unfilled, such as "%2", would show that the table's text asks for more
        // arguments than the outcome carries.
        QVERIFY2(!words.contains(QRegularExpression(QStringLiteral("%[0-9]"))), qPrintable(words));
        // Checked for Turkish alone, since the English table may well use these words itself.
        if (language == QStringLiteral("tr"))
            QVERIFY2(!words.contains(QStringLiteral("could not")) &&
                         !words.contains(QStringLiteral("cannot")),
                     qPrintable(words));
    }
}

// Steps through the error kinds by number, so it relies on Internal being the first,
// TextBrokenPair the last, and no gaps between. A kind added after the last one is not covered
// until the bound moves. A key absent from a table gives an empty string and fails.
void TestDeckRun::everyWriterFailureHasWords()
{
    const LangData table = make_lang_data();
    for (int k = int(pptx::ErrorKind::Internal); k <= int(pptx::ErrorKind::TextBrokenPair); ++k) {
        const QString key = pptx::error_text_key(pptx::ErrorKind(k));
        for (const QString& language : {QStringLiteral("tr"), QStringLiteral("en")})
            QVERIFY2(!table.value(language).value(key).isEmpty(), qPrintable(language + ' ' + key));
    }
}

// Unlike the guiless variant, this macro sets up a GUI application where Qt Gui is part of the
// build; Qt needs one for drawing text with fonts.
QTEST_MAIN(TestDeckRun)
#include "tst_deck_run.moc"
