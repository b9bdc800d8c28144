#pragma once

namespace Engine {
class Node;
}  // namespace Engine

namespace VantorTools::Ads {

// The widget gallery's rewarded button: tapping it plays a local video through the ads
// manager, and the row says what came back.
void BuildGalleryRewardedButton(Engine::Node* _slot);

}  // namespace VantorTools::Ads
