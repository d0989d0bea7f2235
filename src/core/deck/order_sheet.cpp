/*
 * Turns workspace entries into a printable order of service in three stages: a plain OrderSheet, a
 * laid-out QTextDocument, and pages painted on a paged device. Planning filters and groups the
 * lines of text, so the later stages only place what they are given. Painting knows nothing of
 * PDF, which lets any QPagedPaintDevice take the same document. The PDF is made wholly in memory
 * and reaches the disk only once painting has succeeded.
 */
#include "deck/order_sheet.h"

#include "common/safe_save.h"
#include "deck/deck_plan.h"
#include "deck/section_names.h"
#include "deck/slide_text.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextListFormat>

#include <cerrno>

namespace {

// Trims a second time because removing "//" can uncover blanks: "// Amin" becomes " Amin" and then
// "Amin".
QString sheet_line(QStringView line)
{
    QString text = trim_slide_text_line(line).toString().remove(QStringLiteral("//"));
    return trim_slide_text_line(text).toString();
}

// Goes through the text once, adding lines to the last section. "A", a blank line and "B" give one
// section in a song but two in an own text.
OrderSheetEntry sheet_entry(const WorkspaceEntry& entry, const TextMap& texts)
{
    OrderSheetEntry sheetEntry;
    sheetEntry.kind = entry.kind;
    sheetEntry.title = entry.title;
    // There is a section from the start, so back() is valid before any mark has been seen.
    sheetEntry.sections.emplace_back();
    // Reuses the last section while it has neither name nor lines, so a mark at the top names the
    // initial one. Two marks in a row leave the first section without lines, and it is erased
    // below.
    const auto startSection = [&sheetEntry](const QString& name) {
        if (sheetEntry.sections.back().lines.isEmpty() && sheetEntry.sections.back().name.isEmpty())
            sheetEntry.sections.back().name = name;
        else
            sheetEntry.sections.push_back({name, {}});
    };
    for (const QStringView line : QStringView(entry.text).split(u'\n')) {
        const QStringView trimmed = trim_slide_text_line(line);
        if (trimmed.isEmpty()) {
            // The check for lines makes a run of blank lines count as one break, and keeps a name
            // whose first line comes after a blank.
            if (entry.kind == EntryKind::Text && !sheetEntry.sections.back().lines.isEmpty())
                startSection(QString());
            continue;
        }
        if (trimmed.front() == u'[') {
            // In a verse even a valid mark starts no section; the line is dropped like other
            // bracketed lines.
            if (const std::optional<QString> mark = section_mark_of_line(trimmed);
                mark && entry.kind != EntryKind::Verse)
                startSection(section_words(*mark, texts));
            continue;
        }
        if (trimmed.front() == u'.')
            continue;
        sheetEntry.sections.back().lines << sheet_line(trimmed);
    }
    // A mark with nothing under it names nothing.
    std::erase_if(sheetEntry.sections,
                  [](const OrderSheetSection& section) { return section.lines.isEmpty(); });
    // Keeps the promise of at least one section for an entry whose text left no lines.
    if (sheetEntry.sections.empty())
        sheetEntry.sections.emplace_back();
    return sheetEntry;
}

QFont sheet_font(qreal pointSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // QFont accepts a missing family and silently substitutes another, so the installed families
    // are checked first.
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(pointSize);
    return font;
}

// A cleared document already holds one empty block. With first set, that block is formatted and
// filled; inserting another would leave an empty line at the top of the page.
void insert_block(QTextCursor& cursor, const QString& text, qreal pointSize, bool bold,
                  Qt::Alignment alignment, qreal spaceBefore, bool first = false)
{
    QTextBlockFormat block;
    block.setAlignment(alignment);
    block.setTopMargin(spaceBefore);
    QTextCharFormat characters;
    characters.setFont(sheet_font(pointSize));
    characters.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    if (first) {
        cursor.setBlockFormat(block);
        cursor.setBlockCharFormat(characters);
    } else {
        cursor.insertBlock(block, characters);
    }
    cursor.insertText(text, characters);
}

} // namespace

OrderSheet plan_order_sheet(const std::vector<WorkspaceEntry>& entries,
                            const QStringList& heading, const TextMap& texts)
{
    OrderSheet sheet;
    sheet.heading = heading;
    sheet.entries.reserve(entries.size());
    for (const WorkspaceEntry& entry : entries)
        sheet.entries.push_back(sheet_entry(entry, texts));
    return sheet;
}

QStringList order_sheet_heading(const QString& dataDir, const ClosingWords& words)
{
    const ClosingSlidePlan closing = plan_closing_slide(dataDir, words);
    QStringList lines;
    // A picture slide has no paragraphs to read, so the service lines come from the words, each
    // falling back separately.
    if (closing.picturePath) {
        const ClosingWords fixed = fixed_closing_words();
        const QString turkish = words.turkishLine.trimmed();
        const QString english = words.englishLine.trimmed();
        lines << (turkish.isEmpty() ? fixed.turkishLine : turkish)
              << (english.isEmpty() ? fixed.englishLine : english);
        return lines;
    }
    for (const PlannedParagraph& paragraph : closing.paragraphs)
        for (const QStringView line : QStringView(paragraph.text).split(u'\n'))
            if (!line.trimmed().isEmpty())
                lines << line.trimmed().toString();
    return lines;
}

