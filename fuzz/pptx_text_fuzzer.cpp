// Any string through the deck writer's text path, as paragraph text and as
// a typeface: either the deck stores it and a reader gets back exactly the
// same string, or the writer refuses it with its "cannot store" error and
// names the character. Nothing in between.
#include "deck/pptx/presentation.h"
#include "common/storable_text.h"
#include "deck_reader.h"
#include "fuzz_support.h"
#include "package_reader.h"
#include "pptx_text_input.h"

#include <QDir>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

const QString& deck_file()
{
    static QTemporaryDir dir;
    static const QString path = QDir(dir.path()).filePath(QStringLiteral("text.pptx"));
    return path;
}

// Sets value through set(), which must either take it or refuse it with the
// writer's error naming the first character that cannot be stored.
template <typename Setter>
bool stored_or_refused(const QString& value, Setter set)
{
    const auto bad = find_unstorable_character(value);
    try {
        set();
    } catch (const pptx::Error& e) {
        FUZZ_CHECK(bad.has_value(), e.description());
        const QString code =
            QStringLiteral("U+") + QStringLiteral("%1").arg(uint(bad->codePoint), 4, 16, QLatin1Char('0')).toUpper();
        FUZZ_CHECK(e.description().contains(code), e.description() + QStringLiteral(" / ") + code);
        return false;
    }
    FUZZ_CHECK(!bad.has_value(), fuzz_show(value));
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const PptxTextInput input = split_pptx_text_input(fuzz_text(data, size));

    auto deck = pptx::Presentation::create();
    pptx::Slide& slide = deck->addSlide(deck->layout(6));
    pptx::Paragraph& paragraph = slide.addTextBox(0, 0, 914400, 914400).textFrame().addParagraph();

    const bool textStored =
        stored_or_refused(input.text, [&] { paragraph.setText(input.text); });
    pptx::CharacterProperties props;
    props.sizePt = 40;
    props.typeface = input.typeface;
    const bool typefaceStored =
        stored_or_refused(input.typeface, [&] { paragraph.setCharacterProperties(props); });

    deck->save(deck_file());
    const PackageReader package(deck_file());
    FUZZ_CHECK(package.isOpen(), deck_file());
    std::vector<SlideInfo> slides;
    try {
        slides = readSlides(package);
    } catch (const std::runtime_error& e) {
        FUZZ_CHECK(false, QString::fromUtf8(e.what()) + QStringLiteral(": ") + fuzz_show(input.text));
    }
    FUZZ_CHECK(slides.size() == 1 && slides[0].shapes.size() == 1, fuzz_show(input.text));
    const ParagraphInfo& back = slides[0].shapes[0].paragraphs.at(1);
    FUZZ_CHECK(back.text == (textStored ? input.text : QString()),
               fuzz_show(input.text) + QStringLiteral(" -> ") + fuzz_show(back.text));
    FUZZ_CHECK(back.typeface == (typefaceStored ? input.typeface : QString()),
               fuzz_show(input.typeface) + QStringLiteral(" -> ") + fuzz_show(back.typeface));
    return 0;
}
