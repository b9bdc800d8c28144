/*
 * Supplies the outcome screens' texts, times, colours and particle values from a JSON data file
 * laid over built-in defaults. Get reads the file on first use and caches the result until a
 * reset. Parse starts from Defaults and lets Read overwrite it section by section, so a section
 * that is absent or of the wrong kind keeps its defaults. A file that can't be read or parsed
 * costs a warning and yields the defaults, so callers get a complete set of values either way.
 */
#include "screens/outcome_data.h"

#include <optional>
#include <utility>

#include "engine/assets/files.h"
#include "engine/assets/json.h"
#include "engine/assets/paths.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "game/data_reader.h"

namespace Menus {
namespace {

using Games::DataReader;

// An empty optional means not loaded yet, which differs from loaded with the defaults.
struct Cache {
    std::optional<OutcomeData> data;
};

Cache& S() {
    static Cache cache;
    // The initialiser runs once, at the first call, and registers the reset. The reset's own call
    // to S() happens later, when both statics exist. It destroys the cached value, so a reference
    // from Get must not be kept across a reset.
    static bool registered = [] {
        Engine::RegisterReset("Menus::OutcomeData", [] { S() = Cache{}; });
        return true;
    }();
    (void)registered;
    return cache;
}

// A member that is an object, or none (a member of another kind is logged).
const Engine::OrderedJson* Section(const DataReader& _reader, const char* _key) {
    // Callers treat a missing section and one of the wrong kind alike: null, and the defaults
    // stay.
    const Engine::OrderedJson* found = _reader.Find(_key);
    if (found && !found->is_object()) {
        _reader.Warn(_key, "should be an object");
        return nullptr;
    }
    return found;
}

void ReadParticles(const DataReader& _parent, const char* _key, const std::string& _source,
                   OutcomeParticles& _out) {
    const Engine::OrderedJson* json = Section(_parent, _key);
    if (!json)
        return;
    // The source grows with each level, as in "... fail tears", so a warning tells which section
    // it is about.
    DataReader r(*json, _source + " " + _key);
    r.Read("rate", _out.rate);
    // Read into a local that starts from the present value, so nothing changes if Read leaves it
    // alone. A negative count such as -5 becomes 0 before it is stored.
    int32_t burst = _out.burst;
    r.Read("burst", burst);
    _out.burst = burst < 0 ? 0 : burst;
    r.Read("lifetime", _out.lifetime);
    r.Read("speedMin", _out.speedMin);
    r.Read("speedMax", _out.speedMax);
    r.Read("size", _out.size);
    r.Read("gravity", _out.gravity);
    // Stays last in the function: a bad list returns at once, and a key read after it would be
    // skipped.
    if (const Engine::OrderedJson* colors = r.Find("colors")) {
        if (!colors->is_array())
            return r.Warn("colors", "should be a list of colours");
        // Collected aside and moved over only when every entry has parsed. One bad colour among
        // three keeps the former list whole instead of leaving a part of the new one, while an
        // empty array does replace it with an empty list.
        std::vector<Engine::Color> read;
        for (const auto& c : *colors) {
            Engine::Color color;
            if (!DataReader::ParseColor(c, color))
                return r.Warn("colors", "holds something that is not a colour");
            read.push_back(color);
        }
        _out.colors = std::move(read);
    }
}

// The sections are independent of each other: trouble in one does not stop the next from being
// read.
void Read(const DataReader& _root, const std::string& _source, OutcomeData& _data) {
    if (const auto* json = Section(_root, "fail")) {
        DataReader r(*json, _source + " fail");
        r.Read("failTexts", _data.fail.failTexts);
        r.Read("loadTime", _data.fail.loadTime);
        r.Read("popTime", _data.fail.popTime);
        r.Read("unloadTime", _data.fail.unloadTime);
        // Takes the reader of the section, not the root, because the particles are an object
        // nested in it.
        ReadParticles(r, "tears", _source + " fail", _data.fail.tears);
    }
    if (const auto* json = Section(_root, "continue")) {
        DataReader r(*json, _source + " continue");
        r.Read("autoNoTimer", _data.continueScreen.autoNoTimer);
        r.Read("loadTime", _data.continueScreen.loadTime);
        r.Read("unloadTime", _data.continueScreen.unloadTime);
        r.Read("noThanksDelay", _data.continueScreen.noThanksDelay);
        if (const auto* gradient = r.Find("timerGradient"))
            r.ParseGradient(*gradient, _data.continueScreen.timerGradient, "timerGradient");
    }
    if (const auto* json = Section(_root, "perfect")) {
        DataReader r(*json, _source + " perfect");
        r.Read("loadTime", _data.perfect.loadTime);
        r.Read("popTime", _data.perfect.popTime);
        r.Read("unloadTime", _data.perfect.unloadTime);
        r.Read("starStagger", _data.perfect.starStagger);
    }
    if (const auto* json = Section(_root, "magicMenu")) {
        DataReader r(*json, _source + " magicMenu");
        r.Read("loadTime", _data.magicMenu.loadTime);
        r.Read("popTime", _data.magicMenu.popTime);
        r.Read("unloadTime", _data.magicMenu.unloadTime);
        r.Read("starStagger", _data.magicMenu.starStagger);
    }
    if (const auto* json = Section(_root, "freeTool")) {
        DataReader r(*json, _source + " freeTool");
        r.Read("loadTime", _data.freeTool.loadTime);
        r.Read("unloadTime", _data.freeTool.unloadTime);
        r.Read("noThanksDelay", _data.freeTool.noThanksDelay);
        r.Read("toolFadeTime", _data.freeTool.toolFadeTime);
        r.Read("toolScaleTime", _data.freeTool.toolScaleTime);
        r.Read("toolScaleFrom", _data.freeTool.toolScaleFrom);
        r.Read("raysTurnTime", _data.freeTool.raysTurnTime);
        ReadParticles(r, "sparkles", _source + " freeTool", _data.freeTool.sparkles);
    }
}

// The starting point for Parse and the fallback for Get, so the timer's gradient is set even when
// no file supplies one.
OutcomeData Defaults() {
    OutcomeData data;
    data.continueScreen.timerGradient = Engine::ColorGradient::Between(
        Engine::Color::FromHex(0xE5484D), Engine::Color::FromHex(0x4CC26B));
    return data;
}

}  // namespace

// Has no failure result: unreadable text gives the defaults and a warning.
OutcomeData OutcomeData::Parse(const std::string& _text, const std::string& _source) {
    OutcomeData data = Defaults();
    std::string error;
    std::optional<Engine::OrderedJson> json = Engine::Json::Parse(_text, _source, &error);
    if (!json) {
        Engine::Log::Warning("The outcome screens' values are unreadable (" + error +
                             "): the defaults are used");
        return data;
    }
    // Text can be valid JSON and still be no object, for example a bare list, and then has no
    // sections to look up.
    if (!json->is_object()) {
        Engine::Log::Warning(_source + " is not a JSON object: the defaults are used");
        return data;
    }
    Read(DataReader(*json, _source), _source, data);
    return data;
}

const OutcomeData& OutcomeData::Get() {
    Cache& cache = S();
    // The fallback is cached like a good result, so a file that can't be read is tried and warned
    // about once, not at every call, until a reset empties the cache.
    if (!cache.data) {
        std::string text, error;
        if (Engine::Files::Read(Engine::Paths::Data(kPath), text, Engine::Files::kDefaultMaxBytes,
                                &error) == Engine::ReadResult::Ok) {
            cache.data = Parse(text, kPath);
        } else {
            Engine::Log::Warning(std::string(kPath) + " could not be read (" + error +
                                 "): the outcome screens use their defaults");
            cache.data = Defaults();
        }
    }
    return *cache.data;
}

}  // namespace Menus
