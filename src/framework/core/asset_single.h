#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/json.h"

#include "engine/assets/paths.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "framework/core/class_name.h"
#include "framework/core/json_file.h"

namespace Vesk {

// The folder of an asset kind, declared on the class (or a base class) as
//     static constexpr std::string_view kAssetPath = "Datas";
template <class T>
concept HasAssetPath = requires {
    { T::kAssetPath } -> std::convertible_to<std::string_view>;
};

// An authored data asset with one loaded instance: data/<path>/<qualified name>.json.
// T is a plain struct with default field values and a member
//     void FromJson(const Engine::OrderedJson& _json);
// that reads the fields present and keeps the defaults of the others. It is handed only a JSON
// object: a file whose root is anything else is reported here and leaves the defaults.
template <class T>
class AssetSingle {
  public:
    // Empty until LoadResource() has run once.
    static T* instance() { return s_instance.get(); }

    static std::string GetPathAttribute() {
        if constexpr (HasAssetPath<T>) {
            return std::string(T::kAssetPath);
        } else {
            return {};
        }
    }

    // The resource name, as "Datas/Games.Setting"; empty without a path.
    static std::string ResourceName() {
        std::string path = GetPathAttribute();
        if (path.empty())
            return {};
        return path + "/" + std::string(ClassNameOf<T>());
    }

    // Loads (again) and replaces the instance. A missing path or file gives a default-valued
    // instance; a damaged file does too, after one warning.
    static T* LoadResource() {
        static bool resetRegistered = false;
        if (!resetRegistered) {
            resetRegistered = true;
            Engine::RegisterReset("Vesk.AssetSingle." + std::string(ClassNameOf<T>()),
                                  [] { s_instance.reset(); });
        }
        auto loaded = std::make_unique<T>();
        std::string name = ResourceName();
        if (!name.empty()) {
            if (auto json = ReadJsonFile(Engine::Paths::Data(name + ".json"))) {
                if (json->is_object()) {
                    loaded->FromJson(*json);
                } else {
                    Engine::Log::Warning(name +
                                         ".json is not a JSON object: its defaults are used");
                }
            }
        }
        s_instance = std::move(loaded);
        return s_instance.get();
    }

  private:
    inline static std::unique_ptr<T> s_instance;
};

}  // namespace Vesk
