/*
 * Prints the order of service when the window's print shortcut fires or print() is called
 * directly. Each run fetches the workspace entries, the texts and the church's settings afresh,
 * asks for a printer, then plans the sheet, lays it out and paints it. An empty workspace or a
 * cancelled dialog ends the run before anything is planned.
 */
#include "shell/order_sheet_printing.h"

#include "deck/order_sheet.h"
#include "session/workspace_model.h"
#include "shell/message_boxes.h"
#include "shell/print_dialogs.h"

#include <QKeySequence>
#include <QPrinter>
#include <QShortcut>
#include <QTextDocument>
#include <QWidget>

OrderSheetPrinting::OrderSheetPrinting(QWidget* window, PrintDialogs& dialogs, MessageBoxes& boxes,
                                       WorkspaceModel& workspace, QString dataDir,
                                       CurrentTexts texts, std::function<ChurchSettings()> church)
    : QObject(window), m_window(window), m_dialogs(dialogs), m_boxes(boxes),
      m_workspace(workspace), m_dataDir(std::move(dataDir)), m_texts(std::move(texts)),
      m_church(std::move(church))
{
    auto* shortcut = new QShortcut(QKeySequence::Print, window);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &OrderSheetPrinting::print);
}

void OrderSheetPrinting::print()
{
    const std::vector<WorkspaceEntry> entries = m_workspace.entries();
    const TextMap texts = m_texts();
    if (entries.empty()) {
        m_boxes.warning(m_window, texts.value(QStringLiteral("uyari_baslik")),
                        texts.value(QStringLiteral("uyari_mesaj")));
        return;
    }
    const ChurchSettings church = m_church();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(texts.value(QStringLiteral("program_baslik")));
    // A local copy, which the dialog may change: the choice holds for this printing only, and the
    // church's setting stays as it is.
    bool largePrint = church.orderSheetLargePrint;
    if (!m_dialogs.choosePrinter(m_window, printer, texts, largePrint))
        return;
    const OrderSheet sheet = plan_order_sheet(
        entries, order_sheet_heading(m_dataDir, church.deck.closingWords), texts);
    QTextDocument document;
    build_order_sheet_document(document, sheet, texts, largePrint);
    // Painting comes first. If it returns false the state check is skipped; if it returns true but
    // the printer ended in an error, the same box is shown.
    if (!paint_order_sheet(document, printer, texts) ||
        printer.printerState() == QPrinter::Error)
        m_boxes.error(m_window, texts.value(QStringLiteral("hata_baslik")),
                      texts.value(QStringLiteral("yazdir_hata")));
}