void build_order_sheet_document(QTextDocument& document, const OrderSheet& sheet,
                                const TextMap& texts, bool largePrint)
{
    // The other sizes and spacings are multiples of this: at 12 the heading is 15 pt, the title
    // 19.2 pt and section names 10.8 pt.
    const qreal body = largePrint ? 18 : 12;
    document.clear();
    document.setDefaultFont(sheet_font(body));
    document.setDocumentMargin(0);
    QTextCursor cursor(&document);
    bool first = true;
    for (const QString& line : sheet.heading) {
        insert_block(cursor, line, body * 1.25, true, Qt::AlignHCenter, 0, first);
        first = false;
    }
    // Takes the document's initial block when there is no heading, so the calls after it can leave
    // first at false.
    insert_block(cursor, texts.value(QStringLiteral("program_baslik")), body * 1.6, true,
                 Qt::AlignHCenter, first ? 0 : body, first);

    // The order: one numbered line an entry.
    for (std::size_t i = 0; i < sheet.entries.size(); ++i)
        insert_block(cursor, QStringLiteral("%1. %2").arg(i + 1).arg(sheet.entries[i].title),
                     body, false, Qt::AlignLeft, i == 0 ? body : body * 0.25);

    // The words.
    for (std::size_t i = 0; i < sheet.entries.size(); ++i) {
        const OrderSheetEntry& entry = sheet.entries[i];
        // The number is filled in before the title, so a "%1" within a title is not replaced.
        insert_block(cursor, QStringLiteral("%1. %2").arg(i + 1).arg(entry.title), body * 1.3,
                     true, Qt::AlignLeft, body * 2);
        for (const OrderSheetSection& section : entry.sections) {
            if (!section.name.isEmpty())
                insert_block(cursor, section.name, body * 0.9, true, Qt::AlignLeft, body * 0.8);
            // The gap above a section belongs to its name; without a name the first line carries
            // it.
            for (qsizetype l = 0; l < section.lines.size(); ++l)
                insert_block(cursor, section.lines[l], body, false, Qt::AlignLeft,
                             l == 0 && section.name.isEmpty() ? body * 0.8 : 0);
        }
    }
}

bool paint_order_sheet(QTextDocument& document, QPagedPaintDevice& device, const TextMap& texts)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const QFont footerFont = sheet_font(10);
    const qreal footer = QFontMetricsF(footerFont, &device).height() * 2.5;
    // Must precede the page size and count: the layout measures fonts at the device's resolution,
    // so 12 pt at 300 dpi is 50 pixels, in the same units as page.
    document.documentLayout()->setPaintDevice(&device);
    // Pages are shortened by the footer strip, so body text never runs into the page number.
    document.setPageSize(QSizeF(page.width(), page.height() - footer));
    const int pages = document.pageCount();
    const qreal bodyHeight = page.height() - footer;
    for (int i = 0; i < pages; ++i) {
        // The device starts on its first page, so a new one is asked for only from the second on.
        if (i > 0 && !device.newPage())
            return false;
        painter.save();
        // The document is one tall column. With a body height of 3000, the second page shows 3000
        // to 6000, moved up by 3000. The clip is in document coordinates because it is set after
        // the translation, and restore() undoes both before the footer is drawn.
        const QRectF clip(0, i * bodyHeight, page.width(), bodyHeight);
        painter.translate(0, -clip.top());
        painter.setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(footerFont);
        painter.drawText(QRectF(0, page.height() - footer, page.width(), footer),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         texts.value(QStringLiteral("program_sayfa")).arg(i + 1).arg(pages));
    }
    return painter.end();
}

QByteArray order_sheet_pdf(const OrderSheet& sheet, const TextMap& texts, bool largePrint)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(18, 18, 18, 14), QPageLayout::Millimeter));
        // Set before painting, since the layout takes its pixel sizes from the device.
        pdf.setResolution(300);
        pdf.setTitle(texts.value(QStringLiteral("program_baslik")));
        pdf.setCreator(QStringLiteral("Korivel"));
        QTextDocument document;
        build_order_sheet_document(document, sheet, texts, largePrint);
        // Empty bytes are the failure signal that write_order_sheet_pdf() tests for.
        if (!paint_order_sheet(document, pdf, texts))
            return {};
    }
    return bytes;
}

int write_order_sheet_pdf(const QString& path, const OrderSheet& sheet, const TextMap& texts,
                          bool largePrint)
{
    const QByteArray bytes = order_sheet_pdf(sheet, texts, largePrint);
    // Painting gives no errno, so a general I/O error stands in; path has not been touched yet.
    if (bytes.isEmpty())
        return EIO;
    return save_file_atomically(path, bytes, Durability::Synced);
}
