#pragma once

#include <string>

#include "framework/core/range.h"

namespace Menus {

// The shop screen's authored values (data/screens/shop.json).
struct ShopAuthoring {
    int column = 3;
    int unlockStepNumber = 8;
    Vesk::Range unlockStepDuration{0.1f, 0.5f};
    // Real seconds before the row is told to show its first page.
    float firstPageDelay = 0.1f;
    // The frame's insets by screen ratio (width / height).
    Vesk::Range ratio{0.45f, 0.75f};
    Vesk::Range left{64.0f, 220.0f};
    Vesk::Range right{64.0f, 220.0f};
    Vesk::Range top{330.0f, 300.0f};
    Vesk::Range bottom{140.0f, 90.0f};

    // Read once; a missing or damaged file gives the defaults above after one warning.
    static const ShopAuthoring& Get();
    static ShopAuthoring Load(const std::string& _path);
};

}  // namespace Menus
