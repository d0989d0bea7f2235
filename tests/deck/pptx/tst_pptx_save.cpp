/*
 * Checks what saving does to the disk, above all when it fails. Tests prepare a target in a
 * temporary folder, save a small deck to it and then compare both the old content and the folder
 * listing, so a damaged file and a forgotten temporary file are both noticed. Failures go through
 * expectSaveError(), which wants an Error naming the path and the cause. Obstacles such as an
 * unwritable folder or a file size limit are held by objects in an inner block, and the results
 * are read after that block ends.
 */
#include "support/test_files.h"
#include "deck/pptx/presentation.h"

#include "deck_reader.h"
#include "file_faults.h"
#include "package_reader.h"
#include "support/shared_folder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace pptx;

class TstPptxSave final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void replacesAnExistingFile();
    void missingFolderIsReportedAndNotCreated();
    void pathThatIsAFolderIsReported();
    void parentThatIsAFileIsReported();
    void unwritableFolderLeavesOldFileUnchanged();
    void writeProtectedFileIsReportedAndKept();
    void linkIsFollowedToItsFile();
    void failureWhileWritingLeavesOldFileUnchanged();

private:
    std::unique_ptr<Presentation> deck(int slides, bool bigPicture = false) const;
    void expectSaveError(const Presentation& deck, const QString& path, const QString& words);
    QStringList folderEntries(const QString& folder) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    SideChecks m_sideChecks;
};

void TstPptxSave::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Slides carry their index as text, and the count tells an old deck from a new one. With
// bigPicture the noise is written to noise.png in m_dir, where it turns up in folder listings. Its
// 300 by 300 pixels with three random colour bytes come to about 270,000 bytes, well over the
// limit of 100,000 used below.
std::unique_ptr<Presentation> TstPptxSave::deck(int slides, bool bigPicture) const
{
    auto result = Presentation::create();
    QString picture;
    if (bigPicture) {
        // Noise does not compress: the package is at least this large.
        QImage noise(300, 300, QImage::Format_RGB32);
        auto* random = QRandomGenerator::global();
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, random->generate());
        picture = m_dir->filePath(QStringLiteral("noise.png"));
        noise.save(picture, "PNG");
    }
    for (int i = 0; i < slides; ++i) {
        Slide& slide = result->addSlide(result->layout(6));
        slide.addRectangle(0, 0, 100, 100).textFrame().addParagraph().setText(QString::number(i));
        if (bigPicture)
            slide.addPicture(picture, 0, 0, 100, 100);
    }
    return result;
}

// Hidden entries are listed too, so a leftover temporary file with a leading dot is not
// overlooked.
QStringList TstPptxSave::folderEntries(const QString& folder) const
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A failed check in here returns from this helper, not from the test that called it. The test is
// marked as failed but its remaining lines still run.
void TstPptxSave::expectSaveError(const Presentation& deck, const QString& path, const QString& words)
{
    try {
        deck.save(path);
        QFAIL("the save reported success");
    } catch (const Error& e) {
        QVERIFY2(e.description().contains(QDir::toNativeSeparators(path)), qPrintable(e.description()));
        QVERIFY2(e.description().contains(words, Qt::CaseInsensitive), qPrintable(e.description()));
    }
}

void TstPptxSave::cleanup()
{
    KORIVEL_SKIP_MISSED_SIDE_CHECKS(m_sideChecks);
}

// The old content is no valid package, so the save must replace it without trying to read it. The
// listing at the end shows that no helper file stays next to the deck.
void TstPptxSave::replacesAnExistingFile()
{
    const QString path = m_dir->filePath(QStringLiteral("Pazar_Sunumu.pptx"));
    QVERIFY(writeAll(path, "an older file that is not even a zip"));
    deck(2)->save(path);
    QString output;
    if (m_sideChecks.available(QStringLiteral("tools/pptx-check")))
        QVERIFY2(runPptxCheck(path, &output) == 0, qPrintable(output));
    PackageReader package(path);
    QCOMPARE(int(readSlides(package).size()), 2);
    QCOMPARE(folderEntries(m_dir->path()), QStringList{QStringLiteral("Pazar_Sunumu.pptx")});
}

void TstPptxSave::missingFolderIsReportedAndNotCreated()
{
    const QString folder = m_dir->filePath(QStringLiteral("Desktop"));
    const QString path = folder + QStringLiteral("/Pazar_Sunumu.pptx");
    expectSaveError(*deck(1), path, QStringLiteral("does not exist"));
    QVERIFY(!QFileInfo::exists(folder));
}

