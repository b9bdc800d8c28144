/*
 * Turns the customer JSON files of the data folder into the structs the game builds customers
 * from. Each public loader reads its file with ReadDataObject and wraps the document in a Reader,
 * which finds fields, converts them and logs problems with file and field. LoadCharacter is the
 * top of the chain: it pulls in mood sets, eye sets, hair patterns and hats through their own
 * loaders, then layout and props, and hands the filled data to MakeCharacterTemplate. Fields that
 * are absent or unusable mostly leave the struct's default, so one bad entry costs that entry and
 * not the whole customer.
 */
#include "characters/character_asset.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>

#include "engine/assets/files.h"
#include "engine/assets/paths.h"
#include "engine/log/log.h"
#include "engine/render/texture_cache.h"
#include "framework/core/json_file.h"
#include "game/data_reader.h"

namespace Games::CharacterAssets {
namespace {

using Json = Engine::OrderedJson;

// Sprite densities the game can draw: below one pixel per unit a pattern image is a grid of
// thousands of units; the upper bound only keeps the float arithmetic sane.
constexpr float kMinPixelsPerUnit = 1.0f;
// The warning in Reader::Sprite spells these two bounds out as "1 to 10000", so the text has to
// change with the constants.
constexpr float kMaxPixelsPerUnit = 10000.0f;
// Durations in seconds: a blink of no length, or one every instant, is no blink.
constexpr float kMinDuration = 0.001f;
// One hour; the flight of a hat and both blink times are read against this pair of bounds.
constexpr float kMaxDuration = 3600.0f;

// One file being read: warnings name it and the field.
class Reader {
  public:
    Reader(const Json& _json, std::string _source) : m_json(_json), m_source(std::move(_source)) {}

    // Lets code that builds a Reader by hand for a list element extend the same trail of names
    // that Child would.
    const std::string& Source() const { return m_source; }
    DataReader Fields() const { return DataReader(m_json, m_source); }
    // A key whose value is null still counts as found; only a missing key, or a document that is
    // not an object, gives nullptr. The pointer leads into the document itself, so it is good only
    // while that document lives.
    const Json* Find(const char* _key) const {
        if (!m_json.is_object())
            return nullptr;
        auto it = m_json.find(_key);
        return it == m_json.end() ? nullptr : &*it;
    }
    // The text of _what continues a sentence that starts with the quoted field, so it begins with
    // a verb, as in "is missing".
    void Warn(const std::string& _field, const std::string& _what) const {
        Engine::Log::Warning(m_source + ": \"" + _field + "\" " + _what);
    }
    // A path this file names, refused with its field when it leaves the data folder.
    bool InData(const std::string& _path, const std::string& _field) const {
        // ResolveData fills this with a reason that reads on after "which" in the warning.
        std::string why;
        if (Engine::Paths::ResolveData(_path, nullptr, &why))
            return true;
        Warn(_field, "names \"" + _path + "\", which " + why + ": it is not read");
        return false;
    }

    // Takes either form of a sprite and gives nullptr, after a warning, when it cannot be used.
    // _readable is handed on to the texture cache; it is set for faces and for hair pattern
    // images.
    SpritePtr Sprite(const Json& _j, const std::string& _field, bool _readable = false) const {
        std::string path;
        float pixelsPerUnit = 100.0f;
        Engine::Vector2 pivot{0.5f, 0.5f};
        if (_j.is_string()) {
            path = _j.get<std::string>();
        } else if (_j.is_object() && _j.contains("path") && _j["path"].is_string()) {
            path = _j["path"].get<std::string>();
            // Read into a separate variable so that a refused number leaves the default alone: 0.5
            // is below the minimum, so it is warned about and the sprite keeps 100.
            float ppu = 0.0f;
            if (_j.contains("pixelsPerUnit")) {
                if (Engine::Json::ToFloat(_j["pixelsPerUnit"], ppu) ==
                        Engine::Json::NumberRead::Ok &&
                    ppu >= kMinPixelsPerUnit && ppu <= kMaxPixelsPerUnit)
                    pixelsPerUnit = ppu;
                else
                    Warn(_field + ".pixelsPerUnit",
                         "should be a number from 1 to 10000; 100 is used");
            }
            if (_j.contains("pivot") && !Vector(_j["pivot"], pivot)) {
                Warn(_field + ".pivot", "should be [x, y]; the centre is used");
                pivot = {0.5f, 0.5f};
            }
        } else {
            Warn(_field, "should be a sprite path or {\"path\", \"pivot\", \"pixelsPerUnit\"}");
            return nullptr;
        }
        // The folder check comes before the existence check, so a path that leaves the data folder
        // is never looked up on disk.
        if (!InData(path, _field))
            return nullptr;
        // Since the image is decoded later, a missing file has to be noticed here for the warning
        // to name the field that asked for it.
        if (!Engine::Files::Exists(Engine::Paths::Data(path))) {
            Warn(_field, "names " + path + ", which is not in the data folder");
            return nullptr;
        }
        // Decoded only once a customer shows it, or ahead when one has picked it.
        auto sprite =
            Engine::Render::Textures::LoadSpriteLater(path, pixelsPerUnit, pivot, _readable);
        if (!sprite)
            Warn(_field, "names " + path + ", which could not be read as an image");
        return sprite;
    }

