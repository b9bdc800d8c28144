/*
 * Builds the SDK's persistent node and gives access to the managers on it. Create adds the
 * components, stores the instance and then initialises them; the static manager getters go through
 * Create, so the first use of one sets up the whole SDK. The instance sits in one shared reference
 * that an engine reset clears.
 */
#include "services/sdk/vantor_sdk.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/reset.h"
#include "engine/scene/node.h"
#include "services/analytics/analytics_manager.h"
#include "services/sdk/advertisement.h"
#include "services/sdk/cross_promo.h"

namespace Vantor {
namespace {

Engine::Ref<VantorSDK>& InstanceRef() {
    static Engine::Ref<VantorSDK> instance;
    static bool registered = [] {
        Engine::RegisterReset("Vantor::VantorSDK", [] { InstanceRef().Reset(); });
        return true;
    }();
    (void)registered;
    return instance;
}

}  // namespace

VantorSDK* VantorSDK::Instance() {
    VantorSDK* sdk = InstanceRef().Get();
    // An instance already being destroyed counts as none, so Create builds a new node instead of
    // returning it.
    return sdk && !sdk->IsDestroying() ? sdk : nullptr;
}

VantorSDK* VantorSDK::Create() {
    if (VantorSDK* existing = Instance())
        return existing;
    Engine::Node* node = Engine::Node::Create(std::string(kNodeName));
    node->SetSurvivesSceneChanges();
    auto* sdk = node->AddComponent<VantorSDK>();
    sdk->m_advertisement =
        Engine::Ref<AdvertisementManager>(node->AddComponent<AdvertisementManager>());
    sdk->m_analytics = Engine::Ref<AnalyticsManager>(node->AddComponent<AnalyticsManager>());
    sdk->m_crossPromo = Engine::Ref<CrossPromoManager>(node->AddComponent<CrossPromoManager>());
    // Stored before Initialize, so a manager that asks for the SDK while it starts gets this
    // instance; otherwise Create would build a second node.
    InstanceRef() = Engine::Ref<VantorSDK>(sdk);
    sdk->Initialize();
    return sdk;
}

void VantorSDK::Initialize() {
    if (auto* advertisement = m_advertisement.Get())
        advertisement->Initialize();
    if (auto* analytics = m_analytics.Get())
        analytics->Initialize();
    if (auto* crossPromo = m_crossPromo.Get())
        crossPromo->Initialize();
}

AdvertisementManager& VantorSDK::Advertisement() {
    return *Create()->m_advertisement.Get();
}

AnalyticsManager& VantorSDK::Analytics() {
    return *Create()->m_analytics.Get();
}

CrossPromoManager& VantorSDK::CrossPromo() {
    return *Create()->m_crossPromo.Get();
}

}  // namespace Vantor