// The folder is given a file inside, so removing or replacing the folder to make room for the deck
// would be noticed.
void TstPptxSave::pathThatIsAFolderIsReported()
{
    const QString path = m_dir->filePath(QStringLiteral("Pazar_Sunumu.pptx"));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("Pazar_Sunumu.pptx")));
    QVERIFY(writeAll(path + QStringLiteral("/inside.txt"), "keep"));
    expectSaveError(*deck(1), path, QStringLiteral("folder"));
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(readAll(path + QStringLiteral("/inside.txt")), QByteArray("keep"));
}

void TstPptxSave::parentThatIsAFileIsReported()
{
    const QString file = m_dir->filePath(QStringLiteral("Desktop"));
    QVERIFY(writeAll(file, "a file, not a folder"));
    expectSaveError(*deck(1), file + QStringLiteral("/Pazar_Sunumu.pptx"), QStringLiteral("not a folder"));
    QCOMPARE(readAll(file), QByteArray("a file, not a folder"));
}

void TstPptxSave::unwritableFolderLeavesOldFileUnchanged()
{
    const QString folder = m_dir->filePath(QStringLiteral("Desktop"));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("Desktop")));
    const QString path = folder + QStringLiteral("/Pazar_Sunumu.pptx");
    deck(1)->save(path);
    const QByteArray old = readAll(path);

    {
        // The old file keeps its own permissions; what is blocked is creating another file beside
        // it. The new deck has three slides against one in the old, so a write that slipped
        // through would change the bytes compared below.
        UnwritableFolder guard(folder);
        if (!guard.holds())
            QSKIP("this process can write into any folder here");
        expectSaveError(*deck(3), path, QStringLiteral("no file can be written"));
    }
    QCOMPARE(readAll(path), old);
    QCOMPARE(folderEntries(folder), QStringList{QStringLiteral("Pazar_Sunumu.pptx")});
}

void TstPptxSave::writeProtectedFileIsReportedAndKept()
{
    const QString path = m_dir->filePath(QStringLiteral("Pazar_Sunumu.pptx"));
    QVERIFY(writeAll(path, "a deck somebody protected"));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    // Permission bits do not stop root, so the situation under test cannot be set up there.
    if (QFileInfo(path).isWritable())
        QSKIP("this process may write any file (it runs as root)");
    // The folder itself is still writable, and on Unix renaming a new file over a protected one
    // needs no more than that. The save therefore has to look at the permissions of the file, or
    // it would replace it without an error.
    expectSaveError(*deck(1), path, QStringLiteral("write-protected"));
    QCOMPARE(readAll(path), QByteArray("a deck somebody protected"));
}

// Renaming a finished file onto the link would turn the link into a regular file and leave the
// real deck outdated. Both ends are checked: the link is still a link, and its target holds the
// two new slides with no extra file beside it.
void TstPptxSave::linkIsFollowedToItsFile()
{
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("decks")));
    const QString real = m_dir->filePath(QStringLiteral("decks/this-week.pptx"));
    QVERIFY(writeAll(real, "last week"));
    const QString link = m_dir->filePath(QStringLiteral("Pazar_Sunumu.pptx"));
    QVERIFY(QFile::link(real, link));

    deck(2)->save(link);

    QVERIFY(QFileInfo(link).isSymLink());
    PackageReader package(real);
    QCOMPARE(int(readSlides(package).size()), 2);
    QCOMPARE(folderEntries(m_dir->filePath(QStringLiteral("decks"))),
             QStringList{QStringLiteral("this-week.pptx")});
}

void TstPptxSave::failureWhileWritingLeavesOldFileUnchanged()
{
    const QString path = m_dir->filePath(QStringLiteral("Pazar_Sunumu.pptx"));
    deck(1)->save(path);
    const QByteArray old = readAll(path);
    // Must be built before the limit is set, because it writes noise.png, which is itself larger
    // than 100,000 bytes.
    auto big = deck(2, true);
    QVERIFY(old.size() < 100000);
    {
        FileSizeLimit limit(100000);
        expectSaveError(*big, path, QStringLiteral("writing the file failed"));
    }
    QCOMPARE(readAll(path), old);
    QStringList left = folderEntries(m_dir->path());
    // The noise picture is an input of this test and not a leftover of the save.
    left.removeAll(QStringLiteral("noise.png"));
    QCOMPARE(left, QStringList{QStringLiteral("Pazar_Sunumu.pptx")});

    big->save(path);   // the same deck saves once the limit is gone
    // Shows that the package really exceeds the limit, so the failure above came from the size and
    // not from something else in the deck.
    QVERIFY(readAll(path).size() > 100000);
}

QTEST_GUILESS_MAIN(TstPptxSave)
#include "tst_pptx_save.moc"
