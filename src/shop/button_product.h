#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine {
class Node;
namespace UI {
class Image;
class UiParticles;
}  // namespace UI
}  // namespace Engine

namespace Shops {
class Item;
class ItemCutter;
class ItemVIP;
}  // namespace Shops

namespace Menus {

// One product of a shop page: a tool or a VIP, its picture or the placeholder while locked,
// the selection mark and a burst for the moment it unlocks.
class ButtonProduct : public Engine::Component {
  public:
    Shops::ItemCutter* itemCutter = nullptr;
    Shops::ItemVIP* itemVIP = nullptr;
    Engine::Ref<Engine::UI::Image> productImage;
    Engine::Ref<Engine::Node> unknownProductImage;
    Engine::Ref<Engine::Node> selectedProduct;
    Engine::Ref<Engine::UI::UiParticles> unlockParticleSystem;

    Shops::ItemCutter* ItemCutter() const { return itemCutter; }
    Shops::ItemVIP* ItemVIP() const { return itemVIP; }

    void Initialize(Shops::Item& _item);
    void Select();
    void Unselect();
    // Unlocks and equips the tool, with its pop and burst.
    void Unlock();
    // Equips an unlocked tool; anything else does nothing.
    void ButtonClick();

  private:
    void ShowUnlocked(bool _unlocked);
    Engine::Tween m_pop;
};

}  // namespace Menus
