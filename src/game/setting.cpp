/*
 * Carries the game's tuning values from JSON to the code that reads them. FromJson fills the
 * fields of a Setting object, LoadFrom copies those fields into one shared Statics value, and the
 * static accessors answer from that copy. Changing a Setting object therefore has no effect on the
 * accessors until LoadFrom is called with it. DisplayTutoAfter and LevelProgressionFor work their
 * answers out from the stored values; the other accessors hand them back as they are.
 */
#include "game/setting.h"

#include "engine/core/reset.h"
#include "game/data_reader.h"

namespace Games {
namespace {

// The statics: the loaded asset's values, named without the leading underscore.
struct Statics {
    float controleDisplacement;
    int32_t defaultCharacterMoney;
    int32_t defaultVIPLike;
    float joystickControllerSizeFactor;
    float cutterUpdateDelay;
    float cutterRadius;
    float cutterRadiusAttention;
    float cutterRadiusCutEverything;
    bool generateCoinOnlyOnHairToCut;
    Vesk::Range vibrationFloatingEvery;
    float vibrationCutterMaxAt;
    float changeBufferDuration;
    std::string hairParticle;
    std::string coinShiny;
    int32_t likeMaxByCut;
    int32_t likeMaxByCutVip;
    float hairDotRadius;
    float hairDotDistanceRandom;
    int32_t hairMeshError;
    int32_t hairMeshErrorBuffer;
    float loadingDuration;
    float loadingDisplacement;
    int32_t hairAutoCut;
    float hairBlinkAfterAtStart;
    float hairBlinkAfter;
    // Filled from _blinkAnimationCurve, whose field and JSON key both lack the "hair" of this
    // name.
    Engine::Curve hairBlinkAnimationCurve;
    float hairBlinkAnimationDuration;
    Vesk::Range hairBlinkStrenght;
    bool hairBlinkContinue;
    Vesk::Range displayTutoAfter;
    // A whole number in the asset, kept as a float because it divides a float game number in
    // DisplayTutoAfter.
    float displayTutoAfterMaxGame;
    float tutoBoundsAddMaxSqrDistance;
    float tutoBoundsSizeMax;
    std::string hairMaterial;
    int32_t coinWatchAdsShop;
    // Row order matters: LevelProgressionFor searches from the back, so rows should rise by
    // MinLevel.
    std::vector<LevelProgression> levelProgressions;
    std::vector<Engine::ColorGradient> hairColors;
};

// Fills Statics by position, so this list must follow the order of the struct's fields. Swapping
// two neighbours of the same type still compiles and silently exchanges their values. The explicit
// cast to float is needed because brace initialisation rejects a narrowing conversion from
// int32_t.
Statics FromAsset(const Setting& a) {
    return Statics{a._controleDisplacement,
                   a._defaultCharacterMoney,
                   a._defaultVIPLike,
                   a._joystickControllerSizeFactor,
                   a._cutterUpdateDelay,
                   a._cutterRadius,
                   a._cutterRadiusAttention,
                   a._cutterRadiusCutEverything,
                   a._generateCoinOnlyOnHairToCut,
                   a._vibrationFloatingEvery,
                   a._vibrationCutterMaxAt,
                   a._changeBufferDuration,
                   a._hairParticle,
                   a._coinShiny,
                   a._likeMaxByCut,
                   a._likeMaxByCutVip,
                   a._hairDotRadius,
                   a._hairDotDistanceRandom,
                   a._hairMeshError,
                   a._hairMeshErrorBuffer,
                   a._loadingDuration,
                   a._loadingDisplacement,
                   a._hairAutoCut,
                   a._hairBlinkAfterAtStart,
                   a._hairBlinkAfter,
                   a._blinkAnimationCurve,
                   a._hairBlinkAnimationDuration,
                   a._hairBlinkStrenght,
                   a._hairBlinkContinue,
                   a._displayTutoAfter,
                   static_cast<float>(a._displayTutoAfterMaxGame),
                   a._tutoBoundsAddMaxSqrDistance,
                   a._tutoBoundsSizeMax,
                   a._hairMaterial,
                   a._coinWatchAdsShop,
                   a._levelProgressions,
                   a._hairColors};
}

// Before Load() the accessors answer with a new asset's defaults.
Statics& S() {
    // Built on first use, so an accessor called during start-up finds initialised values.
    static Statics statics = FromAsset(Setting{});
    // The initialiser of this second static runs once, which registers the reset a single time
    // however often S() is called. After a reset the defaults hold until Load() or LoadFrom() runs
    // again.
    static bool registered = [] {
        Engine::RegisterReset("Games::Setting", [] { S() = FromAsset(Setting{}); });
        return true;
    }();
    (void)registered;
    return statics;
}

// Matches kAssetPath and kClassName in the header. Level rows add their index, as in
// "Datas/Games.Setting.json _levelProgressions[2]".
constexpr const char* kSource = "Datas/Games.Setting.json";

// What the game can use. A strand's radius sizes the face outline's inset and the pattern grid:
// a negative one grew the outline's field without end, a tiny one the grid.
constexpr float kMinHairDotRadius = 0.05f;
// Also the upper bound of _hairDotDistanceRandom, which is a distance on the same scale.
constexpr float kMaxHairDotRadius = 5.0f;
// Keeps the three cutter radii above zero.
constexpr float kMinLength = 0.01f;
constexpr float kMaxLength = 100.0f;
// Above zero, so that no bounded delay or duration can be zero or negative.
constexpr float kMinDuration = 0.001f;
constexpr float kMaxDuration = 3600.0f;
constexpr int32_t kMaxCount = 100000;

}  // namespace

// Called by the default initialiser of _blinkAnimationCurve, so it runs for every new Setting,
// including the one S() builds for its first value. It must not read an accessor: that would enter
// S() again while its static is still being initialised.
Engine::Curve Setting::DefaultBlinkCurve() {
    // One soft pulse over the second: up and back down.
    Engine::Curve curve;
    curve.keys = {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    return curve;
}

// The keys are the field names, spelling included, so renaming one here loses the value in
// existing asset files. Where two numbers follow the field, they are the lowest and highest value
// the game can use; the other fields are read without a range.
void Setting::FromJson(const Engine::OrderedJson& _json) {
    DataReader r(_json, kSource);
    r.Read("_controleDisplacement", _controleDisplacement);
    r.Read("_defaultCharacterMoney", _defaultCharacterMoney);
    r.Read("_defaultVIPLike", _defaultVIPLike);
    r.Read("_joystickControllerSizeFactor", _joystickControllerSizeFactor);
    r.Read("_cutterUpdateDelay", _cutterUpdateDelay, kMinDuration, kMaxDuration);
    r.Read("_cutterRadius", _cutterRadius, kMinLength, kMaxLength);
    r.Read("_cutterRadiusAttention", _cutterRadiusAttention, kMinLength, kMaxLength);
    r.Read("_cutterRadiusCutEverything", _cutterRadiusCutEverything, kMinLength, kMaxLength);
    r.Read("_generateCoinOnlyOnHairToCut", _generateCoinOnlyOnHairToCut);
    r.Read("_vibrationFloatingEvery", _vibrationFloatingEvery);
    r.Read("_vibrationCutterMaxAt", _vibrationCutterMaxAt);
    r.Read("_changeBufferDuration", _changeBufferDuration, kMinDuration, kMaxDuration);
    r.Read("_hairParticle", _hairParticle);
    r.Read("_coinShiny", _coinShiny);
    r.Read("_likeMaxByCut", _likeMaxByCut);
    r.Read("_likeMaxByCutVip", _likeMaxByCutVip);
    r.Read("_hairDotRadius", _hairDotRadius, kMinHairDotRadius, kMaxHairDotRadius);
    // Zero is allowed here, unlike for the radius: it means no random offset.
    r.Read("_hairDotDistanceRandom", _hairDotDistanceRandom, 0.0f, kMaxHairDotRadius);
    r.Read("_hairMeshError", _hairMeshError);
    r.Read("_hairMeshErrorBuffer", _hairMeshErrorBuffer);
    r.Read("_loadingDuration", _loadingDuration, kMinDuration, kMaxDuration);
    r.Read("_loadingDisplacement", _loadingDisplacement);
    // Zero is a legal count, so only negative and huge values fall outside the range.
    r.Read("_hairAutoCut", _hairAutoCut, 0, kMaxCount);
    r.Read("_hairBlinkAfterAtStart", _hairBlinkAfterAtStart, kMinDuration, kMaxDuration);
    r.Read("_hairBlinkAfter", _hairBlinkAfter, kMinDuration, kMaxDuration);
    r.Read("_blinkAnimationCurve", _blinkAnimationCurve);
    r.Read("_hairBlinkAnimationDuration", _hairBlinkAnimationDuration, kMinDuration, kMaxDuration);
    r.Read("_hairBlinkStrenght", _hairBlinkStrenght);
    r.Read("_hairBlinkContinue", _hairBlinkContinue);
    r.Read("_displayTutoAfter", _displayTutoAfter);
    r.Read("_displayTutoAfterMaxGame", _displayTutoAfterMaxGame);
    r.Read("_tutoBoundsAddMaxSqrDistance", _tutoBoundsAddMaxSqrDistance);
    r.Read("_tutoBoundsSizeMax", _tutoBoundsSizeMax);
    r.Read("_hairMaterial", _hairMaterial);
    r.Read("_coinWatchAdsShop", _coinWatchAdsShop);
    r.Read("_hairColors", _hairColors);
    // The list is taken whole or not at all. Rows gather in a local vector, and one entry that is
    // not an object makes the earlier _levelProgressions stay. With three entries of which the
    // second is a number, reading stops at index 1 and the third is not looked at.
    if (const Engine::OrderedJson* rows = r.Find("_levelProgressions")) {
        std::vector<LevelProgression> out;
        bool ok = rows->is_array();
        for (size_t i = 0; ok && i < rows->size(); ++i) {
            // Starts at 0 and 0, so a row {"MinLevel": 3} gives 3 and 0 customers.
            LevelProgression row;
            DataReader rowReader((*rows)[i], std::string(kSource) + " _levelProgressions[" +
                                                 std::to_string(i) + "]");
            ok = (*rows)[i].is_object();
            rowReader.Read("MinLevel", row.MinLevel);
            rowReader.Read("NumberOfCharacter", row.NumberOfCharacter);
            out.push_back(row);
        }
        // An empty list counts as valid and clears the rows, after which LevelProgressionFor
        // answers with its fixed fallback.
        if (ok) {
            _levelProgressions = std::move(out);
        } else {
            r.Warn("_levelProgressions",
                   "should be a list of {\"MinLevel\", \"NumberOfCharacter\"}");
        }
    }
}

void Setting::Load() {
    const Setting* asset = Vesk::AssetSingle<Setting>::LoadResource();
    LoadFrom(*asset);
}

void Setting::LoadFrom(const Setting& _asset) {
    // Replaces every value at once, so nothing of the previous asset remains. References handed
    // out earlier stay bound to the same members but now show the new contents.
    S() = FromAsset(_asset);
}

// This accessor and those below read the shared copy on each call, so a caller that stores a plain
// value keeps the old one after another LoadFrom().
float Setting::ControleDisplacement() {
    return S().controleDisplacement;
}
int32_t Setting::DefaultCharacterMoney() {
    return S().defaultCharacterMoney;
}
int32_t Setting::DefaultVIPLike() {
    return S().defaultVIPLike;
}
float Setting::JoystickControllerSizeFactor() {
    return S().joystickControllerSizeFactor;
}
float Setting::CutterUpdateDelay() {
    return S().cutterUpdateDelay;
}
float Setting::CutterRadius() {
    return S().cutterRadius;
}
float Setting::CutterRadiusAttention() {
    return S().cutterRadiusAttention;
}
float Setting::CutterRadiusCutEverything() {
    return S().cutterRadiusCutEverything;
}
bool Setting::GenerateCoinOnlyOnHairToCut() {
    return S().generateCoinOnlyOnHairToCut;
}
const Vesk::Range& Setting::VibrationFloatingEvery() {
    return S().vibrationFloatingEvery;
}
float Setting::VibrationCutterMaxAt() {
    return S().vibrationCutterMaxAt;
}
float Setting::ChangeBufferDuration() {
    return S().changeBufferDuration;
}
// Empty when the asset names no particle, so callers have to allow for that.
const std::string& Setting::HairParticle() {
    return S().hairParticle;
}
const std::string& Setting::CoinShiny() {
    return S().coinShiny;
}
int32_t Setting::LikeMaxByCut() {
    return S().likeMaxByCut;
}
int32_t Setting::LikeMaxByCutVip() {
    return S().likeMaxByCutVip;
}
float Setting::HairDotRadius() {
    return S().hairDotRadius;
}
float Setting::HairDotDistanceRandom() {
    return S().hairDotDistanceRandom;
}
int32_t Setting::HairMeshError() {
    return S().hairMeshError;
}
int32_t Setting::HairMeshErrorBuffer() {
    return S().hairMeshErrorBuffer;
}
float Setting::LoadingDuration() {
    return S().loadingDuration;
}
float Setting::LoadingDisplacement() {
    return S().loadingDisplacement;
}
int32_t Setting::HairAutoCut() {
    return S().hairAutoCut;
}
float Setting::HairBlinkAfterAtStart() {
    return S().hairBlinkAfterAtStart;
}
float Setting::HairBlinkAfter() {
    return S().hairBlinkAfter;
}
const Engine::Curve& Setting::HairBlinkAnimationCurve() {
    return S().hairBlinkAnimationCurve;
}
float Setting::HairBlinkAnimationDuration() {
    return S().hairBlinkAnimationDuration;
}
const Vesk::Range& Setting::HairBlinkStrenght() {
    return S().hairBlinkStrenght;
}
bool Setting::HairBlinkContinue() {
    return S().hairBlinkContinue;
}
float Setting::TutoBoundsAddMaxSqrDistance() {
    return S().tutoBoundsAddMaxSqrDistance;
}
float Setting::TutoBoundsSizeMax() {
    return S().tutoBoundsSizeMax;
}
const std::string& Setting::HairMaterial() {
    return S().hairMaterial;
}
int32_t Setting::CoinWatchAdsShop() {
    return S().coinWatchAdsShop;
}
// Don't keep references or iterators to single elements across Load(), LoadFrom() or a reset,
// since the assignment may replace the vector's storage.
const std::vector<Engine::ColorGradient>& Setting::HairColors() {
    return S().hairColors;
}

// Scales the game number to a share of the maximum game and reads the range there. With the
// defaults, game 4 of 10 gives t = 0.4 and 0.5 + 0.4 * 4.5 = 2.3.
float Setting::DisplayTutoAfter(float _gameNumber) {
    const Statics& s = S();
    // A maximum game of 0 or less would divide by zero: the range is then a step at game 0.
    float t = s.displayTutoAfterMaxGame > 0.0f ? _gameNumber / s.displayTutoAfterMaxGame
                                               : (_gameNumber > 0.0f ? 1.0f : 0.0f);
    // Nothing above limits t: game 20 of 10 passes 2, and holding the result at the maximum is
    // left to Lerp.
    return s.displayTutoAfter.Lerp(t);
}

// Returns a copy, so the row stays valid after the statics are replaced.
LevelProgression Setting::LevelProgressionFor(int32_t _level) {
    const auto& rows = S().levelProgressions;
    if (rows.empty())
        return LevelProgression{0, 5};
    // Searching from the back finds the highest matching row when they rise by MinLevel. With
    // MinLevels 0, 5 and 10, level 5 still gets row 0 because the comparison is strict, and level
    // 6 gets row 5.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (it->MinLevel < _level)
            return *it;
    }
    // Reached when no MinLevel is below _level, such as level 0 with a first row at 0.
    return rows.front();
}

}  // namespace Games
