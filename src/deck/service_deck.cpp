/*
 * Turns entries into slides by way of the group splitter and the slide builders, then saves the
 * deck. The public writer wraps that work only to turn standard exceptions into pptx::Error. The
 * output path comes from a separate helper that touches no files.
 */
#include "deck/service_deck.h"

#include "deck/pptx/presentation.h"
#include "deck/slide_text.h"
#include "deck/slides.h"

#include <QDir>

#include <new>

namespace {

// 914400 EMU make an inch: 13.333 x 914400 is 12191695.2, cut to a whole number.
constexpr pptx::Emu kSlideWidth = 12191695;   // 13.333 in
constexpr pptx::Emu kSlideHeight = 6858000;   // 7.5 in
constexpr int kBlankLayout = 6;

void buildAndSave(const std::vector<DeckEntry>& entries, const QString& dataDir,
                  const QString& outputPath)
{
    auto deck = pptx::Presentation::create();
    // The size comes first because the closing slide reads it back for a full-slide picture.
    deck->setSlideSize(kSlideWidth, kSlideHeight);
    const pptx::SlideLayout& blank = deck->layout(kBlankLayout);
    const std::optional<QString> hac = resim_yolu_bul(dataDir, QStringLiteral("hac"));
    // An entry without groups adds no slide; with no entries the deck is the closing slide alone.
    for (const DeckEntry& entry : entries)
        for (const QStringList& group : metni_gruplara_bol(entry.orijinal_metin))
            icerik_slaydi_ekle(*deck, blank, group, entry.orijinal_baslik, hac);
    kapanis_slaydi_ekle(*deck, blank, dataDir);
    deck->save(outputPath);
}

} // namespace

QString sunum_cikti_yolu(const QString& homeDir)
{
    return QDir::toNativeSeparators(
        QDir(homeDir).filePath(QStringLiteral("Desktop/Pazar_Sunumu.pptx")));
}

void sunum_dosyasini_yaz(const std::vector<DeckEntry>& entries, const QString& dataDir,
                         const QString& outputPath)
{
    // The caller shows one description for any failure, so failures from
    // below the writer arrive in the same form.
    try {
        buildAndSave(entries, dataDir, outputPath);
    } catch (const pptx::Error&) {
        throw;
    } catch (const std::bad_alloc&) {
        // bad_alloc is a std::exception too, so its handler has to stand before the general one.
        throw pptx::Error(QStringLiteral("There is not enough memory to build the presentation."));
    } catch (const std::exception& e) {
        throw pptx::Error(QStringLiteral("The presentation could not be built: %1")
                              .arg(QString::fromLocal8Bit(e.what())));
    }
}
