#pragma once

#include <concepts>
#include <string_view>

namespace Vesk {

// Every class whose namespace-qualified name matters (singleton nodes, asset file names, class
// references, menu lists, signal hashes) declares it once, as
//     static constexpr std::string_view kClassName = "Games.Setting";
// Nested classes join with '+', as in "Games.Levels.Common+SignalStepReady".
template <class T>
concept NamedClass = requires {
    { T::kClassName } -> std::convertible_to<std::string_view>;
};

template <NamedClass T>
constexpr std::string_view ClassNameOf() {
    return T::kClassName;
}

}  // namespace Vesk
