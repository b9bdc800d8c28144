/*
 * Turns JSON into per-language texts and language names, and picks the text to show. Both readers
 * accept a missing key quietly and only warn about wrong types, so bad data never stops loading.
 * GetInLanguage then covers the gaps left in the values.
 */
#include "framework/device/languages.h"

#include "engine/log/log.h"

namespace Vesk::Languages {

std::string Data::GetInLanguage(int _langue) const {
    // With values {"Yes", ""}, index 1 is empty and index 5 is out of range, so both give "Yes"; a
    // negative index does too.
    if (_langue >= 0 && _langue < static_cast<int>(values.size()) && !values[_langue].empty()) {
        return values[_langue];
    }
    if (!values.empty())
        return values[0];
    // Reached only when there are no values at all.
    return {};
}

namespace {

// Reads a list of texts; a member of another type is reported and left out.
std::vector<std::string> Texts(const Engine::OrderedJson& _list, const std::string& _where) {
    std::vector<std::string> out;
    for (size_t i = 0; i < _list.size(); ++i) {
        if (_list[i].is_string()) {
            out.push_back(_list[i].get<std::string>());
        } else {
            Engine::Log::Warning(_where + " should hold only texts: entry " + std::to_string(i) +
                                 " is left out");
        }
    }
    return out;
}

}  // namespace

Data Data::FromJson(const Engine::OrderedJson& _json) {
    Data data;
    auto it = _json.find("values");
    if (it == _json.end())
        return data;
    if (!it->is_array()) {
        Engine::Log::Warning("A text's \"values\" should be a list of texts, one per language");
        return data;
    }
    // A missing language keeps its place, so later languages keep their index.
    for (const auto& v : *it) {
        if (!v.is_string())
            Engine::Log::Warning("A text's \"values\" should hold only texts: one is left empty");
        // The list ["Yes", 3, "Oui"] becomes {"Yes", "", "Oui"}: "Oui" stays at index 2, and index
        // 1 falls back to "Yes".
        data.values.push_back(v.is_string() ? v.get<std::string>() : "");
    }
    return data;
}

void LangueList::FromJson(const Engine::OrderedJson& _json) {
    constexpr const char* kSource = "Datas/Vesk.LangueList.json";
    auto it = _json.find("list");
    if (it == _json.end())
        return;
    if (!it->is_array()) {
        Engine::Log::Warning(std::string(kSource) +
                             ": \"list\" should be a list of language names");
        return;
    }
    // Replaces the names held before; the early returns above leave them untouched.
    list = Texts(*it, std::string(kSource) + ": \"list\"");
}

int CurrentLangue() {
    return 0;
}

}  // namespace Vesk::Languages
