/*
 * Routes rewarded video requests to a mediation wrapper that a pluggable factory builds. The
 * component at the end holds no state and forwards to the internal manager, which owns the
 * wrapper. The factory must be set before Initialize, since that is where the wrapper is made;
 * until then requests log a message and availability and show requests answer false.
 */
#include "services/sdk/advertisement.h"

#include "engine/core/reset.h"
#include "services/analytics/fan_out.h"
#include "services/consent/vantor_promo.h"
#include "services/sdk/log.h"
#include "services/sdk/vantor_internal.h"

namespace Vantor {
namespace Internal {
namespace {

AdvertisementManager::WrapperFactory& Factory() {
    static AdvertisementManager::WrapperFactory factory;
    static bool registered = [] {
        // The factory outlives any one manager, so the engine reset has to empty it.
        Engine::RegisterReset("Vantor::Internal::AdvertisementManager",
                              [] { Factory() = nullptr; });
        return true;
    }();
    (void)registered;
    return factory;
}

}  // namespace

void AdvertisementManager::SetWrapperFactory(WrapperFactory _factory) {
    Factory() = std::move(_factory);
}

void AdvertisementManager::NoConfiguration() {
    Log::Debug("Advertisement configuration no present");
}

void AdvertisementManager::Initialize() {
    // An existing wrapper is kept, so a repeated call initializes it again without building
    // another. The factory may also return null, which ends in the branch below.
    if (!m_wrapper && Factory())
        m_wrapper = Factory()(VantorInternal::ConfigurationObject().Current());
    if (!m_wrapper) {
        NoConfiguration();
        return;
    }
    m_wrapper->Initialize();
    // Any status other than accepted is passed on as no consent.
    m_wrapper->SetConsent(VantorPromo::GetGdprValue() == GDPROptInStatus::GDPR_ACCEPTED);
}

bool AdvertisementManager::IsRewardedVideoAvailable() {
    if (!m_wrapper) {
        // Asked every frame: said once, not once a frame.
        if (!m_availabilityReported) {
            m_availabilityReported = true;
            NoConfiguration();
        }
        return false;
    }
    return m_wrapper->IsRewardedVideoAvailable();
}

void AdvertisementManager::ShowRewardedVideo(std::function<void(bool)> _callback) {
    if (!m_wrapper) {
        NoConfiguration();
        // Answers before returning, so a caller must be ready for its callback to run inside this
        // call.
        if (_callback)
            _callback(false);
        return;
    }
    m_wrapper->ShowRewardedVideo([_callback](bool _rewarded) {
        // Reported for both answers, rewarded or not, and ahead of the caller's callback.
        VantorInternal::Analytics().RewardVideoValidated();
        if (_callback)
            _callback(_rewarded);
    });
}

void AdvertisementManager::SetConsent(bool _consent) {
    if (!m_wrapper) {
        // The choice is not stored here; a later Initialize reads the consent status afresh.
        NoConfiguration();
        return;
    }
    m_wrapper->SetConsent(_consent);
}

}  // namespace Internal

void AdvertisementManager::Initialize() {
    VantorInternal::Advertisement().Initialize();
}

bool AdvertisementManager::IsRewardedVideoAvailable() {
    return VantorInternal::Advertisement().IsRewardedVideoAvailable();
}

void AdvertisementManager::ShowRewardedVideo(std::function<void(bool)> _callback) {
    VantorInternal::Advertisement().ShowRewardedVideo(std::move(_callback));
}

}  // namespace Vantor
