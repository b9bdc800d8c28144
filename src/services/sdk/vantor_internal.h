#pragma once

#include "services/sdk/configuration.h"

namespace Vantor {

namespace Internal {
class AnalyticsManager;
class AdvertisementManager;
class CrossPromoManager;
}  // namespace Internal

// The SDK's own single instances and its two configuration assets, each made on first use and
// kept for the application's life.
class VantorInternal {
  public:
    static Internal::AnalyticsManager& Analytics();
    static Internal::AdvertisementManager& Advertisement();
    static Internal::CrossPromoManager& CrossPromo();
    // "VantorSettings"; an empty configuration, after a warning, when it is missing.
    static const GameInfos& ConfigurationObject();
    // "VantorConstants"; a default instance when it is missing.
    static const VantorCustomConstants& ConfigurationConstants();
};

}  // namespace Vantor
