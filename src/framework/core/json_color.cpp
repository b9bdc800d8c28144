/*
 * Turns a JSON value into a colour by its type: strings go to the hex parser, objects are read
 * channel by channel, and other types give nothing.
 */
#include "framework/core/json_color.h"

#include <string>

#include "engine/core/color_text.h"

namespace Vesk {

std::optional<Engine::Color> ColorFromJson(const Engine::OrderedJson& _value) {
    if (_value.is_string())
        return Engine::ParseHexColor(_value.get<std::string>());
    if (!_value.is_object())
        return std::nullopt;
    // An absent channel keeps its 1, so {} is opaque white.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const char* names[4] = {"r", "g", "b", "a"};
    for (int i = 0; i < 4; ++i) {
        auto it = _value.find(names[i]);
        if (it == _value.end())
            continue;
        // One unreadable channel rejects the whole colour.
        if (Engine::Json::ToFloat(*it, channels[i]) != Engine::Json::NumberRead::Ok)
            return std::nullopt;
    }
    return Engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace Vesk
