#pragma once

#include "deck/pptx/paragraph_impl.h"
#include "deck/pptx/presentation.h"

#include <memory>
#include <optional>
#include <vector>

namespace pptx {

class XmlWriter;

class TextFrameImpl final : public TextFrame {
public:
    // A text box wraps its text by default, a rectangle leaves wrapping to
    // the reader's default (square as well) until asked.
    explicit TextFrameImpl(bool wrapByDefault);

    void setWordWrap() override { m_wrap = true; }
    void setShrinkOnOverflow(std::optional<int> fontScale) override;
    void setMiddleAnchor() override { m_middleAnchor = true; }
    Paragraph& addParagraph() override;

    // p:txBody
    void write(XmlWriter& w) const;

private:
    std::vector<std::unique_ptr<ParagraphImpl>> m_paragraphs;
    bool m_wrap = false;
    bool m_shrinkOnOverflow = false;
    std::optional<int> m_fontScale;
    bool m_middleAnchor = false;
};

} // namespace pptx
