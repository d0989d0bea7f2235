/*
 * Turns workspace entries into a saved presentation and works out where it goes. The plan is made
 * first, then slides and section starts are added in step, and the file is saved last. Failures on
 * the way are brought to one error type for the caller.
 */
#include "deck/service_deck.h"

#include "app/desktop_folder.h"
#include "deck/deck_plan.h"
#include "deck/pptx/presentation.h"
#include "deck/slide_geometry.h"
#include "deck/slides.h"

#include <QDir>

#include <new>

namespace {

void buildAndSave(const std::vector<WorkspaceEntry>& entries, const QString& dataDir,
                  const QString& outputPath, const DeckOptions& options)
{
    const DeckPlan plan = plan_deck(entries, dataDir, options);
    auto deck = pptx::Presentation::create();
    deck->setSlideSize(slide_geometry::kSlideWidth, slide_geometry::kSlideHeight);
    const pptx::SlideLayout& blank = deck->layout(slide_geometry::kBlankLayout);
    auto section = plan.sections.cbegin();
    // The cursor moves only forward, so sections must come ordered by firstSlide. Those sharing a
    // slide all start there: with firstSlide 0, 0 and 3, index 0 starts two and index 3 the third.
    const auto startSectionAt = [&](int slideIndex) {
        for (; section != plan.sections.cend() && section->firstSlide == slideIndex; ++section)
            deck->startSection(section->name);
    };
    for (std::size_t i = 0; i < plan.contentSlides.size(); ++i) {
        startSectionAt(int(i));
        icerik_slaydi_ekle(*deck, blank, plan.contentSlides[i], plan.emblemPicturePath);
    }
    // The closing slide's index equals the number of content slides, so a section that begins with
    // it is started here.
    startSectionAt(int(plan.contentSlides.size()));
    kapanis_slaydi_ekle(*deck, blank, plan.closing);
    deck->save(outputPath);
}

} // namespace

QString deck_output_path(const QString& homeDir)
{
    return QDir::toNativeSeparators(
        QDir(homeDir).filePath(QStringLiteral("Desktop/Pazar_Sunumu.pptx")));
}

QString deck_output_path(const DesktopFolder& desktop, const QString& homeDir)
{
    if (desktop.folder.isEmpty())
        return deck_output_path(homeDir);
    return QDir::toNativeSeparators(
        QDir(desktop.folder).filePath(QStringLiteral("Pazar_Sunumu.pptx")));
}

void write_service_deck(const std::vector<WorkspaceEntry>& entries, const QString& dataDir,
                         const QString& outputPath, const DeckOptions& options)
{
    // The caller shows one description for any failure, so failures from
    // below the writer arrive in the same form.
    try {
        buildAndSave(entries, dataDir, outputPath, options);
    } catch (const pptx::Error&) {
        // Rethrown as it is, to keep its kind and arguments.
        throw;
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so it has to be caught before the general
        // handler to keep its own kind.
        throw pptx::Error(pptx::ErrorKind::OutOfMemory,
                          QStringLiteral("There is not enough memory to build the presentation."));
    } catch (const std::exception& e) {
        throw pptx::Error(QStringLiteral("The presentation could not be built: %1")
                              .arg(QString::fromLocal8Bit(e.what())));
    }
}
