#pragma once

#include "engine/assets/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/color_gradient.h"
#include "engine/tween/curve.h"
#include "framework/core/range.h"

namespace Games {

// Reads the fields of an authored asset: a member present with the right type replaces the
// default; a member of the wrong type keeps the default and is logged with the file and the
// field, so the author knows what to fix.
class DataReader {
  public:
    DataReader(const Engine::OrderedJson& _json, std::string _source)
        : m_json(_json), m_source(std::move(_source)) {}

    void Read(const char* _key, float& _value) const;
    void Read(const char* _key, int32_t& _value) const;
    // A number the game can use only within [_min, _max]: outside it the field is named with
    // its range and the default kept.
    void Read(const char* _key, float& _value, float _min, float _max) const;
    void Read(const char* _key, int32_t& _value, int32_t _min, int32_t _max) const;
    void Read(const char* _key, bool& _value) const;
    void Read(const char* _key, std::string& _value) const;
    void Read(const char* _key, std::vector<std::string>& _value) const;
    // The path of another data file: one that leads out of the data folder is refused.
    void ReadPath(const char* _key, std::string& _value) const;
    // {"min": …, "max": …}; either member may be left out.
    void Read(const char* _key, Vesk::Range& _value) const;
    // A list of keys {"time", "value", "inTangent", "outTangent"}.
    void Read(const char* _key, Engine::Curve& _value) const;
    // {"colorKeys": [{"color": "#rrggbb" or [r, g, b], "time"}], "alphaKeys": [{"alpha", "time"}],
    //  "mode": "Blend" | "Fixed"}.
    void Read(const char* _key, std::vector<Engine::ColorGradient>& _value) const;

    void Warn(const std::string& _field, const std::string& _what) const;
    const Engine::OrderedJson* Find(const char* _key) const;

    static bool ParseColor(const Engine::OrderedJson& _json, Engine::Color& _color);
    bool ParseGradient(const Engine::OrderedJson& _json, Engine::ColorGradient& _gradient,
                       const std::string& _field) const;

  private:
    const Engine::OrderedJson& m_json;
    std::string m_source;
};

// The authored values of a screen, read from _path in the data folder: an object, or none
// after one warning, naming _screen, that the screen's defaults are used.
std::optional<Engine::OrderedJson> ReadScreenValues(const std::string& _path, const char* _screen);

}  // namespace Games
