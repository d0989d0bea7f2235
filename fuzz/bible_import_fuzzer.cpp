// Any bytes as a Bible source handed to the import, end to end: the bytes
// as a file (Zefania, OSIS, USFM or a zip of them, told apart by content)
// go through import_bibles into a data folder, and what is written loads
// through the program's own verse loader: at least one verse, none with
// empty text or book, no reference twice. A second import of the same
// bytes changes nothing.
#include "bible_text_checks.h"
#include "import/bible/bible_import.h"
#include "import/bible/verse_file_writer.h"
#include "library/verse_store.h"
#include "support/test_files.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

namespace {

QStringList folder_entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = fuzz_bytes(data, size);
    const QString shown = fuzz_show(QString::fromLatin1(input.left(120)));
    QTemporaryDir work;
    FUZZ_CHECK(work.isValid(), shown);
    const QString source = QDir(work.path()).filePath(QStringLiteral("source"));
    const QString dataFolder = QDir(work.path()).filePath(QStringLiteral("data"));
    FUZZ_CHECK(writeAll(source, input) && QDir().mkpath(dataFolder), shown);

    BibleImportOptions options;
    options.dataFolder = dataFolder;
    options.limits = fuzz_bible_limits();
    options.swordFolders = QStringList(); // no SWORD module is ever looked for
    const ImportReport first = import_bibles({source}, options);
    const QString verseFile = QDir(dataFolder).filePath(QLatin1String(kVerseFileName));
    if (first.exit != ImportExit::Written) {
        FUZZ_CHECK(folder_entries(dataFolder).isEmpty(), shown);
        return 0;
    }
    FUZZ_CHECK(folder_entries(dataFolder) == QStringList{QLatin1String(kVerseFileName)}, shown);

    const std::vector<AyetKaydi> verses = load_verse_file(verseFile);
    FUZZ_CHECK(!verses.empty(), shown);
    QSet<QString> references;
    for (const AyetKaydi& verse : verses) {
        FUZZ_CHECK(!verse.metin.trimmed().isEmpty(), shown);
        FUZZ_CHECK(!verse.kitap.trimmed().isEmpty(), shown);
        const QString reference = verse.kitap + QLatin1Char('\n') + number_text(verse.bolum) +
                                  QLatin1Char('\n') + number_text(verse.ayet);
        FUZZ_CHECK(!references.contains(reference),
                   shown + QStringLiteral(" twice: ") + fuzz_show(reference));
        references.insert(reference);
    }

    // The same bytes again: the file stays, byte for byte, and no backup
    // is made of it.
    const QByteArray written = readAll(verseFile);
    const ImportReport second = import_bibles({source}, options);
    FUZZ_CHECK(second.exit == ImportExit::Written, shown);
    FUZZ_CHECK(readAll(verseFile) == written, shown);
    FUZZ_CHECK(folder_entries(dataFolder) == QStringList{QLatin1String(kVerseFileName)}, shown);
    return 0;
}
