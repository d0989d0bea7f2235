/*
 * Turns a flat list of verses into Zefania, OSIS or USFM sources for the import benchmarks. One
 * walk over the list finds where books and chapters begin and end, and each writer supplies
 * callbacks that put out its own markup at those points. The callbacks share the open file or XML
 * writer by reference, so they depend on the walk's strict nesting: a book opens before its
 * chapters, a chapter before its verses, and each closes before the next of its kind. Records must
 * therefore already be grouped by book and chapter.
 */
#include "bible_files.h"

#include "import/bible/book_table.h"
#include "library/bible_books.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamWriter>

namespace {

// Calls open/close around runs of one book and one chapter.
template <typename Book, typename Chapter, typename Verse>
void walk(const std::vector<AyetKaydi>& verses, Book book, Chapter chapter, Verse verse)
{
    // An empty string means that nothing is open yet, so book names and chapter texts must not be
    // empty.
    QString currentBook;
    QString currentChapter;
    for (const AyetKaydi& record : verses) {
        const QString chapterText = number_text(record.bolum);
        if (record.kitap != currentBook) {
            // The chapter closes before its book. From Genesis 50 to Exodus 1 the calls are: close
            // chapter, close book, open Exodus, open chapter 1, verse.
            if (!currentBook.isEmpty()) {
                chapter(QString(), false);
                book(QString(), false);
            }
            currentBook = record.kitap;
            // Without this, a book starting with the chapter number the last one ended on, as
            // after a book of a single chapter, would get no chapter of its own.
            currentChapter.clear();
            book(currentBook, true);
        }
        if (chapterText != currentChapter) {
            if (!currentChapter.isEmpty())
                chapter(QString(), false);
            currentChapter = chapterText;
            chapter(currentChapter, true);
        }
        verse(record);
    }
    // The last book and chapter have no following record to close them. An empty list makes no
    // calls at all.
    if (!currentBook.isEmpty()) {
        chapter(QString(), false);
        book(QString(), false);
    }
}

} // namespace

bool write_zefania(const std::vector<AyetKaydi>& verses, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("XMLBIBLE"));
    xml.writeAttribute(QStringLiteral("biblename"), QStringLiteral("King James Version"));
    xml.writeStartElement(QStringLiteral("INFORMATION"));
    xml.writeTextElement(QStringLiteral("language"), QStringLiteral("ENG"));
    xml.writeEndElement();
    walk(
        verses,
        [&](const QString& name, bool open) {
            // A closing call carries an empty name; the writer itself knows which element is
            // innermost.
            if (!open)
                return xml.writeEndElement();
            xml.writeStartElement(QStringLiteral("BIBLEBOOK"));
            xml.writeAttribute(QStringLiteral("bnumber"), QString::number(book_by_name(name) + 1));
            xml.writeAttribute(QStringLiteral("bname"), name);
        },
        [&](const QString& number, bool open) {
            if (!open)
                return xml.writeEndElement();
            xml.writeStartElement(QStringLiteral("CHAPTER"));
            xml.writeAttribute(QStringLiteral("cnumber"), number);
        },
        [&](const AyetKaydi& record) {
            xml.writeStartElement(QStringLiteral("VERS"));
            xml.writeAttribute(QStringLiteral("vnumber"), number_text(record.ayet));
            xml.writeCharacters(record.metin);
            xml.writeEndElement();
        });
    // This also closes the root element, which is still open here.
    xml.writeEndDocument();
    // The writer's error state covers the XML output, and the flush shows whether the bytes still
    // buffered could be written.
    return !xml.hasError() && file.flush();
}

bool write_osis(const std::vector<AyetKaydi>& verses, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // No element is open yet, so the declaration goes to the next one started, the root.
    xml.writeDefaultNamespace(
        QStringLiteral("http://www.bibletechnologies.net/2003/OSIS/namespace"));
    xml.writeStartElement(QStringLiteral("osis"));
    xml.writeStartElement(QStringLiteral("osisText"));
    xml.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("en"));
    // These carry the identifiers from the opening callbacks down to the verses: book "Gen" and
    // chapter "3" make "Gen.3", and verse 16 then becomes "Gen.3.16".
    QString osisBook;
    QString chapterId;
    walk(
        verses,
        [&](const QString& name, bool open) {
            if (!open)
                return xml.writeEndElement();
            const int index = book_by_name(name);
            // A name missing from the table serves as its own identifier; the check also keeps -1
            // from being used as an index.
            osisBook = index >= 0 ? bible_books()[std::size_t(index)].osis.toString() : name;
            xml.writeStartElement(QStringLiteral("div"));
            xml.writeAttribute(QStringLiteral("type"), QStringLiteral("book"));
            xml.writeAttribute(QStringLiteral("osisID"), osisBook);
        },
        [&](const QString& number, bool open) {
            if (!open)
                return xml.writeEndElement();
            chapterId = osisBook + QLatin1Char('.') + number;
            xml.writeStartElement(QStringLiteral("chapter"));
            xml.writeAttribute(QStringLiteral("osisID"), chapterId);
        },
        [&](const AyetKaydi& record) {
            xml.writeStartElement(QStringLiteral("verse"));
            xml.writeAttribute(QStringLiteral("osisID"),
                               chapterId + QLatin1Char('.') + number_text(record.ayet));
            xml.writeCharacters(record.metin);
            xml.writeEndElement();
        });
    xml.writeEndDocument();
    return !xml.hasError() && file.flush();
}

bool write_usfm_folder(const std::vector<AyetKaydi>& verses, const QString& folder)
{
    // One file object serves all books in turn, which works because the walk closes each book
    // before it opens the next.
    QFile file;
    bool written = true;
    walk(
        verses,
        [&](const QString& name, bool open) {
            if (!open) {
                // The flush comes before the close because close() returns no result. Once a step
                // has failed, the flag stays false and no later book is opened.
                written = written && file.flush();
                return file.close();
            }
            const int index = book_by_name(name);
            const QString code = index >= 0 ? bible_books()[std::size_t(index)].usfm.toString()
                                            : QStringLiteral("XXA");
            // The number is padded to two digits: index 0 gives "01", and an unknown name, at -1,
            // gives "00-XXA.usfm".
            file.setFileName(QDir(folder).filePath(
                QStringLiteral("%1-%2.usfm").arg(index + 1, 2, 10, QLatin1Char('0')).arg(code)));
            written = written && file.open(QIODevice::WriteOnly);
            file.write(QStringLiteral("\\id %1\n\\h %2\n").arg(code, name).toUtf8());
        },
        [&](const QString& number, bool open) {
            // Closing calls are ignored, since a chapter here simply runs until the next marker or
            // the end of the file.
            if (open)
                file.write(QStringLiteral("\\c %1\n\\p\n").arg(number).toUtf8());
        },
        [&](const AyetKaydi& record) {
            // Both values go into one arg() call, so a percent sign and digit in the verse text
            // are not taken for a placeholder.
            file.write(
                QStringLiteral("\\v %1 %2\n").arg(number_text(record.ayet), record.metin).toUtf8());
        });
    return written;
}
