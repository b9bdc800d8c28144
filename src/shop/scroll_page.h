#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "framework/core/range.h"
#include "framework/device/prototype_placement.h"

namespace Engine::UI {
class GridLayout;
class RectTransform;
}  // namespace Engine::UI

namespace Shops {
class Group;
}

namespace Menus {

class ButtonProduct;

// One page of the shop: the grid of one group's products, sized to the width it is shown in,
// and the roulette that unlocks one of its locked tools.
class ScrollPage : public Engine::Component {
  public:
    Shops::Group* group = nullptr;
    Engine::Ref<Engine::UI::RectTransform> containerRectTransform;
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    Engine::Ref<Engine::UI::GridLayout> gridLayoutGroup;
    int column = 3;
    int row = 3;
    Engine::Ref<ButtonProduct> buttonProduct;
    // How the layout builds a copy of the product template.
    Vesk::PrototypeBuilder buttonProductBuilder;
    std::vector<Engine::Ref<ButtonProduct>> buttonProducts;
    int unlockStepNumber = 8;
    Vesk::Range unlockStepDuration{0.1f, 0.5f};

    Shops::Group* Group() const { return group; }
    Engine::UI::RectTransform* RectTransform() const { return rectTransform.Get(); }
    const std::vector<Engine::Ref<ButtonProduct>>& ButtonProducts() const { return buttonProducts; }

    void Initialize(Shops::Group& _group);
    // Some product of the page is a tool still locked.
    bool AvailableProductToUnlock() const;
    // The roulette over the locked tools, then the unlock of the one it stops on; _callback
    // runs at the end, or at once with nothing to unlock.
    void UnlockRandom(std::function<void()> _callback);
    // The wait after hop _step of the roulette (counting down from unlockStepNumber).
    float StepDuration(int _step) const;
    // The page's height at its container's width; sets the grid's cell only when it changes.
    float LayOut();

  private:
    std::vector<ButtonProduct*> LockedProducts() const;
};

}  // namespace Menus
