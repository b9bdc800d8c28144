#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine::UI {

// Text with colour markup: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name> ... </color>,
// nested spans taking the innermost colour. Anything that is not a well-formed colour tag
// stays in the text as written, so a stray '<' shows instead of vanishing.
struct RichText {
    struct Span {
        size_t begin = 0;  // bytes of the plain text
        size_t end = 0;
        Color color;
    };

    std::string plain;
    std::vector<Span> spans;

    static RichText Parse(std::string_view _markup);
    // "#RRGGBB", "#RRGGBBAA" or one of a few names (white, black, red, green, blue, yellow,
    // orange, magenta, grey); false when it is none of those.
    static bool ParseColor(std::string_view _text, Color& _out);
};

}  // namespace Engine::UI
