#include "framework/core/json_color.h"

#include <string>

namespace Vesk {
namespace {

int HexDigit(char _c) {
    if (_c >= '0' && _c <= '9')
        return _c - '0';
    if (_c >= 'a' && _c <= 'f')
        return _c - 'a' + 10;
    if (_c >= 'A' && _c <= 'F')
        return _c - 'A' + 10;
    return -1;
}

std::optional<Engine::Color> FromHex(const std::string& _text) {
    if (_text.size() != 7 && _text.size() != 9)
        return std::nullopt;
    if (_text[0] != '#')
        return std::nullopt;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 1, c = 0; i < _text.size(); i += 2, ++c) {
        int high = HexDigit(_text[i]), low = HexDigit(_text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

std::optional<Engine::Color> ColorFromJson(const nlohmann::json& _value) {
    if (_value.is_string())
        return FromHex(_value.get<std::string>());
    if (!_value.is_object())
        return std::nullopt;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const char* names[4] = {"r", "g", "b", "a"};
    for (int i = 0; i < 4; ++i) {
        auto it = _value.find(names[i]);
        if (it == _value.end())
            continue;
        if (!it->is_number())
            return std::nullopt;
        channels[i] = it->get<float>();
    }
    return Engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace Vesk
