/*
 * Fills game values from a JSON object while leaving the caller's defaults in place wherever a
 * member is missing or unusable. The overloads look the member up with Find, convert it into a
 * local and assign that at the end, so a list or curve that fails halfway leaves the old value
 * whole. A missing member is silent; a bad one goes through Warn, which names the source and the
 * field. The reader holds a reference to the JSON, not a copy, so the parsed document must outlive
 * it. ReadScreenValues loads such a document for a screen and reports why when it can't.
 */
#include "game/data_reader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/assets/paths.h"
#include "engine/core/color_text.h"
#include "engine/log/log.h"
#include "framework/core/json_file.h"

namespace Games {
namespace {

using Engine::Json::NumberRead;

// A number that fits a float, or the reason it does not.
const char* FloatProblem(NumberRead _read) {
    // Meant for a read that has already failed: whatever is not OutOfRange is worded as a wrong
    // type.
    return _read == NumberRead::OutOfRange ? "is out of range for a 32-bit float"
                                           : "should be a number";
}

// The shortest text that reads back as _value.
std::string Number(float _value) {
    char buffer[32];
    // to_chars writes no terminating zero, hence the string built from the two pointers. 0.1f
    // comes out as "0.1", where std::to_string would give "0.100000".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, _value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(_value);
}

}  // namespace

// _what continues a sentence whose subject is the field, so it starts with a verb: "should be a
// number" gives: "speed" should be a number; the default is kept.
void DataReader::Warn(const std::string& _field, const std::string& _what) const {
    Engine::Log::Warning(m_source + ": \"" + _field + "\" " + _what + "; the default is kept");
}

// A root that is not an object makes all fields look absent, without a warning. The pointer
// returned leads into the document itself.
const Engine::OrderedJson* DataReader::Find(const char* _key) const {
    if (!m_json.is_object())
        return nullptr;
    auto it = m_json.find(_key);
    return it == m_json.end() ? nullptr : &*it;
}

void DataReader::Read(const char* _key, float& _value) const {
    const Engine::OrderedJson* j = Find(_key);
    if (!j)
        return;
    float v = 0;
    if (NumberRead read = Engine::Json::ToFloat(*j, v); read != NumberRead::Ok)
        return Warn(_key, FloatProblem(read));
    _value = v;
}

void DataReader::Read(const char* _key, int32_t& _value) const {
    const Engine::OrderedJson* j = Find(_key);
    if (!j)
        return;
    int32_t v = 0;
    // Too large and not whole are told apart, so the author knows whether to change the size or
    // the kind of the value.
    switch (Engine::Json::ToInt32(*j, v)) {
        case NumberRead::Ok:
            _value = v;
            return;
        case NumberRead::OutOfRange:
            return Warn(_key, "is out of the 32-bit range");
        case NumberRead::WrongType:
            return Warn(_key, "should be a whole number");
    }
}

void DataReader::Read(const char* _key, float& _value, float _min, float _max) const {
    // Starting from the default lets a missing or mistyped member pass the range check unchanged,
    // after at most the inner Read's own warning. This needs a default that lies within the range;
    // otherwise a missing member would be reported as out of range.
    float v = _value;
    Read(_key, v);
    if (v >= _min && v <= _max) {
        _value = v;
        return;
    }
    Warn(_key, "is " + Number(v) + ", outside " + Number(_min) + " to " + Number(_max));
}

void DataReader::Read(const char* _key, int32_t& _value, int32_t _min, int32_t _max) const {
    int32_t v = _value;
    Read(_key, v);
    // Both ends are allowed. With a default of 5 and a range of 0 to 10, an authored 10 is taken,
    // while 12 is logged as "is 12, outside 0 to 10" and 5 stays.
    if (v >= _min && v <= _max) {
        _value = v;
        return;
    }
    Warn(_key, "is " + std::to_string(v) + ", outside " + std::to_string(_min) + " to " +
                   std::to_string(_max));
}

void DataReader::Read(const char* _key, bool& _value) const {
    const Engine::OrderedJson* j = Find(_key);
    if (!j)
        return;
    // No conversion is tried: 0, 1 and the text "true" are refused.
    if (!j->is_boolean())
        return Warn(_key, "should be true or false");
    _value = j->get<bool>();
}

void DataReader::Read(const char* _key, std::string& _value) const {
    const Engine::OrderedJson* j = Find(_key);
    // A null counts as left out here and draws no warning, unlike in the flag and list readers.
    if (!j || j->is_null())
        return;
    if (!j->is_string())
        return Warn(_key, "should be a text");
    _value = j->get<std::string>();
}

void DataReader::ReadPath(const char* _key, std::string& _value) const {
    std::string path = _value;
    Read(_key, path);
    std::string why;
    // An authored empty text is accepted and clears the path. A path equal to the default is not
    // resolved, which also covers a missing member, so a default is never reported. Anything else
    // must resolve, and why then completes the warning.
    if (path.empty() || path == _value || Engine::Paths::ResolveData(path, nullptr, &why)) {
        _value = std::move(path);
        return;
    }
    Warn(_key, "names \"" + path + "\", which " + why);
}

void DataReader::Read(const char* _key, std::vector<std::string>& _value) const {
    const Engine::OrderedJson* j = Find(_key);
    if (!j)
        return;
    if (!j->is_array())
        return Warn(_key, "should be a list of texts");
    // One wrong entry refuses the whole list: ["a", 3] keeps the default rather than yielding
    // ["a"]. An empty list is valid and replaces the default.
    std::vector<std::string> out;
    for (const auto& e : *j) {
        if (!e.is_string())
            return Warn(_key, "should hold only texts");
        out.push_back(e.get<std::string>());
    }
    _value = std::move(out);
}

void DataReader::Read(const char* _key, Vesk::Range& _value) const {
    const Engine::OrderedJson* j = Find(_key);
    if (!j)
        return;
    if (!j->is_object())
        return Warn(_key, "should be {\"min\": …, \"max\": …}");
    // Starts from the default so that one end can be authored alone: {"max": 5} over 1 to 3 gives
    // 1 to 5. If either end is unreadable, both keep their defaults.
    Vesk::Range r = _value;
    for (auto [name, slot] : {std::pair{"min", &r.min}, std::pair{"max", &r.max}}) {
        auto it = j->find(name);
        if (it == j->end())
            continue;
        if (NumberRead read = Engine::Json::ToFloat(*it, *slot); read != NumberRead::Ok)
            return Warn(std::string(_key) + "." + name, FloatProblem(read));
    }
    _value = r;
}

void DataReader::Read(const char* _key, Engine::Curve& _value) const {
    const Engine::OrderedJson* j = Find(_key);
    if (!j)
        return;
    if (!j->is_array())
        return Warn(_key, "should be a list of keys");
    // Authored keys replace the default curve entirely; nothing is merged with it. A member left
    // out of a key keeps the value a new CurveKey has.
    Engine::Curve curve;
    for (size_t i = 0; i < j->size(); ++i) {
        const auto& k = (*j)[i];
        // The index puts the faulty key in the warning, as in "ease[2].time" for the third key of
        // "ease".
        std::string field = std::string(_key) + "[" + std::to_string(i) + "]";
        if (!k.is_object())
            return Warn(field, "should be {\"time\", \"value\", …}");
        Engine::CurveKey key;
        for (auto [name, slot] :
             {std::pair{"time", &key.time}, std::pair{"value", &key.value},
              std::pair{"inTangent", &key.inTangent}, std::pair{"outTangent", &key.outTangent}}) {
            auto it = k.find(name);
            if (it == k.end())
                continue;
            // An infinite tangent is a step; authored as the text "Infinity".
            if (it->is_string() && it->get<std::string>() == "Infinity") {
                *slot = std::numeric_limits<float>::infinity();
            } else if (NumberRead read = Engine::Json::ToFloat(*it, *slot);
                       read != NumberRead::Ok) {
                return Warn(field + "." + name, FloatProblem(read));
            }
        }
        curve.keys.push_back(key);
    }
    // Keys may be authored in any order, so they are sorted once all are in.
    curve.SortKeys();
    _value = std::move(curve);
}

// Reports failure through its result alone and leaves _color untouched then; the caller knows the
// field and words the warning.
bool DataReader::ParseColor(const Engine::OrderedJson& _json, Engine::Color& _color) {
    if (_json.is_string()) {
        std::string s = _json.get<std::string>();
        // Data files may leave the '#' out.
        if (s.empty() || s[0] != '#')
            s.insert(0, 1, '#');
        std::optional<Engine::Color> color = Engine::ParseHexColor(s);
        if (!color)
            return false;
        _color = *color;
        return true;
    }
    if (_json.is_array() && (_json.size() == 3 || _json.size() == 4)) {
        // Alpha starts at 1 for the three-number form: [1, 0, 0] becomes {1, 0, 0, 1}.
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < _json.size(); ++i) {
            if (Engine::Json::ToFloat(_json[i], c[i]) != NumberRead::Ok)
                return false;
        }
        _color = {c[0], c[1], c[2], c[3]};
        return true;
    }
    return false;
}

