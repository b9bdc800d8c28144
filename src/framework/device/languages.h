#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/json.h"

#include "framework/core/asset_single.h"

namespace Vesk::Languages {

// One text in every language, by language index.
struct Data {
    std::vector<std::string> values;

    // The text in _langue, or in the first language when that one is missing or empty.
    std::string GetInLanguage(int _langue) const;
    static Data FromJson(const Engine::OrderedJson& _json);
};

// The names of the languages, authored in data/Datas/Vesk.LangueList.json.
class LangueList : public AssetSingle<LangueList> {
  public:
    static constexpr std::string_view kClassName = "Vesk.LangueList";
    static constexpr std::string_view kAssetPath = "Datas";

    std::vector<std::string> list;
    void FromJson(const Engine::OrderedJson& _json);
};

// The language shown; the game has no way to change it and always shows language 0.
int CurrentLangue();

}  // namespace Vesk::Languages
