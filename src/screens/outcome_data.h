#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/color_gradient.h"

namespace Menus {

// An authored particle effect of a screen, in canvas units and seconds.
struct OutcomeParticles {
    std::vector<Engine::Color> colors;
    float rate = 0.0f;  // a second, while it plays
    int burst = 0;      // at once, when it starts
    float lifetime = 1.0f;
    float speedMin = 100.0f;
    float speedMax = 300.0f;
    float size = 24.0f;
    float gravity = -600.0f;
};

// The authored values of the outcome screens (data/screens/outcome.json): texts, the
// countdown's gradient, the timing of each screen's open and close, and their particles.
// Missing values keep the defaults below; a wrong one is logged with its field.
struct OutcomeData {
    static constexpr const char* kPath = "screens/outcome.json";

    struct Fail {
        std::vector<std::string> failTexts{"Oh no!"};
        float loadTime = 1.3f;  // the pop and the hold: the banner shows this long
        float popTime = 0.4f;
        float unloadTime = 0.3f;
        OutcomeParticles tears;
    } fail;
    struct Continue {
        float autoNoTimer = 5.0f;
        float loadTime = 0.4f;
        float unloadTime = 0.3f;
        float noThanksDelay = 1.5f;
        Engine::ColorGradient timerGradient;
    } continueScreen;
    struct Perfect {
        float loadTime = 1.1f;
        float popTime = 0.4f;
        float unloadTime = 0.3f;
        float starStagger = 0.08f;
    } perfect;
    struct MagicMenu {
        float loadTime = 1.0f;  // until the last star has landed
        float popTime = 0.5f;
        float unloadTime = 0.3f;
        float starStagger = 0.12f;
    } magicMenu;
    struct FreeTool {
        float loadTime = 0.4f;
        float unloadTime = 0.3f;
        float noThanksDelay = 1.5f;
        float toolFadeTime = 0.25f;
        float toolScaleTime = 0.5f;
        float toolScaleFrom = 0.25f;
        float raysTurnTime = 8.0f;
        OutcomeParticles sparkles;
    } freeTool;

    // Read once from the data folder, then kept.
    static const OutcomeData& Get();
    // Reads _text (named _source in messages); problems are logged as warnings. An empty
    // "failTexts" is kept as authored: the banner then says so when it opens.
    static OutcomeData Parse(const std::string& _text, const std::string& _source);
};

}  // namespace Menus
