/*
 * Turns a string with colour tags into plain text plus coloured byte ranges over it. Parse walks
 * the markup once, copying ordinary bytes and keeping a stack of the colours still open, while
 * ParseColor decides whether a tag's value counts. A span is written only when its colour stops
 * applying, at a nested tag, a closing tag or the end, so spans come out in text order.
 */
#include "engine/ui/rich_text.h"

#include <cctype>

#include "engine/core/color_text.h"

namespace Engine::UI {
namespace {

bool EqualsIgnoreCase(std::string_view _a, std::string_view _b) {
    if (_a.size() != _b.size())
        return false;
    for (size_t i = 0; i < _a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, so bytes above 127 are
        // made unsigned first.
        if (std::tolower(static_cast<unsigned char>(_a[i])) !=
            std::tolower(static_cast<unsigned char>(_b[i])))
            return false;
    }
    return true;
}

}  // namespace

bool RichText::ParseColor(std::string_view _text, Color& _out) {
    // The size check keeps a lone quote from serving as both ends, which would make size() - 2
    // wrap round.
    if (!_text.empty() && _text.front() == '"' && _text.size() >= 2 && _text.back() == '"') {
        _text = _text.substr(1, _text.size() - 2);
    }
    // A leading '#' commits to hex: a malformed value fails here without trying the names, and
    // _out stays untouched.
    if (!_text.empty() && _text[0] == '#') {
        std::optional<Color> color = ParseHexColor(_text);
        if (!color)
            return false;
        _out = *color;
        return true;
    }
    struct Named {
        const char* name;
        Color color;
    };
    static const Named kNames[] = {
        {"white", Color::White()},       {"black", Color::Black()},
        {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}},    {"magenta", Color::Magenta()},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const Named& n : kNames) {
        if (EqualsIgnoreCase(_text, n.name)) {
            _out = n.color;
            return true;
        }
    }
    return false;
}

RichText RichText::Parse(std::string_view _markup) {
    RichText out;
    out.plain.reserve(_markup.size());
    struct Open {
        size_t begin;
        Color color;
    };
    std::vector<Open> open;
    // Closes the innermost span at the current end of the plain text. Spans are cut so that
    // they never overlap: the outer colour resumes after an inner span.
    auto emit = [&out](size_t _begin, size_t _end, Color _color) {
        if (_end > _begin)
            out.spans.push_back({_begin, _end, _color});
    };
    size_t i = 0;
    while (i < _markup.size()) {
        if (_markup[i] == '<') {
            size_t close = _markup.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = _markup.substr(i + 1, close - i - 1);
                Color c;
                // The prefix is six characters, so an empty value fails the size test. A failed
                // test falls through to the plain copy below, which keeps the '<' and then the
                // rest of the tag.
                if (tag.size() > 6 && EqualsIgnoreCase(tag.substr(0, 6), "color=") &&
                    ParseColor(tag.substr(6), c)) {
                    // For "a<color=red>b<color=blue>c</color>d</color>" the plain text is "abcd"
                    // and the spans are red [1,2), blue [2,3), red [3,4).
                    if (!open.empty())
                        emit(open.back().begin, out.plain.size(), open.back().color);
                    open.push_back({out.plain.size(), c});
                    i = close + 1;
                    continue;
                }
                if (EqualsIgnoreCase(tag, "/color") && !open.empty()) {
                    emit(open.back().begin, out.plain.size(), open.back().color);
                    open.pop_back();
                    if (!open.empty())
                        open.back().begin = out.plain.size();
                    i = close + 1;
                    continue;
                }
            }
        }
        out.plain.push_back(_markup[i]);
        ++i;
    }
    // Spans left open run to the end.
    while (!open.empty()) {
        // Only the innermost colour can still cover text here; the outer ones restart at the end
        // and come out empty, so emit drops them.
        emit(open.back().begin, out.plain.size(), open.back().color);
        open.pop_back();
        if (!open.empty())
            open.back().begin = out.plain.size();
    }
    return out;
}

}  // namespace Engine::UI
