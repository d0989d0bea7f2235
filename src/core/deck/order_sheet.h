#pragma once

#include "app/lang_data.h"
#include "deck/deck_options.h"
#include "session/workspace_entry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class QPagedPaintDevice;
class QTextDocument;

// The order of service on paper, for musicians, the worship leader and
// members who read better from a page: the church's closing-slide words as
// a heading, the entries in order with their titles or references, then the
// full words of every song, verse and own text, sections named, in a
// readable type with page numbers and no slide artwork. The same sheet is
// printed (the window's print dialog) and written as a PDF beside the deck.

struct OrderSheetSection {
    QString name;      // "Kıta 2", "Nakarat"...; empty before a song's first mark
    QStringList lines; // as the slides show them: trimmed, "//" removed
};

struct OrderSheetEntry {
    EntryKind kind = EntryKind::Song;
    QString title;                           // the footer of its slides
    std::vector<OrderSheetSection> sections; // at least one
};

struct OrderSheet {
    QStringList heading; // the closing slide's service lines; may be empty
    std::vector<OrderSheetEntry> entries;
};

// The sheet of entries. Lines go as the slides would show them: blank lines
// and lines that begin with "." are left out, "//" is removed; a line that
// is a section mark ("[V2]", section_names.h) starts a section named in the
// texts' language, any other line beginning with "[" is left out. A blank
// line also ends a section of an own text (two announcements stay apart).
// Never fails.
OrderSheet plan_order_sheet(const std::vector<WorkspaceEntry>& entries,
                            const QStringList& heading, const TextMap& texts);

// The heading of the sheet from the closing slide of dataDir and the
// church's closing words: its text lines, or, where the closing slide is a
// picture, the words' service lines (each empty part giving back its fixed
// text).
QStringList order_sheet_heading(const QString& dataDir, const ClosingWords& words);

// The sheet laid out as a document: the heading, the title
// ("program_baslik" of texts), the numbered list of entries, then each
// entry's words. largePrint sets the body at 18 pt instead of 12 pt. The
// font is the system's DejaVu Sans where it is installed (every Turkish
// letter), else the default sans serif.
void build_order_sheet_document(QTextDocument& document, const OrderSheet& sheet,
                                const TextMap& texts, bool largePrint);

// Paints document onto device page by page, each page's number at its foot
// ("program_sayfa" of texts: "Sayfa %1 / %2"). False when no painter could
// be opened on the device (a printer that fails, a PDF that cannot be made).
bool paint_order_sheet(QTextDocument& document, QPagedPaintDevice& device, const TextMap& texts);

// The sheet as the bytes of an A4 PDF file.
QByteArray order_sheet_pdf(const OrderSheet& sheet, const TextMap& texts, bool largePrint);

// Writes the PDF to path through the one atomic save: 0, or the errno of
// the step that failed (the old file, if any, is then as it was).
int write_order_sheet_pdf(const QString& path, const OrderSheet& sheet, const TextMap& texts,
                          bool largePrint);

// The name of the sheet beside the deck.
inline constexpr const char* kOrderSheetFileName = "Pazar_Programi.pdf";
