#include "framework/device/languages.h"

namespace Vesk::Languages {

std::string Data::GetInLanguage(int _langue) const {
    if (_langue >= 0 && _langue < static_cast<int>(values.size()) && !values[_langue].empty()) {
        return values[_langue];
    }
    if (!values.empty())
        return values[0];
    return {};
}

Data Data::FromJson(const nlohmann::json& _json) {
    Data data;
    auto it = _json.find("values");
    if (it == _json.end() || !it->is_array())
        return data;
    for (const auto& v : *it)
        data.values.push_back(v.is_string() ? v.get<std::string>() : "");
    return data;
}

void LangueList::FromJson(const nlohmann::json& _json) {
    auto it = _json.find("list");
    if (it == _json.end() || !it->is_array())
        return;
    for (const auto& v : *it) {
        if (v.is_string())
            list.push_back(v.get<std::string>());
    }
}

int CurrentLangue() {
    return 0;
}

}  // namespace Vesk::Languages
