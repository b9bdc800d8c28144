#pragma once

#include <string>

namespace Menus {

// The home screen's authored values (data/screens/home.json).
struct HomeAuthoring {
    // Coins above this many light the shop badge.
    int badgeThreshold = 250;
    float badgeFade = 1.0f;
    // Game seconds between a switch's tap and its handler.
    float switchWait = 0.2f;
    float tutorialFade = 0.5f;

    static const HomeAuthoring& Get();
};

// The rating prompt's authored values (data/screens/rate_app.json).
struct RateAppAuthoring {
    int displayStoreMinRate = 4;
    // The game's page in the store.
    std::string storeAddress;
    float starDuration = 0.25f;
    float starInterval = 0.05f;
    float closeDelay = 0.25f;

    static const RateAppAuthoring& Get();
};

}  // namespace Menus
