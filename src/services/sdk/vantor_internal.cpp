/*
 * Owns the SDK's managers and settings in one Holder and builds each on its first request. The
 * manager getters go through Made; the settings getters create a default object and fill it from
 * its JSON resource. An engine reset empties the Holder and destroys its objects, so a reference
 * from a getter must not be kept across a reset.
 */
#include "services/sdk/vantor_internal.h"

#include <memory>

#include "engine/core/reset.h"
#include "framework/core/json_file.h"
#include "services/analytics/fan_out.h"
#include "services/sdk/advertisement.h"
#include "services/sdk/cross_promo.h"
#include "services/sdk/log.h"

namespace Vantor {
namespace {

struct Holder {
    std::unique_ptr<Internal::AnalyticsManager> analytics;
    std::unique_ptr<Internal::AdvertisementManager> advertisement;
    std::unique_ptr<Internal::CrossPromoManager> crossPromo;
    std::unique_ptr<GameInfos> configurationObject;
    std::unique_ptr<VantorCustomConstants> configurationConstants;
};

Holder& H() {
    static Holder holder;
    static bool registered = [] {
        Engine::RegisterReset("Vantor::VantorInternal", [] { H() = Holder{}; });
        return true;
    }();
    (void)registered;
    return holder;
}

template <class T>
T& Made(std::unique_ptr<T>& _slot) {
    if (!_slot)
        _slot = std::make_unique<T>();
    return *_slot;
}

// Reads one of the SDK's resources into _asset; tells whether the file was there.
template <class T>
bool LoadResource(T& _asset) {
    bool missing = false;
    std::string path = ResourcePath(T::kResourceName);
    // Without JSON the asset keeps its defaults. The result follows the missing flag alone and
    // does not tell whether FromJson ran.
    if (auto json = Vesk::ReadJsonFile(path, &missing))
        _asset.FromJson(*json, path);
    return !missing;
}

}  // namespace

Internal::AnalyticsManager& VantorInternal::Analytics() {
    return Made(H().analytics);
}

Internal::AdvertisementManager& VantorInternal::Advertisement() {
    return Made(H().advertisement);
}

Internal::CrossPromoManager& VantorInternal::CrossPromo() {
    return Made(H().crossPromo);
}

const GameInfos& VantorInternal::ConfigurationObject() {
    Holder& h = H();
    if (!h.configurationObject) {
        // The slot is filled before the load, so a missing file is tried and warned about once,
        // not at every call.
        h.configurationObject = std::make_unique<GameInfos>();
        if (!LoadResource(*h.configurationObject)) {
            Log::Warning("The configuration " + ResourcePath(GameInfos::kResourceName) +
                         " is missing: the services run without identifiers");
        }
    }
    return *h.configurationObject;
}

const VantorCustomConstants& VantorInternal::ConfigurationConstants() {
    Holder& h = H();
    if (!h.configurationConstants) {
        h.configurationConstants = std::make_unique<VantorCustomConstants>();
        // The result is ignored because defaults will do here: an empty customAttributionKey
        // leaves the configured key in use.
        LoadResource(*h.configurationConstants);
    }
    return *h.configurationConstants;
}

}  // namespace Vantor