    // An absent key gives nullptr without a warning, because some sprites are optional; callers
    // that need one test the result and warn themselves.
    SpritePtr Sprite(const char* _key, bool _readable = false) const {
        const Json* j = Find(_key);
        if (!j)
            return nullptr;
        return Sprite(*j, _key, _readable);
    }

    // Entries that fail are dropped, so positions in the result can differ from those in the file:
    // of three entries with a bad second one, the third ends up at index 1. Warnings use the index
    // in the file.
    std::vector<SpritePtr> Sprites(const char* _key, bool _readable = false) const {
        std::vector<SpritePtr> out;
        const Json* j = Find(_key);
        if (!j)
            return out;
        if (!j->is_array()) {
            Warn(_key, "should be a list of sprites");
            return out;
        }
        for (size_t i = 0; i < j->size(); ++i) {
            if (SpritePtr s =
                    Sprite((*j)[i], std::string(_key) + "[" + std::to_string(i) + "]", _readable))
                out.push_back(std::move(s));
        }
        return out;
    }

    // A list of paths to other assets, each loaded by _load; the ones that fail are left out.
    template <class T>
    std::vector<T> Assets(const char* _key,
                          const std::function<T(const std::string&)>& _load) const {
        std::vector<T> out;
        const Json* j = Find(_key);
        if (!j)
            return out;
        if (!j->is_array()) {
            Warn(_key, "should be a list of asset paths");
            return out;
        }
        for (size_t i = 0; i < j->size(); ++i) {
            const Json& item = (*j)[i];
            if (!item.is_string()) {
                Warn(std::string(_key) + "[" + std::to_string(i) + "]", "should be an asset path");
                continue;
            }
            // Checked before the loader runs, so the warning names the list entry here and the
            // loader is not called for a path outside the data folder.
            if (!InData(item.get<std::string>(), std::string(_key) + "[" + std::to_string(i) + "]"))
                continue;
            if (T loaded = _load(item.get<std::string>()))
                out.push_back(std::move(loaded));
        }
        return out;
    }

