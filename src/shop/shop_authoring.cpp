/*
 * Supplies the shop screen's layout and roulette settings, read from JSON over the defaults in the
 * struct. Get loads them on first use and keeps them until the engine's reset clears the cache,
 * after which the next call reads the file again.
 */
#include "shop/shop_authoring.h"

#include <optional>

#include "engine/assets/paths.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "framework/core/json_file.h"
#include "game/data_reader.h"

namespace Menus {
namespace {

constexpr const char* kSource = "screens/shop.json";

// The registration runs once, on the first call. A reference obtained from Get must not be kept
// across a reset.
std::optional<ShopAuthoring>& Cache() {
    static std::optional<ShopAuthoring> cache;
    static bool registered = [] {
        Engine::RegisterReset("Menus::ShopAuthoring", [] { Cache().reset(); });
        return true;
    }();
    (void)registered;
    return cache;
}

}  // namespace

const ShopAuthoring& ShopAuthoring::Get() {
    if (!Cache())
        Cache() = Load(kSource);
    return *Cache();
}

ShopAuthoring ShopAuthoring::Load(const std::string& _path) {
    ShopAuthoring a;
    auto json = Games::ReadScreenValues(_path, "shop screen");
    if (!json)
        return a;
    Games::DataReader r(*json, _path);
    // Read into locals that start at the defaults, so a refused value such as 0 never reaches the
    // struct, and an absent key passes the checks below.
    int32_t column = a.column, steps = a.unlockStepNumber;
    r.Read("column", column);
    r.Read("unlockStepNumber", steps);
    r.Read("unlockStepDuration", a.unlockStepDuration);
    r.Read("firstPageDelay", a.firstPageDelay);
    r.Read("ratio", a.ratio);
    r.Read("left", a.left);
    r.Read("right", a.right);
    r.Read("top", a.top);
    r.Read("bottom", a.bottom);
    // A grid needs a column and a roulette a hop; anything less keeps the default.
    if (column >= 1)
        a.column = column;
    else
        Engine::Log::Warning(_path + ": column must be 1 or more; 3 is used");
    if (steps >= 1)
        a.unlockStepNumber = steps;
    else
        Engine::Log::Warning(_path + ": unlockStepNumber must be 1 or more; 8 is used");
    return a;
}

}  // namespace Menus
