// Feeds arbitrary bytes to the authored-asset decoders (tuning, VIP list, shop catalogue): every
// mistake must be logged and defaulted, never crash or throw.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/json.h"
#include "engine/log/log.h"
#include "game/character_vip_list.h"
#include "game/setting.h"
#include "shop/catalogue_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size) {
    static bool quiet = [] {
        Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
        return true;
    }();
    (void)quiet;
    Engine::LogCapture capture;
    std::string_view text(reinterpret_cast<const char*>(_data), _size);
    std::string error;
    auto ordered = Engine::Json::Parse(text, "fuzz", &error);
    if (!ordered)
        return 0;
    auto shop = Shops::DecodeShop(*ordered, "fuzz");
    (void)shop;
    nlohmann::json plain = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (plain.is_discarded())
        return 0;
    Games::Setting setting;
    setting.FromJson(plain);
    for (const auto& gradient : setting._hairColors)
        (void)gradient.Evaluate(0.5f);
    (void)setting._blinkAnimationCurve.Evaluate(0.5f);
    Games::CharacterVipList vips;
    vips.FromJson(plain);
    return 0;
}