    // Components that are numbers within the float range, or nothing is changed.
    static bool Floats(const Json& _j, float* _out, size_t _count) {
        // Numbers ahead of a bad one have already been written by then, which is why both Vector
        // functions pass a scratch array and copy it out only on success.
        for (size_t i = 0; i < _count; ++i) {
            if (Engine::Json::ToFloat(_j[i], _out[i]) != Engine::Json::NumberRead::Ok)
                return false;
        }
        return true;
    }
    // Static so that list elements can be parsed without a Reader of their own. It logs nothing;
    // the caller words the warning.
    static bool Vector(const Json& _j, Engine::Vector2& _out) {
        float c[2] = {0.0f, 0.0f};
        if (!_j.is_array() || _j.size() != 2 || !Floats(_j, c, 2))
            return false;
        _out = {c[0], c[1]};
        return true;
    }
    // Two numbers are enough, and the missing z becomes 0 rather than keeping the old one: [1, 2]
    // gives (1, 2, 0).
    static bool Vector(const Json& _j, Engine::Vector3& _out) {
        float c[3] = {0.0f, 0.0f, 0.0f};
        if (!_j.is_array() || _j.size() < 2 || _j.size() > 3 || !Floats(_j, c, _j.size()))
            return false;
        _out = {c[0], c[1], c[2]};
        return true;
    }
    // Serves Vector2 and Vector3 alike. The plain overloads below win for their exact types; any
    // other type lands here and fails to compile, since Vector has no overload for it.
    template <class V>
    void Read(const char* _key, V& _value) const {
        const Json* j = Find(_key);
        if (j && !Vector(*j, _value))
            Warn(_key, "should be a list of numbers [x, y]; the default is kept");
    }
    void Read(const char* _key, float& _value) const { Fields().Read(_key, _value); }
    void Read(const char* _key, float& _value, float _min, float _max) const {
        Fields().Read(_key, _value, _min, _max);
    }
    void Read(const char* _key, int32_t& _value) const { Fields().Read(_key, _value); }
    void Read(const char* _key, bool& _value) const { Fields().Read(_key, _value); }
    void Read(const char* _key, std::string& _value) const { Fields().Read(_key, _value); }
    // A list is parsed here as [min, max]; any other value, or no value, goes to DataReader. The
    // order of the two numbers is not checked, so [5, 1] comes through as min 5 and max 1. The
    // bounded overload below does check it.
    void Read(const char* _key, Vesk::Range& _value) const {
        const Json* j = Find(_key);
        Engine::Vector2 v;
        if (j && j->is_array()) {
            if (Vector(*j, v))
                _value = {v.x, v.y};
            else
                Warn(_key, "should be [min, max]; the default is kept");
        } else {
            Fields().Read(_key, _value);
        }
    }
    // A [min, max] of numbers within [_lowest, _highest], min first; else the default stays.
    void Read(const char* _key, Vesk::Range& _value, float _lowest, float _highest) const {
        // Works on a copy, so a range that parses but fails the bounds never reaches the caller.
        // With bounds 0 to 10, [4, 2] parses, fails the test that min is at most max, and the
        // default stays.
        Vesk::Range read = _value;
        Read(_key, read);
        if (read.min >= _lowest && read.max <= _highest && read.min <= read.max) {
            _value = read;
            return;
        }
        Warn(_key, "is [" + Engine::Json::Dump(read.min) + ", " + Engine::Json::Dump(read.max) +
                       "], not a range from " + Engine::Json::Dump(_lowest) + " to " +
                       Engine::Json::Dump(_highest) + " with its least first; the default is kept");
    }
    void Read(const char* _key, Engine::Color& _value) const {
        const Json* j = Find(_key);
        if (j && !DataReader::ParseColor(*j, _value))
            Warn(_key, "should be a colour \"#rrggbb\"; the default is kept");
    }

    // Descends into a nested object. When the key is absent or holds something else, the result
    // reads an empty object, so each field keeps its default; callers that care about the
    // difference test Find first.
    Reader Child(const char* _key) const {
        const Json* j = Find(_key);
        // Static because the Reader keeps a reference to it after this call has returned.
        static const Json empty = Json::object();
        return Reader(j && j->is_object() ? *j : empty, m_source + ": " + _key);
    }

