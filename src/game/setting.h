#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/color_gradient.h"
#include "engine/tween/curve.h"
#include "framework/core/asset_single.h"
#include "framework/core/range.h"

namespace Games {

struct LevelProgression {
    int32_t MinLevel = 0;
    int32_t NumberOfCharacter = 0;
};

// The tuning asset. Load() copies the asset into statics that every other part reads through the
// accessors; nothing writes them afterwards.
class Setting {
  public:
    static constexpr std::string_view kClassName = "Games.Setting";
    static constexpr std::string_view kAssetPath = "Datas";

    // The asset's fields, with the defaults of a newly created asset.
    float _controleDisplacement = 1.0f;
    int32_t _defaultCharacterMoney = 10;
    int32_t _defaultVIPLike = 100;
    float _joystickControllerSizeFactor = 1.0f;
    float _cutterUpdateDelay = 0.1f;
    float _cutterRadius = 2.5f;
    float _cutterRadiusAttention = 2.5f;
    float _cutterRadiusCutEverything = 0.25f;
    bool _generateCoinOnlyOnHairToCut = true;
    Vesk::Range _vibrationFloatingEvery{0.05f, 0.15f};
    float _vibrationCutterMaxAt = 25.0f;
    float _changeBufferDuration = 0.1f;
    std::string _hairParticle;  // asset paths; empty is "none"
    std::string _coinShiny;
    int32_t _likeMaxByCut = 10;
    int32_t _likeMaxByCutVip = 25;
    float _hairDotRadius = 0.5f;
    float _hairDotDistanceRandom = 0.1f;
    int32_t _hairMeshError = 50;
    int32_t _hairMeshErrorBuffer = 10;
    float _loadingDuration = 0.5f;
    float _loadingDisplacement = 25.0f;
    int32_t _hairAutoCut = 3;
    float _hairBlinkAfterAtStart = 1.0f;
    float _hairBlinkAfter = 5.0f;
    Engine::Curve _blinkAnimationCurve = DefaultBlinkCurve();
    float _hairBlinkAnimationDuration = 2.0f;
    Vesk::Range _hairBlinkStrenght{0.165f, 0.33f};
    bool _hairBlinkContinue = true;
    Vesk::Range _displayTutoAfter{0.5f, 5.0f};
    int32_t _displayTutoAfterMaxGame = 10;
    float _tutoBoundsAddMaxSqrDistance = 1.0f;
    float _tutoBoundsSizeMax = 4.0f;
    std::string _hairMaterial;  // material asset path
    int32_t _coinWatchAdsShop = 15;
    std::vector<LevelProgression> _levelProgressions;
    std::vector<Engine::ColorGradient> _hairColors;

    // Reads the members present in the asset file; the others keep their defaults.
    void FromJson(const nlohmann::json& _json);

    // Loads the asset (defaults when it is missing) and copies it into the statics.
    static void Load();
    // Copies the given asset into the statics, as Load() does with the loaded one (tests and
    // previews that need other tuning).
    static void LoadFrom(const Setting& _asset);

    static float ControleDisplacement();
    static int32_t DefaultCharacterMoney();
    static int32_t DefaultVIPLike();
    static float JoystickControllerSizeFactor();
    static float CutterUpdateDelay();
    static float CutterRadius();
    static float CutterRadiusAttention();
    static float CutterRadiusCutEverything();
    static bool GenerateCoinOnlyOnHairToCut();
    static const Vesk::Range& VibrationFloatingEvery();
    static float VibrationCutterMaxAt();
    static float ChangeBufferDuration();
    static const std::string& HairParticle();
    static const std::string& CoinShiny();
    static int32_t LikeMaxByCut();
    static int32_t LikeMaxByCutVip();
    static float HairDotRadius();
    static float HairDotDistanceRandom();
    static int32_t HairMeshError();
    static int32_t HairMeshErrorBuffer();
    static float LoadingDuration();
    static float LoadingDisplacement();
    static int32_t HairAutoCut();
    static float HairBlinkAfterAtStart();
    static float HairBlinkAfter();
    static const Engine::Curve& HairBlinkAnimationCurve();
    static float HairBlinkAnimationDuration();
    static const Vesk::Range& HairBlinkStrenght();
    static bool HairBlinkContinue();
    static float TutoBoundsAddMaxSqrDistance();
    static float TutoBoundsSizeMax();
    static const std::string& HairMaterial();
    static int32_t CoinWatchAdsShop();
    static const std::vector<Engine::ColorGradient>& HairColors();

    // From the range minimum at game 0 to its maximum at _displayTutoAfterMaxGame, then held.
    static float DisplayTutoAfter(float _gameNumber);
    // The last row whose MinLevel is strictly below _level, else the first row. With no rows at
    // all there is nothing to pick: a row of MinLevel 0 and 5 customers (a level's default).
    static LevelProgression LevelProgressionFor(int32_t _level);

    static Engine::Curve DefaultBlinkCurve();
};

}  // namespace Games
