/*
 * Carries one run from choosing the destination to the words shown for it. run_deck() fills an
 * outcome step by step: it looks at the file already at the destination, writes the deck, then
 * adds the order sheet and the usage log, whose failures become extra paragraphs. A failure of the
 * deck itself arrives as an exception and is turned into an outcome in the handlers. The helpers
 * above it only build keys with arguments; deck_run_words() later looks the keys up and fills in
 * the values, so the outcome holds no finished sentences from the table.
 */
#include "deck/deck_run.h"

#include "app/file_error_text.h"
#include "deck/deck_destination.h"
#include "deck/deck_overwrite.h"
#include "deck/order_sheet.h"
#include "deck/pptx/presentation.h"
#include "deck/service_deck.h"
#include "session/song_usage_log.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace {

// The empty key makes deck_run_words() skip both the table and the placeholders, so a path or
// message containing "%1" comes out unchanged.
DeckRunText literal(const QString& text)
{
    return {QString(), {text}};
}

// The saved deck, where it is, and a folder that could not be used.
QList<QList<DeckRunText>> saved_words(const ChurchSettings& church,
                                      const DeckDestination& destination)
{
    // A configured folder that could not be used gets the ordinary success words, since the deck
    // then lies elsewhere.
    const bool inFolder = !church.deckFolder.isEmpty() && !destination.fellBack;
    QList<QList<DeckRunText>> paragraphs{
        {{inFolder ? QStringLiteral("basarili_mesaj_klasor") : QStringLiteral("basarili_mesaj"),
          {}},
         literal(QStringLiteral("Konum: ") + destination.path)}};
    if (destination.fellBack)
        paragraphs.append({{QStringLiteral("sunum_masaustune_dondu"),
                            {QDir::toNativeSeparators(church.deckFolder)}}});
    return paragraphs;
}

// The order of service beside the deck written at deck.
DeckRunText write_order_sheet(const DeckRunInput& input, const QString& deck)
{
    const QString path = QFileInfo(deck).dir().filePath(QString::fromLatin1(kOrderSheetFileName));
    const OrderSheet sheet = plan_order_sheet(
        input.entries, order_sheet_heading(input.dataDir, input.church.deck.closingWords),
        input.texts);
    const int failure =
        write_order_sheet_pdf(path, sheet, input.texts, input.church.orderSheetLargePrint);
    if (failure == 0)
        return {QStringLiteral("program_kaydedildi"), {QDir::toNativeSeparators(path)}};
    // The errno travels beside the path; deck_run_words() appends its words, so they become the
    // text's second argument.
    return {QStringLiteral("program_kaydedilemedi"), {QDir::toNativeSeparators(path)}, failure};
}

// The folders looked for, when no desktop was found.
QList<DeckRunText> desktop_not_found(const DesktopFolder& desktop)
{
    // An empty result means that a desktop was found; the caller then adds no paragraph.
    if (!desktop.folder.isEmpty())
        return {};
    QStringList looked;
    for (const QString& folder : desktop.lookedFor)
        looked << QDir::toNativeSeparators(folder);
    return {{QStringLiteral("masaustu_bulunamadi"), {looked.join(u'\n')}}};
}

} // namespace

DeckRunOutcome run_deck(const DeckRunInput& input)
{
    DeckRunOutcome outcome;
    try {
        const DeckDestination destination =
            deck_destination(input.church.deckFolder, input.desktop, input.homeDir);
        outcome.deckPath = destination.path;
        outcome.fellBack = destination.fellBack;
        // This has to come before the write, after which the file there would be this run's own.
        // The remembered time is passed only if the last deck had this same path; otherwise a null
        // QDateTime stands for "no such write known".
        outcome.replacedOthers = deck_written_by_other_recently(
            destination.path, destination.path == input.lastDeck ? input.lastDeckTime : QDateTime(),
            input.now);
        // Failure leaves by exception, so everything below runs only with a deck on disk.
        write_service_deck(input.entries, input.dataDir, destination.path, input.church.deck);
        outcome.deckSaved = true;
        outcome.deckTime = QFileInfo(destination.path).lastModified();
        outcome.titleKey = QStringLiteral("basarili_baslik");
        outcome.paragraphs = saved_words(input.church, destination);
        if (outcome.replacedOthers)
            outcome.paragraphs.append({{QStringLiteral("sunum_baskasi_yazmisti"), {}}});
        if (input.church.orderSheet)
            outcome.paragraphs.append({write_order_sheet(input, destination.path)});
        // The deck is written whatever becomes of the log.
        if (!input.usageLog.isEmpty()) {
            if (const int error = append_song_usage(input.usageLog, input.entries, input.usageTime))
                outcome.paragraphs.append({{QStringLiteral("kullanim_kaydi_yazilamadi"),
                                            {QDir::toNativeSeparators(input.usageLog)},
                                            error}});
        }
    } catch (const pptx::Error& error) {
        outcome.failure = DeckRunFailure::Writer;
        outcome.titleKey = QStringLiteral("hata_baslik");
        outcome.writerFailure = error.kind();
        // Assignment, not append: success words collected before the exception are dropped.
        outcome.paragraphs = {
            {{pptx::error_text_key(error.kind()), error.args(), error.systemError()}}};
        if (const QList<DeckRunText> notFound = desktop_not_found(input.desktop);
            !notFound.isEmpty())
            outcome.paragraphs.append(notFound);
    } catch (const std::exception& error) {
        outcome.failure = DeckRunFailure::Other;
        outcome.titleKey = QStringLiteral("hata_baslik");
        outcome.paragraphs = {{literal(QString::fromLocal8Bit(error.what()))}};
    }
    return outcome;
}

QString deck_run_words(const DeckRunOutcome& outcome, const TextMap& texts)
{
    QStringList paragraphs;
    for (const QList<DeckRunText>& paragraph : outcome.paragraphs) {
        QStringList lines;
        for (const DeckRunText& text : paragraph) {
            if (text.key.isEmpty()) {
                lines << text.args.join(QString());
                continue;
            }
            // All arguments at once, so that a %1 inside one stays as it is.
            const QString line = texts.value(text.key);
            // A copy, so that the error's words can follow the arguments without changing the
            // outcome. One path and a nonzero systemError give two entries, and case 2 fills %1
            // and %2.
            QStringList a = text.args;
            if (text.systemError != 0)
                a << file_error_words(text.systemError, texts);
            switch (a.size()) {
            case 0:
                lines << line;
                break;
            case 1:
                lines << line.arg(a[0]);
                break;
            case 2:
                lines << line.arg(a[0], a[1]);
                break;
            default:
                lines << line.arg(a[0], a[1], a[2]);
                break;
            }
        }
        paragraphs << lines.join(u'\n');
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}
