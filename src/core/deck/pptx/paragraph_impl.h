/*
 * Declares the concrete paragraph, which stores what the setters receive until write turns it into
 * XML.
 */
#pragma once

#include "deck/pptx/presentation.h"

#include <optional>

namespace pptx {

class XmlWriter;

class ParagraphImpl final : public Paragraph {
public:
    void setText(const QString& text) override;
    void setAlignment(Alignment alignment) override;
    void setCharacterProperties(const CharacterProperties& props) override;

    // a:p
    void write(XmlWriter& w) const;

private:
    QString m_text;
    std::optional<Alignment> m_alignment;
    std::optional<CharacterProperties> m_props;
    // Set together with m_props and meaningful only while that holds a value.
    std::int64_t m_sizeHundredths = 0;
};

} // namespace pptx
