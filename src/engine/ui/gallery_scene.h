#pragma once

#include <functional>

namespace Engine {
class Node;
}  // namespace Engine

namespace Engine::UI::Gallery {

// One of each interface widget on a 1080 x 1920 canvas, for looking at them and for the
// screen smoke test: fills, rounded panels, buttons (one disabled), a toggle, rich text, a
// grid, a vertical list, a raw image and a page snapper with page dots.
inline constexpr const char* kSceneName = "UiGallery";

// Node names the smoke test measures; each fill image is 200 x 200 units.
inline constexpr const char* kFillHorizontal = "FillHorizontal";  // 25 % from the left
inline constexpr const char* kFillVertical = "FillVertical";      // 50 % from the bottom
inline constexpr const char* kFillRadial = "FillRadial";          // 75 % clockwise from the top
inline constexpr float kFillHorizontalAmount = 0.25f;
inline constexpr float kFillVerticalAmount = 0.5f;
inline constexpr float kFillRadialAmount = 0.75f;
// The colour of the three measured fills (nothing else in the gallery uses it).
inline constexpr unsigned kFillColorHex = 0x00B8D9;

void Register();

// The game's own row at the foot of the card (a slot of kExtraSlotWidth x kExtraSlotHeight, laid
// out by _build); with it the card grows to hold the row. Cleared by Engine::ResetAll().
inline constexpr float kExtraSlotWidth = 904.0f;
inline constexpr float kExtraSlotHeight = 150.0f;
void SetExtraSection(std::function<void(Node* _slot)> _build);

}  // namespace Engine::UI::Gallery