bool DataReader::ParseGradient(const Engine::OrderedJson& _json, Engine::ColorGradient& _gradient,
                               const std::string& _field) const {
    if (!_json.is_object()) {
        Warn(_field, "should be {\"colorKeys\": […], \"alphaKeys\": […]}");
        return false;
    }
    // Built apart from _gradient, which changes only when all parts have been read. A part left
    // out stays as a new ColorGradient has it.
    Engine::ColorGradient g;
    if (auto it = _json.find("colorKeys"); it != _json.end()) {
        if (!it->is_array()) {
            Warn(_field + ".colorKeys", "should be a list");
            return false;
        }
        for (const auto& k : *it) {
            Engine::GradientColorKey key;
            // These lookups come before the is_object test below, so they rely on find giving
            // end() for an entry that is not an object.
            auto color = k.find("color");
            auto time = k.find("time");
            // The colour is required but the time is not: without one the key keeps its initial
            // time. One bad key refuses the gradient.
            if (!k.is_object() || color == k.end() || !ParseColor(*color, key.color) ||
                (time != k.end() && Engine::Json::ToFloat(*time, key.time) != NumberRead::Ok)) {
                Warn(_field + ".colorKeys",
                     "holds a key that is not {\"color\": \"#rrggbb\", "
                     "\"time\": 0..1}");
                return false;
            }
            g.colorKeys.push_back(key);
        }
    }
    if (auto it = _json.find("alphaKeys"); it != _json.end()) {
        if (!it->is_array()) {
            Warn(_field + ".alphaKeys", "should be a list");
            return false;
        }
        for (const auto& k : *it) {
            Engine::GradientAlphaKey key;
            auto alpha = k.find("alpha");
            auto time = k.find("time");
            if (!k.is_object() || alpha == k.end() ||
                Engine::Json::ToFloat(*alpha, key.alpha) != NumberRead::Ok ||
                (time != k.end() && Engine::Json::ToFloat(*time, key.time) != NumberRead::Ok)) {
                Warn(_field + ".alphaKeys", "holds a key that is not {\"alpha\", \"time\"}");
                return false;
            }
            g.alphaKeys.push_back(key);
        }
    }
    if (auto it = _json.find("mode"); it != _json.end()) {
        // "Blend" assigns nothing, so it amounts to leaving the mode out and relies on the mode a
        // new ColorGradient starts with. The comparison is exact, so "fixed" is refused.
        if (*it == "Fixed") {
            g.mode = Engine::GradientMode::Fixed;
        } else if (*it != "Blend") {
            Warn(_field + ".mode", "should be \"Blend\" or \"Fixed\"");
            return false;
        }
    }
    _gradient = std::move(g);
    return true;
}

