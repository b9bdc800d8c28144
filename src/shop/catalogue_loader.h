#pragma once

#include <memory>
#include <string>

#include "engine/assets/json.h"
#include "shop/catalogue.h"

namespace Shops {

inline constexpr const char* kShopAsset = "shop/Shop.json";

// Builds a catalogue from its authored JSON (a path inside the data folder). Mistakes are logged
// with the file and the element they concern, and the element is left out or given its default;
// a missing or unreadable file gives an empty shop with the PlayerShop save adapter.
std::unique_ptr<Shop> LoadShop(const std::string& _dataPath = kShopAsset);
// The same from JSON already read; _source names it in messages.
std::unique_ptr<Shop> DecodeShop(const Engine::OrderedJson& _json, const std::string& _source);

}  // namespace Shops
