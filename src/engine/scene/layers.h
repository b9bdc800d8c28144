#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// The project's table of named layers: up to 32, index 0 is "Default". A node's layer is an
// index into it; masks select layers by bit.
namespace Layers {
inline constexpr int kMaxLayers = 32;

// Names the layer at _index (0 to 31); an empty name clears it.
void Define(int _index, std::string_view _name);
// Names the first free index and returns it; an existing name keeps its index. -1 when full.
int Add(std::string_view _name);
// The index of the named layer, or -1.
int NameToLayer(std::string_view _name);
// The name at _index, or the empty text.
std::string LayerToName(int _index);
// The mask of the named layer, or 0 when there is none.
uint32_t GetMask(std::string_view _name);
}  // namespace Layers

}  // namespace Engine