void DataReader::Read(const char* _key, std::vector<Engine::ColorGradient>& _value) const {
    const Engine::OrderedJson* j = Find(_key);
    if (!j)
        return;
    if (!j->is_array())
        return Warn(_key, "should be a list of gradients");
    std::vector<Engine::ColorGradient> out;
    for (size_t i = 0; i < j->size(); ++i) {
        Engine::ColorGradient g;
        // ParseGradient has already logged the reason, so a second warning would only repeat it.
        // The gradients read so far are dropped with the list.
        if (!ParseGradient((*j)[i], g, std::string(_key) + "[" + std::to_string(i) + "]"))
            return;
        out.push_back(std::move(g));
    }
    _value = std::move(out);
}

std::optional<Engine::OrderedJson> ReadScreenValues(const std::string& _path, const char* _screen) {
    Vesk::DataObjectFailure failure;
    auto json = Vesk::ReadDataObject(_path, &failure);
    if (!json) {
        using Kind = Vesk::DataObjectFailure::Kind;
        // The text follows the path directly, so each variant brings its leading space: a missing
        // file reads "The wallet's values <path> are missing: its defaults are used" for a _screen
        // of "wallet".
        const std::string what = failure.kind == Kind::Refused   ? " " + failure.why
                                 : failure.kind == Kind::Missing ? " are missing"
                                                                 : " are not a JSON object";
        Engine::Log::Warning(std::string("The ") + _screen + "'s values " + _path + what +
                             ": its defaults are used");
    }
    return json;
}

}  // namespace Games
