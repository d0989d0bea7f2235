/*
 * Builds a deck of two entries, has it rendered to PNG pages in a folder under the working
 * directory, and checks the page count and the background colour of each page. The test is skipped
 * where the check or render tool cannot be found.
 */
#include "support/workspace_values.h"
#include "deck/service_deck.h"

#include "package_reader.h"
#include "support/shared_folder.h"

#include <QDir>
#include <QImage>
#include <QTest>

// A whole service deck opened by LibreOffice (pptx-render): one page per
// slide. The pages stay in render-deck/ of the test's working folder.
class TstDeckRender final : public QObject {
    Q_OBJECT

private slots:
    void fullDeckRendersOnePagePerSlide();
};

void TstDeckRender::fullDeckRendersOnePagePerSlide()
{
    KORIVEL_SKIP_WITHOUT_SHARED("tools/pptx-check");
    KORIVEL_SKIP_WITHOUT_SHARED("tools/pptx-render");
    QDir out(QDir::current().filePath(QStringLiteral("render-deck")));
    // Pages of an earlier run would otherwise be read as pages of this one.
    out.removeRecursively();
    QVERIFY(QDir::current().mkpath(out.filePath(QStringLiteral("home/Desktop"))));
    QVERIFY(QDir::current().mkpath(out.filePath(QStringLiteral("data"))));

    const std::vector<WorkspaceEntry> entries = songEntries({
        {QStringLiteral("Rab Çobanımdır"),
         QStringLiteral("[V1]\n Rab çobanımdır\n Eksiğim olmaz\n Yeşil çayırlarda\n Yatırır "
                        "beni\n\n Durgun sulara // götürür")},
        {QStringLiteral("Yuhanna 3:16"),
         QStringLiteral("Çünkü Tanrı dünyayı o kadar çok sevdi ki, biricik Oğlu'nu verdi. Öyle ki, "
                        "O'na iman edenlerin hiçbiri mahvolmasın, hepsi sonsuz yaşama kavuşsun.")}});
    const QString path = deck_output_path(out.filePath(QStringLiteral("home")));
    write_service_deck(entries, out.filePath(QStringLiteral("data")), path);
    QVERIFY(passesPptxCheck(path));

    QString renderError;
    const int pages = renderPages(path, out.path(), &renderError);
    // Three slides for the two entries and the closing one.
    QVERIFY2(pages == 4, qPrintable(renderError));
    for (int page = 1; page <= 4; ++page) {
        const QImage image(out.filePath(QStringLiteral("page-%1.png").arg(page)));
        QVERIFY(!image.isNull());
        // A point near the corner shows the background. Blue tells it from blank paper: white has
        // 255, which is 35 away from 220 and over the tolerance of 12.
        const QRgb corner = image.pixel(3, 3);
        QVERIFY(qAbs(qRed(corner) - 245) < 12 && qAbs(qBlue(corner) - 220) < 12);
    }
}

QTEST_GUILESS_MAIN(TstDeckRender)
#include "tst_deck_render.moc"
