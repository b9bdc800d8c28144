#pragma once

#include <string>
#include <string_view>

#include "framework/core/class_name.h"

namespace Vesk {

// The module the game's own classes belong to, used in class references.
inline constexpr std::string_view kGameModule = "Salon";

template <class T>
concept HasModuleName = requires {
    { T::kModuleName } -> std::convertible_to<std::string_view>;
};

namespace TypeExtensions {
// "<qualified name>, <module>"; empty for an empty name.
inline std::string GetClassRef(std::string_view _qualifiedName,
                               std::string_view _module = kGameModule) {
    if (_qualifiedName.empty())
        return {};
    return std::string(_qualifiedName) + ", " + std::string(_module);
}

// A class may name another module with static constexpr std::string_view kModuleName.
template <NamedClass T>
std::string GetClassRef() {
    if constexpr (HasModuleName<T>) {
        return GetClassRef(ClassNameOf<T>(), T::kModuleName);
    } else {
        return GetClassRef(ClassNameOf<T>());
    }
}
}  // namespace TypeExtensions

}  // namespace Vesk
