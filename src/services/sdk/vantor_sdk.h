#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace Vantor {

class AdvertisementManager;
class AnalyticsManager;
class CrossPromoManager;

// The facade the game reaches every outside service through. It lives on the persistent node
// "VantorSDK", which carries the three facade managers.
class VantorSDK : public Engine::Component {
  public:
    static constexpr std::string_view kNodeName = "VantorSDK";

    // Creates the node with its managers and initialises them (advertising, analytics, then
    // consent), once; later calls return the existing instance.
    static VantorSDK* Create();
    static VantorSDK* Instance();

    // The facade managers (the node is created first when it is absent).
    static AdvertisementManager& Advertisement();
    static AnalyticsManager& Analytics();
    static CrossPromoManager& CrossPromo();

    void Initialize();

  private:
    Engine::Ref<AdvertisementManager> m_advertisement;
    Engine::Ref<AnalyticsManager> m_analytics;
    Engine::Ref<CrossPromoManager> m_crossPromo;
};

}  // namespace Vantor
