/*
 * Checks the full sentence shown for a ServiceError, one table row per case. Each row builds an
 * error by hand, names a language and gives the exact words; the single test function looks up
 * that language's texts and compares. No service file is opened, so the rows alone show how
 * number, entry and member end up in the words. A change to a text tested here has to be made in
 * the rows as well.
 */
#include "app/lang_data.h"
#include "session/service_error_text.h"

#include <QTest>

#include <cerrno>
#include <cstring>

Q_DECLARE_METATYPE(ServiceError)

// The words an error box gives for each way a service file fails, read from
// the text table without a window.
class TstServiceErrorText final : public QObject {
    Q_OBJECT

private slots:
    void wordsOfEachProblem_data();
    void wordsOfEachProblem();
};

namespace {

// The defaults stand for what a problem does not use. What number means depends on the problem: a
// limit in bytes, a count, a byte offset, a format version or a character code.
ServiceError error(ServiceError::Problem problem, qint64 number = 0, int entry = 0,
                   const QString& member = {}, int systemError = 0)
{
    ServiceError e;
    e.problem = problem;
    e.number = number;
    e.entry = entry;
    e.member = member;
    e.systemError = systemError;
    return e;
}

} // namespace

void TstServiceErrorText::wordsOfEachProblem_data()
{
    using P = ServiceError::Problem;
    QTest::addColumn<QString>("language");
    QTest::addColumn<ServiceError>("error");
    QTest::addColumn<QString>("words");

    QTest::newRow("none") << "tr" << error(P::None) << QString();
    QTest::newRow("not found") << "tr" << error(P::NotFound, 0, 0, {}, ENOENT)
                               << QStringLiteral("Neden: dosya ya da klasörü yok.");
    // ENOTDIR and ENOENT share one sentence: the problem picks the words here, not the system
    // error.
    QTest::newRow("not found: a folder on the way is a file")
        << "en" << error(P::NotFound, 0, 0, {}, ENOTDIR)
        << QStringLiteral("Reason: the file or its folder does not exist.");
    QTest::newRow("no permission en") << "en" << error(P::NoPermission, 0, 0, {}, EACCES)
                                      << QStringLiteral("Reason: permission is denied.");
    QTest::newRow("not a file, found before opening")
        << "en" << error(P::NotAFile)
        << QStringLiteral("Reason: this is not a file (it is a folder, a pipe or a device).");
    // The number is the limit in bytes and is shown in MB: 16 * 1024 * 1024 becomes 16.
    QTest::newRow("too large: the limit in MB")
        << "tr" << error(P::TooLarge, 16 * 1024 * 1024)
        << QStringLiteral("Dosya çok büyük: bir servis dosyası en çok 16 MB olabilir.");
    QTest::newRow("save: the workspace past the size bound")
        << "en" << error(P::WorkspaceTooLarge, 16 * 1024 * 1024)
        << QStringLiteral("The workspace would make a service file of more than 16 MB, which "
                          "could not be opened again. Take some entries (long texts) out.");
    // Here the number is the count found, 5001; the 5000 in the sentence does not come from the
    // error.
    QTest::newRow("save: the workspace past the entry bound")
        << "tr" << error(P::WorkspaceTooManyEntries, 5001)
        << QStringLiteral("Çalışma alanında 5001 öğe var; bir servis dosyası en çok 5000 öğe tutar.");
    QTest::newRow("utf-16") << "en" << error(P::Utf16)
                            << QStringLiteral(
                                   "The file is encoded as UTF-16; service files are UTF-8.");
    // This offset counts from zero and is shown from one, so 0 gives byte 1.
    QTest::newRow("not utf-8: bytes counted from one")
        << "en" << error(P::NotUtf8, 0) << QStringLiteral("The file is not valid UTF-8 text (byte 1).");
    // Unlike the UTF-8 offset, this one is not raised by one: 42 in the next row stays 42, and
    // only 0 is shown as 1.
    QTest::newRow("not json: never byte 0")
        << "tr" << error(P::NotJson, 0) << QStringLiteral("Dosya geçerli JSON değil (1. bayt).");
    QTest::newRow("not json at 42")
        << "en" << error(P::NotJson, 42) << QStringLiteral("The file is not valid JSON (byte 42).");
    QTest::newRow("not a service") << "tr" << error(P::NotAService)
                                   << QStringLiteral("Bu bir Korivel servis dosyası değil.");
    QTest::newRow("newer version")
        << "en" << error(P::NewerVersion, 7)
        << QStringLiteral("The file was written by a newer Korivel (format version 7); this "
                          "version opens up to version 2.");
    // An empty member name means that the entry as a whole is wrong; with a name, as in the next
    // row, the sentence points to it.
    QTest::newRow("entry not an object")
        << "tr" << error(P::BadEntry, 0, 3) << QStringLiteral("3. öğe bir nesne değil.");
    QTest::newRow("entry member")
        << "en" << error(P::BadEntry, 0, 2, QStringLiteral("title"))
        << QStringLiteral("Entry 2: \"title\" is missing or of the wrong type.");
    QTest::newRow("too many entries")
        << "tr" << error(P::TooManyEntries, 5001)
        << QStringLiteral("Dosyada 5001 öğe var; bir servis en çok 5000 öğe tutabilir.");
    // The code 0x1b is padded to four digits in upper case: U+001B.
    QTest::newRow("control character, upper-case hex")
        << "en" << error(P::BadCharacter, 0x1b, 4, QStringLiteral("text"))
        << QStringLiteral("Entry 4: \"text\" holds the control character U+001B, which no slide "
                          "can show.");
    QTest::newRow("disk full") << "tr" << error(P::DiskFull, 0, 0, {}, ENOSPC)
                               << QStringLiteral("Neden: diskte yer kalmadı.");
    QTest::newRow("quota used up: the same words") << "en" << error(P::DiskFull, 0, 0, {}, EDQUOT)
                                                   << QStringLiteral("Reason: the disk is full.");
    QTest::newRow("read-only") << "en" << error(P::ReadOnlyDisk, 0, 0, {}, EROFS)
                               << QStringLiteral("Reason: the disk is read-only.");
    // The words of strerror depend on the system, so the row asks for them instead of spelling
    // them out. They come in the local 8-bit encoding.
    QTest::newRow("the system's own words")
        << "en" << error(P::Failed, 0, 0, {}, EIO)
        << QStringLiteral("Reason: %1.").arg(QString::fromLocal8Bit(std::strerror(EIO)));
}

void TstServiceErrorText::wordsOfEachProblem()
{
    QFETCH(QString, language);
    QFETCH(ServiceError, error);
    QFETCH(QString, words);
    QCOMPARE(service_error_text(error, make_lang_data().value(language)), words);
}


QTEST_GUILESS_MAIN(TstServiceErrorText)
#include "tst_service_error_text.moc"