  private:
    // A reference, not a copy: the document must outlive this Reader and the Readers made by
    // Child. The loaders keep it in a local variable for as long as they read.
    const Json& m_json;
    // Grows with the depth of nesting, so a warning about a coin hand reads
    // "characters/ordinary.json: props: armCoin: ...".
    std::string m_source;
};

// Set has to be Default or a type derived from it, as Eye is, because the table holds pointers to
// members of Default. A mood without a sprite is only warned about; its pointer stays null.
template <class Set>
void ReadMoods(const Reader& _r, Set& _set) {
    const std::pair<const char*, SpritePtr Default::*> moods[] = {
        {"sad3", &Default::sad3},     {"sad2", &Default::sad2},     {"sad1", &Default::sad1},
        {"normal", &Default::normal}, {"happy1", &Default::happy1}, {"happy2", &Default::happy2},
        {"happy3", &Default::happy3}};
    for (const auto& [key, member] : moods) {
        _set.*member = _r.Sprite(key);
        if (!(_set.*member))
            _r.Warn(key, "is missing: the mood shows no sprite");
    }
}

// Part placement: {"position": [x, y(, z)], "rotation", "scale": [x, y], "order"}.
void ReadPart(const Reader& _layout, const char* _key, CharacterPart& _part) {
    // Without this test an absent part would still be read, field by field, from an empty object.
    if (!_layout.Find(_key))
        return;
    Reader part = _layout.Child(_key);
    part.Read("position", _part.position);
    part.Read("rotation", _part.rotation);
    part.Read("scale", _part.scale);
    // Read has an overload for int32_t and binds by reference, so the value goes through a local
    // of that type. Starting from the current order means an absent key writes the same number
    // back.
    int32_t order = _part.sortingOrder;
    part.Read("order", order);
    _part.sortingOrder = order;
}

// Matches each JSON key to the member it fills, so a new part needs one more row here. Parts the
// file does not name keep the placement that CharacterLayout gives them.
void ReadLayout(const Reader& _r, CharacterLayout& _layout) {
    const std::pair<const char*, CharacterPart CharacterLayout::*> parts[] = {
        {"torso", &CharacterLayout::torso},
        {"cloth", &CharacterLayout::cloth},
        {"arm", &CharacterLayout::arm},
        {"hand", &CharacterLayout::hand},
        {"handFront", &CharacterLayout::handFront},
        {"crane", &CharacterLayout::crane},
        {"face", &CharacterLayout::face},
        {"eyeLeft", &CharacterLayout::eyeLeft},
        {"eyeLeftRetina", &CharacterLayout::eyeLeftRetina},
        {"eyeLeftClosed", &CharacterLayout::eyeLeftClosed},
        {"eyebrowLeft", &CharacterLayout::eyebrowLeft},
        {"eyeRight", &CharacterLayout::eyeRight},
        {"eyeRightRetina", &CharacterLayout::eyeRightRetina},
        {"eyeRightClosed", &CharacterLayout::eyeRightClosed},
        {"eyebrowRight", &CharacterLayout::eyebrowRight},
        {"nose", &CharacterLayout::nose},
        {"mouth", &CharacterLayout::mouth},
        {"tears", &CharacterLayout::tears},
    };
    for (const auto& [key, member] : parts)
        ReadPart(_r, key, _layout.*member);
    _r.Read("hairRoot", _layout.hairRoot);
    _r.Read("beardRoot", _layout.beardRoot);
}

// Each prop is touched only if its key is present. The presence of "tutoArm" is enough to switch
// that arm on, while "armCoin" has its own "enabled" field.
void ReadProps(const Reader& _r, CharacterProps& _props) {
    if (_r.Find("armCoin")) {
        Reader arm = _r.Child("armCoin");
        ArmCoinData& a = _props.armCoin;
        arm.Read("enabled", a.enabled);
        arm.Read("displayedPosition", a.displayedPosition);
        arm.Read("hiddenPosition", a.hiddenPosition);
        a.coin = arm.Sprite("coin");
        a.coinShine = arm.Sprite("coinShine");
        a.handFrontMask = arm.Sprite("handFrontMask");
        // A malformed position is dropped with a warning, so the list may come out shorter than
        // the one in the file. A "coinPositions" that is not a list counts as no positions.
        if (const Json* list = arm.Find("coinPositions"); list && list->is_array()) {
            for (size_t i = 0; i < list->size(); ++i) {
                Engine::Vector2 p;
                if (Reader::Vector((*list)[i], p))
                    a.coinPositions.push_back(p);
                else
                    arm.Warn("coinPositions[" + std::to_string(i) + "]", "should be [x, y]");
            }
        }
        arm.Read("coinOrder", a.coinSortingOrder);
        arm.Read("popColor", a.popColor);
        // Runs after the sprites and positions are read, so it also catches lists whose entries
        // were all refused. It only warns; the prop stays enabled.
        if (a.enabled && (!a.coin || a.coinPositions.empty()))
            arm.Warn("coin", "and \"coinPositions\" are needed: the hand holds no coins");
    }
    if (_r.Find("tutoArm")) {
        Reader arm = _r.Child("tutoArm");
        TutoArmData& t = _props.tutoArm;
        t.enabled = true;
        t.arm = arm.Sprite("arm");
        t.pointer = arm.Sprite("pointer");
        arm.Read("shownPosition", t.shownPosition);
        arm.Read("hiddenPosition", t.hiddenPosition);
        arm.Read("rotation", t.rotation);
        arm.Read("order", t.sortingOrder);
    }
    if (const Json* decor = _r.Find("decor")) {
        if (!decor->is_array()) {
            _r.Warn("decor", "should be a list of {\"name\", \"sprite\", \"position\", \"order\"}");
        } else {
            for (size_t i = 0; i < decor->size(); ++i) {
                // The element has no key for Child to look up, so the Reader is made directly and
                // its index goes into the name.
                Reader item((*decor)[i], _r.Source() + ": decor[" + std::to_string(i) + "]");
                DecorPart part;
                item.Read("name", part.name);
                part.sprite = item.Sprite("sprite");
                item.Read("position", part.position);
                item.Read("order", part.sortingOrder);
                // A decor entry is nothing without its image, so it is skipped; Sprite has already
                // warned unless the key was simply absent.
                if (part.sprite)
                    _props.decor.push_back(std::move(part));
            }
        }
    }
    if (_r.Find("eyes")) {
        Reader eyes = _r.Child("eyes");
        eyes.Read("displacementFactor", _props.eyes.displacementFactor);
        eyes.Read("displacementMax", _props.eyes.displacementMax);
        eyes.Read("smoothTime", _props.eyes.eyePositionSmoothTime);
    }
}

// A hair pattern's tutorial program, read from its sidecar:
//   "tutoManager": { "steps": [ step, … ] }, the steps played in order and looped. A step is
//   { "tutoStepType": "Wait" | "Show" | "Hide" | "MoveOnCurve" | "SetAt" (or 0 … 4), … } with
//   Wait: "waitDuration"; Show: "showDuration"; Hide: "hideDuration" (seconds, default 1);
//   MoveOnCurve: "moveOnCurveDuration" (1), "moveOnCurveDirectionSmoothTime" (0.1) and
//     "curve": { "points": [[x, y], …] (two or more), "curvature" (0: straight segments) };
//   SetAt: "setAtTarget": { "position": [x, y], "rotation" (degrees, the finger's tilt) }.
// Points are in the pattern node's space (world units, the pattern's centre at 0, 0), so the
// finger follows the head wherever it goes.
std::optional<TutoProgramData> ReadTutoProgram(const Reader& _pattern) {
    const Json* program = _pattern.Find("tutoManager");
    if (!program)
        return std::nullopt;
    TutoProgramData data;
    Reader r = _pattern.Child("tutoManager");
    const Json* steps = r.Find("steps");
    if (!program->is_object() || !steps || !steps->is_array()) {
        _pattern.Warn("tutoManager",
                      "should be {\"steps\": [ … ]}: the finger has nothing to play");
        return data;
    }
    // The position in this list is the number a step may use instead of the name, and it is cast
    // straight to TutoStepTypes, so the order must match that enum: "MoveOnCurve" is found at
    // index 3, the same as writing 3. A new type also needs the loop bound and the range check
    // below raised.
    static const char* const kTypes[] = {"Wait", "Show", "Hide", "MoveOnCurve", "SetAt"};
    for (size_t i = 0; i < steps->size(); ++i) {
        const std::string where = "tutoManager: steps[" + std::to_string(i) + "]";
        Reader step((*steps)[i], _pattern.Source() + ": " + where);
        const Json* type = step.Find("tutoStepType");
        // Stays -1 for a missing type, an unknown name or a value that is neither text nor an
        // integer, so one range check covers them along with integers outside 0 to 4.
        int kind = -1;
        if (type && type->is_string()) {
            for (int k = 0; k < 5; ++k) {
                if (type->get<std::string>() == kTypes[k])
                    kind = k;
            }
        } else if (type && type->is_number_integer()) {
            kind = type->get<int>();
        }
        if (kind < 0 || kind > 4) {
            step.Warn("tutoStepType",
                      "should be Wait, Show, Hide, MoveOnCurve or SetAt: the step is left out");
            continue;
        }
        TutoStepData s;
        s.tutoStepType = static_cast<TutoStepTypes>(kind);
        // The times are read for every step whatever its type, so a stray one is harmless; the
        // curve and the target are read only for the type that uses them.
        step.Read("waitDuration", s.waitDuration);
        step.Read("showDuration", s.showDuration);
        step.Read("hideDuration", s.hideDuration);
        step.Read("moveOnCurveDuration", s.moveOnCurveDuration);
        step.Read("moveOnCurveDirectionSmoothTime", s.moveOnCurveDirectionSmoothTime);
        if (s.tutoStepType == TutoStepTypes::MoveOnCurve) {
            Reader curve = step.Child("curve");
            if (const Json* points = curve.Find("points"); points && points->is_array()) {
                for (size_t p = 0; p < points->size(); ++p) {
                    Engine::Vector2 point;
                    if (Reader::Vector((*points)[p], point))
                        s.curvePoints.push_back(point);
                    else
                        curve.Warn("points[" + std::to_string(p) + "]", "should be [x, y]");
                }
            }
            // The step is kept even so, and the steps around it keep their place in the sequence.
            if (s.curvePoints.size() < 2)
                step.Warn("curve",
                          "needs \"points\" with two or more [x, y]: the finger stays put");
            curve.Read("curvature", s.curveCurvature);
        } else if (s.tutoStepType == TutoStepTypes::SetAt) {
            if (!step.Find("setAtTarget"))
                step.Warn("setAtTarget", "is missing: the finger jumps to the pattern's centre");
            Reader target = step.Child("setAtTarget");
            target.Read("position", s.setAtPosition);
            target.Read("rotation", s.setAtRotation);
        }
        data.steps.push_back(std::move(s));
    }
    return data;
}

// A field that names another file holding an object, or holds the object itself.
std::optional<Json> Inline(const Reader& _r, const char* _key) {
    const Json* j = _r.Find(_key);
    if (!j)
        return std::nullopt;
    if (j->is_string()) {
        if (!_r.InData(j->get<std::string>(), _key))
            return std::nullopt;
        // Warnings about what is inside still carry the template's path and the key, because the
        // callers name the Reader that way for both forms.
        return Vesk::ReadDataObject(j->get<std::string>());
    }
    // Returned as a copy, so both forms give the caller a document of its own, which it must hold
    // while a Reader refers to it.
    if (j->is_object())
        return *j;
    _r.Warn(_key, "should be an object or the path of a file holding one");
    return std::nullopt;
}

}  // namespace

// Null only when the file gives no JSON object. A set with missing moods is still returned, so it
// still counts as a usable entry in the lists of LoadCharacter.
std::shared_ptr<const Default> LoadMoodSet(const std::string& _dataPath) {
    auto json = Vesk::ReadDataObject(_dataPath);
    if (!json)
        return nullptr;
    auto set = std::make_shared<Default>();
    ReadMoods(Reader(*json, _dataPath), *set);
    return set;
}

// Fills the same moods as LoadMoodSet plus the closed eye. A set without that sprite is returned
// all the same, after a warning.
std::shared_ptr<const Eye> LoadEyeSet(const std::string& _dataPath) {
    auto json = Vesk::ReadDataObject(_dataPath);
    if (!json)
        return nullptr;
    Reader r(*json, _dataPath);
    auto set = std::make_shared<Eye>();
    ReadMoods(r, *set);
    set->closed = r.Sprite("closed");
    if (!set->closed)
        r.Warn("closed", "is missing: blinks show no eye");
    return set;
}

// The image and the size of its grid decide whether there is a pattern at all, so they come first;
// whatever fails after that only costs its own field.
std::optional<HairPatternData> LoadHairPattern(const std::string& _dataPath) {
    auto json = Vesk::ReadDataObject(_dataPath);
    if (!json)
        return std::nullopt;
    Reader r(*json, _dataPath);
    HairPatternData data;
    data.name = std::filesystem::path(_dataPath).stem().string();
    const Json* image = r.Find("image");
    if (!image || !image->is_string()) {
        r.Warn("image", "should name the pattern's PNG image");
        return std::nullopt;
    }
    // Patterns default to 20 pixels per unit, not the 100 of other sprites.
    float pixelsPerUnit = 20.0f;
    r.Read("pixelsPerUnit", pixelsPerUnit, kMinPixelsPerUnit, kMaxPixelsPerUnit);
    // Built as a sprite object because a bare path would take the default density of 100; the
    // pivot is not given and so stays at the centre.
    Json sprite = {{"path", image->get<std::string>()}, {"pixelsPerUnit", pixelsPerUnit}};
    data.patternImage = r.Sprite(sprite, "image", true);
    if (!data.patternImage)
        return std::nullopt;
    // The grid grows with the square of the width in units: a sparse density hangs a head.
    const int64_t points = HairPattern::GridPoints(data.patternImage->Size().x);
    if (points > HairPattern::kMaxGridPoints) {
        // Units times density gives the pixels back, for the message only. Rounding matters since
        // the float product can fall just short of a whole number, and a plain cast would then
        // lose a pixel.
        const int widthPixels = static_cast<int>(
            std::lround(data.patternImage->Size().x * data.patternImage->PixelsPerUnit()));
        r.Warn("pixelsPerUnit", "of " + Engine::Json::Dump(pixelsPerUnit) + " lays the " +
                                    std::to_string(widthPixels) + "-pixel wide image out as " +
                                    std::to_string(points) + " strands, more than the " +
                                    std::to_string(HairPattern::kMaxGridPoints) +
                                    " a head may have: the pattern is left out");
        return std::nullopt;
    }
    // Optional: a pattern without it loads with no warning.
    data.wantedImage = r.Sprite("wanted");
    r.Read("position", data.position);
    // An anchor with bad fields is still added with its defaults, so the anchors keep the indices
    // they have in the file.
    if (const Json* anchors = r.Find("hatAnchors"); anchors && anchors->is_array()) {
        for (size_t i = 0; i < anchors->size(); ++i) {
            Reader a((*anchors)[i], _dataPath + ": hatAnchors[" + std::to_string(i) + "]");
            HatAnchor anchor;
            a.Read("position", anchor.position);
            a.Read("rotation", anchor.rotation);
            data.hatAnchors.push_back(anchor);
        }
    }
    data.tutoProgram = ReadTutoProgram(r);
    return data;
}

// The sprite is the one thing a hat cannot do without. Everything else falls back to the defaults
// of HatData, and the finished data is moved into the template at the end.
std::shared_ptr<const HatTemplate> LoadHat(const std::string& _dataPath) {
    auto json = Vesk::ReadDataObject(_dataPath);
    if (!json)
        return nullptr;
    Reader r(*json, _dataPath);
    HatData data;
    data.sprite = r.Sprite("sprite");
    if (!data.sprite) {
        r.Warn("sprite", "is needed: the hat is left out");
        return nullptr;
    }
    if (const Json* colliders = r.Find("colliders"); colliders && colliders->is_array()) {
        for (size_t i = 0; i < colliders->size(); ++i) {
            Reader c((*colliders)[i], _dataPath + ": colliders[" + std::to_string(i) + "]");
            // Starts from the defaults of HatCollider, so an entry with neither field still adds a
            // collider.
            HatCollider collider;
            c.Read("offset", collider.offset);
            c.Read("radius", collider.radius, 0.01f, 100.0f);
            data.colliders.push_back(collider);
        }
    }
    if (data.colliders.empty())
        r.Warn("colliders", "are missing: the tool can never knock this hat off");
    r.Read("flyDirection", data.defaultFlyDirection);
    r.Read("flyDistance", data.flyDistance);
    r.Read("flyRotation", data.flyRotation);
    r.Read("flyDuration", data.flyDuration, kMinDuration, kMaxDuration);
    r.Read("order", data.sortingOrder);
    r.Read("trailColor", data.trailColor);
    r.Read("trailWidth", data.trailWidth, 0.0f, 100.0f);
    return std::make_shared<HatTemplate>(Hat::MakeTemplate(_dataPath, std::move(data)));
}

// Gives nothing only when the file itself cannot be read as an object. Lists that come out empty
// are reported, but the template is still made.
std::optional<CharacterTemplate> LoadCharacter(const std::string& _dataPath) {
    auto json = Vesk::ReadDataObject(_dataPath);
    if (!json)
        return std::nullopt;
    Reader r(*json, _dataPath);
    CharacterData data;
    // The file name without its extension is the fallback, replaced by "name" if the file has one.
    // PathOf works from the file name, so a different "name" does not change where the template is
    // found.
    data.name = std::filesystem::path(_dataPath).stem().string();
    r.Read("name", data.name);

    data.torsos = r.Sprites("torsos");
    data.clothes = r.Sprites("clothes");
    data.cranes = r.Sprites("cranes");
    data.faces = r.Sprites("faces", true);  // the face outline is traced from its pixels
    data.noses = r.Sprites("noses");
    data.arms = r.Sprites("arms");
    data.hands = r.Sprites("hands");
    // Each entry is the path of another file. A set named by two entries is loaded twice and
    // appears twice in the list.
    data.eyes = r.Assets<std::shared_ptr<const Eye>>("eyes", LoadEyeSet);
    data.eyebrows = r.Assets<std::shared_ptr<const Default>>("eyebrows", LoadMoodSet);
    data.mouths = r.Assets<std::shared_ptr<const Default>>("mouths", LoadMoodSet);
    data.retina = r.Sprite("retina");
    // Sizes are taken after the failed entries were dropped, so a list of three unreadable paths
    // is reported just like an absent one.
    const std::pair<const char*, size_t> lists[] = {
        {"torsos", data.torsos.size()},     {"clothes", data.clothes.size()},
        {"cranes", data.cranes.size()},     {"faces", data.faces.size()},
        {"noses", data.noses.size()},       {"arms", data.arms.size()},
        {"hands", data.hands.size()},       {"eyes", data.eyes.size()},
        {"eyebrows", data.eyebrows.size()}, {"mouths", data.mouths.size()}};
    for (const auto& [key, size] : lists) {
        if (size == 0)
            r.Warn(key, "has no usable entry: the customer cannot be initialised");
    }

    // No pattern list: no hair root, so a customer that is done at the first cut.
    if (const Json* patterns = r.Find("hairPatterns")) {
        // Set by the presence of the key, not by its contents: an empty list, or one whose
        // patterns all fail, still gives a hair root.
        data.hasHairRoot = true;
        if (!patterns->is_array())
            r.Warn("hairPatterns", "should list pattern files");
        // The type is tested again here because size() of a JSON object would count its members.
        for (size_t i = 0; patterns->is_array() && i < patterns->size(); ++i) {
            const Json& path = (*patterns)[i];
            if (!path.is_string()) {
                r.Warn("hairPatterns[" + std::to_string(i) + "]", "should name a pattern file");
                continue;
            }
            if (!r.InData(path.get<std::string>(), "hairPatterns[" + std::to_string(i) + "]"))
                continue;
            if (auto pattern = LoadHairPattern(path.get<std::string>()))
                data.hairPatterns.push_back(std::move(*pattern));
        }
    } else {
        data.hasHairRoot = false;
    }
    // Unlike "hairPatterns", a null here means the same as no key. Any other value gives a beard
    // root, even if the pattern then fails to load.
    if (const Json* beard = r.Find("beardPattern"); beard && !beard->is_null()) {
        data.hasBeardRoot = true;
        if (!beard->is_string())
            r.Warn("beardPattern", "should name a pattern file");
        else if (r.InData(beard->get<std::string>(), "beardPattern"))
            data.beardPattern = LoadHairPattern(beard->get<std::string>());
    }
    // Goes to DataReader directly, because Reader has no overload for a list of colours.
    r.Fields().Read("hairColors", data.hairColors);

    data.hats = r.Assets<std::shared_ptr<const HatTemplate>>("hats", LoadHat);
    r.Read("hatRate", data.hatRate, 0.0f, 1.0f);
    r.Read("blinkEvery", data.blinkEvery, kMinDuration, kMaxDuration);
    r.Read("blinkDuration", data.blinkDuration, kMinDuration, kMaxDuration);
    r.Read("canBlink", data.canBlink);
    r.Read("isVip", data.isVip);
    r.Read("vipName", data.vipName);
    r.Read("isTuto", data.isTuto);
    // Passes through an int32_t for the same reason as the order in ReadPart.
    int32_t money = data.moneyMultiplicator;
    r.Read("moneyMultiplicator", money);
    data.moneyMultiplicator = money;
    // Tested after both fields are read, as either may come from the file or from the defaults.
    if (data.isVip && data.vipName.empty())
        r.Warn("vipName", "is needed for a VIP: its photo is stored under that name");

    // A tear is added even if its sprite failed, so the list keeps the length and order of the
    // file.
    if (const Json* tears = r.Find("tears"); tears && tears->is_array()) {
        for (size_t i = 0; i < tears->size(); ++i) {
            Reader t((*tears)[i], _dataPath + ": tears[" + std::to_string(i) + "]");
            TearData tear;
            t.Read("position", tear.position);
            tear.sprite = t.Sprite("sprite");
            t.Read("color", tear.color);
            data.tears.push_back(std::move(tear));
        }
    }
    // The optional owns the document that the Reader points into, and its scope in the if
    // statement lasts through the whole read.
    if (auto layout = Inline(r, "layout"))
        ReadLayout(Reader(*layout, _dataPath + ": layout"), data.layout);
    if (auto props = Inline(r, "props"))
        ReadProps(Reader(*props, _dataPath + ": props"), data.props);
    return MakeCharacterTemplate(_dataPath, std::move(data));
}

// Only joins the text; it does not check that the file exists.
std::string PathOf(const std::string& _name) {
    return std::string(kFolder) + "/" + _name + ".json";
}

// Judges by file name alone and opens nothing, so any .json file directly in the folder is listed,
// template or not. Subfolders are not searched.
std::vector<std::string> AuthoredNames() {
    std::vector<std::string> names;
    // With this argument a folder that cannot be opened yields an empty iteration, and so an empty
    // list, instead of an exception.
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(Engine::Paths::Data(kFolder), error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    }
    // The order in which a directory is walked is unspecified, so sorting is what makes the list
    // the same on each machine.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Games::CharacterAssets
