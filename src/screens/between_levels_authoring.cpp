/*
 * Supplies each screen's tunable values, read from JSON on first request and kept in one
 * process-wide cache. Each Get starts from the struct's defaults, overlays what its file supplies,
 * stores the result and returns a reference into the cache. A reset empties both entries, so the
 * next Get reads its file again.
 */
#include "screens/between_levels_authoring.h"

#include <optional>

#include "engine/assets/paths.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "framework/core/json_file.h"
#include "game/data_reader.h"

namespace Menus {
namespace {

struct Cache {
    std::optional<HomeAuthoring> home;
    std::optional<RateAppAuthoring> rateApp;
};

// The reset hook is registered once, on first use. It destroys the cached values, so a reference
// obtained from either Get must not be kept across a reset.
Cache& C() {
    static Cache cache;
    static bool registered = [] {
        Engine::RegisterReset("Menus::BetweenLevelsAuthoring", [] { C() = Cache{}; });
        return true;
    }();
    (void)registered;
    return cache;
}

}  // namespace

const HomeAuthoring& HomeAuthoring::Get() {
    if (!C().home) {
        HomeAuthoring a;
        const std::string path = "screens/home.json";
        if (auto json = Games::ReadScreenValues(path, "home screen")) {
            Games::DataReader r(*json, path);
            int32_t threshold = a.badgeThreshold;
            r.Read("badgeThreshold", threshold);
            a.badgeThreshold = threshold;
            r.Read("badgeFade", a.badgeFade);
            r.Read("switchWait", a.switchWait);
            r.Read("tutorialFade", a.tutorialFade);
        }
        // Stored even when no file could be read: the defaults then stay in use, without another
        // attempt, until a reset.
        C().home = a;
    }
    return *C().home;
}

const RateAppAuthoring& RateAppAuthoring::Get() {
    if (!C().rateApp) {
        RateAppAuthoring a;
        const std::string path = "screens/rate_app.json";
        if (auto json = Games::ReadScreenValues(path, "rating prompt")) {
            Games::DataReader r(*json, path);
            int32_t minRate = a.displayStoreMinRate;
            r.Read("displayStoreMinRate", minRate);
            a.displayStoreMinRate = minRate;
            r.Read("storeAddress", a.storeAddress);
            r.Read("starDuration", a.starDuration);
            r.Read("starInterval", a.starInterval);
            r.Read("closeDelay", a.closeDelay);
        }
        C().rateApp = a;
    }
    return *C().rateApp;
}

}  // namespace Menus
