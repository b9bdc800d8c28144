#pragma once

#include <string>

#include "engine/render/text.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"

namespace Engine::UI {

// A text label laid out in the element's rectangle. Sizes are canvas units, so a label keeps
// its proportions on every screen. With rich text on, <color=...> spans colour parts of it.
class Text : public Graphic {
  public:
    const std::string& GetText() const { return m_text; }
    void SetText(std::string _text);
    // The text without markup, as it is drawn.
    const std::string& PlainText() const { return m_parsed.plain; }

    Render::FontFace face = Render::FontFace::Body;
    float fontSize = 48.0f;
    Render::TextAlign alignment = Render::TextAlign::Center;
    Render::VerticalAlign verticalAlignment = Render::VerticalAlign::Middle;
    bool wrap = true;
    float outline = 0.0f;
    Color outlineColor = Color::FromHex(0x3B2A4A);
    float lineSpacing = 1.0f;

    bool RichTextEnabled() const { return m_rich; }
    void SetRichText(bool _rich);

    // Width and height the text needs at its size, in canvas units (wrapping at _maxWidth
    // when it is above zero).
    Vector2 PreferredSize(float _maxWidth = 0.0f) const;
    void Draw(UiPainter& _painter) const override;

  private:
    // What the cached layout was made for; a new text, size or width lays the label out again.
    struct LayoutKey {
        uint32_t version = 0;
        Render::FontFace face = Render::FontFace::Body;
        int size = 0;
        int outline = 0;
        float lineSpacing = 0.0f;
        float maxWidth = -1.0f;
        bool operator==(const LayoutKey&) const = default;
    };

    void Reparse();
    Render::TextStyle StyleAt(float _pixelsPerUnit) const;

    std::string m_text;
    bool m_rich = true;
    RichText m_parsed;
    uint32_t m_version = 1;
    mutable LayoutKey m_layoutKey;
    mutable Render::TextLayout m_layout;
    mutable std::vector<Render::ColorSpan> m_spans;
};

}  // namespace Engine::UI
