#pragma once

namespace Vesk {

// Creation and per-frame order of the framework's components (lower runs first). A class
// without its own entry takes its nearest base class's value through ExecutionOrder().
namespace ExecutionOrder {
inline constexpr int kVeskTime = -2000;
inline constexpr int kSingleton = -1100;
inline constexpr int kSceneSingle = -1000;
inline constexpr int kAssetSingle = -1000;
inline constexpr int kDevice = -1000;
inline constexpr int kVeskCamera = -1000;
inline constexpr int kDefault = 0;
inline constexpr int kManagedCamera = 500;
}  // namespace ExecutionOrder

}  // namespace Vesk
