/*
 * Sends the saved fuzz inputs through the deck writer and reads the finished files back. One test
 * puts each storable text straight into a text box and compares text and typeface slide by slide;
 * the other turns parsed songs and plain texts into entries for a single run of
 * write_service_deck(). Both save into a temporary folder, run the pptx-check tool if it is
 * available, and then open the file with PackageReader whether or not the tool ran.
 */
#include "support/workspace_values.h"
#include "deck/pptx/presentation.h"
#include "common/storable_text.h"
#include "deck/service_deck.h"
#include "deck_reader.h"
#include "fuzz_support.h"
#include "library/song_library.h"
#include "package_reader.h"
#include "pptx_text_input.h"
#include "support/shared_folder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The saved fuzz inputs once more, this time through the package checker:
// whatever the writer accepts makes a deck that passes it, whether the
// text comes straight in or by way of a song file and the whole deck run.
class TstCorpusDecks final : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void writerTextMakesValidDeck();
    void loadedSongsMakeValidDeck();

private:
    // Qt Test uses one object for all test functions, so this is shared between them and handed to
    // the macro in cleanup() after each.
    SideChecks m_sideChecks;
};

void TstCorpusDecks::cleanup()
{
    KORIVEL_SKIP_MISSED_SIDE_CHECKS(m_sideChecks);
}

namespace {

QList<QByteArray> corpus(const QString& target)
{
    const QDir dir(QStringLiteral(KORIVEL_SOURCE_DIR "/tests/fuzz/corpus/") + target);
    QList<QByteArray> inputs;
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        // A missing folder or an unreadable file only makes the list shorter, so the tests check
        // for themselves that enough inputs are left.
        if (file.open(QIODevice::ReadOnly))
            inputs << file.readAll();
    }
    return inputs;
}

QString text_of(const QByteArray& input)
{
    return fuzz_text(reinterpret_cast<const std::uint8_t*>(input.constData()),
                     static_cast<std::size_t>(input.size()));
}

bool storable(const QString& text)
{
    return !find_unstorable_character(text).has_value();
}

} // namespace

void TstCorpusDecks::writerTextMakesValidDeck()
{
    const QList<QByteArray> inputs = corpus(QStringLiteral("pptx_text"));
    QVERIFY(!inputs.isEmpty());

    auto deck = pptx::Presentation::create();
    QList<PptxTextInput> kept;
    for (const QByteArray& bytes : inputs) {
        const PptxTextInput input = split_pptx_text_input(text_of(bytes));
        // Text that cannot be stored is passed over here. Such an input gets neither a slide nor a
        // place in kept, which keeps the two in step.
        if (!storable(input.text) || !storable(input.typeface))
            continue;
        pptx::Paragraph& p = deck->addSlide(deck->layout(6))
                                 .addTextBox(0, 0, 914400, 914400)
                                 .textFrame()
                                 .addParagraph();
        p.setText(input.text);
        p.setCharacterProperties({40, true, input.typeface, {0, 0, 0}});
        kept << input;
    }
    // Guards against a test that passes because nearly all inputs were filtered out.
    QVERIFY(kept.size() > 1);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("corpus.pptx"));
    deck->save(path);
    QString output;
    if (m_sideChecks.available(QStringLiteral("tools/pptx-check")))
        QVERIFY2(runPptxCheck(path, &output) == 0, qPrintable(output));

    const PackageReader package(path);
    const auto slides = readSlides(package);
    QCOMPARE(qsizetype(slides.size()), kept.size());
    for (qsizetype i = 0; i < kept.size(); ++i) {
        // Slides come back in the order they were added, so slide i belongs to kept[i]. The text
        // is in paragraph 1 because addParagraph() adds behind the paragraph the text box already
        // has.
        const ParagraphInfo& p = slides[std::size_t(i)].shapes.at(0).paragraphs.at(1);
        QCOMPARE(p.text, kept[i].text);
        QCOMPARE(p.typeface, kept[i].typeface);
    }
}

void TstCorpusDecks::loadedSongsMakeValidDeck()
{
    std::vector<WorkspaceEntry> entries;
    for (const QByteArray& bytes : corpus(QStringLiteral("song_file"))) {
        // Inputs the parser rejects are skipped, but a song it accepts goes in without a
        // storable() test: what the parser lets through must suit the writer as it is.
        if (const auto song = parse_song_document(bytes))
            entries.push_back(songEntry(song->title, song->lyrics));
    }
    // Taken between the two loops, so that the check below can tell that both folders added
    // entries.
    const auto songs = entries.size();
    for (const QByteArray& bytes : corpus(QStringLiteral("slide_text"))) {
        const QString text = text_of(bytes);
        if (storable(text))
            entries.push_back(songEntry(QStringLiteral("slide text"), text));
    }
    QVERIFY(songs > 1 && entries.size() > songs);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Pazar_Sunumu.pptx"));
    // Nothing creates "no-data" in the fresh folder, so the deck is written with a data path that
    // does not exist.
    write_service_deck(entries, dir.filePath(QStringLiteral("no-data")), path);
    QString output;
    if (m_sideChecks.available(QStringLiteral("tools/pptx-check")))
        QVERIFY2(runPptxCheck(path, &output) == 0, qPrintable(output));
    const PackageReader package(path);
    // Only a lower bound: how many slides an entry gets depends on its text.
    QVERIFY(readSlides(package).size() > entries.size());
}

QTEST_GUILESS_MAIN(TstCorpusDecks)
#include "tst_corpus_decks.moc"
