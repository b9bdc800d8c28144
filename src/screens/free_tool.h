#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "framework/menus/menu.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine::UI

namespace Shops {
class ItemCutter;
class Selectable;
}  // namespace Shops

namespace Menus {

// Offers one random locked cutting tool for a rewarded video, every few levels. With nothing
// locked it closes before it has opened: nobody may wait for its open to end.
class FreeTool : public Vesk::Menu<FreeTool> {
  public:
    static constexpr std::string_view kClassName = "Menus.FreeTool";

    // Authored.
    Engine::Ref<Engine::UI::Image> toolImage;
    Engine::Ref<Engine::UI::CanvasGroup> toolGroup;  // the image's opacity
    Engine::Ref<Engine::UI::Text> toolLabel;
    float toolFadeTime = 0.25f;
    float toolScaleTime = 0.5f;
    float toolScaleFrom = 0.25f;
    // Played when the tool shows; may be none.
    std::function<void()> playToolParticles;

    // The offered tool; none when nothing is offered.
    Shops::ItemCutter* itemToUnlock = nullptr;

    void ButtonYes();
    void ButtonNo();
    bool Back() override {
        ButtonNo();
        return true;
    }

    // The locked tools of _category, groups in order, then items in order.
    static std::vector<Shops::ItemCutter*> LockedTools(const Shops::Selectable* _category);
    // Chooses the tool the next offer shows and starts reading its icon, so that the offer,
    // which opens in the busy frames of a level change, finds it ready. The offer chooses
    // again if that tool was unlocked meanwhile.
    static void ChooseAhead();
    // The id of the tool chosen ahead; empty when none waits for an offer.
    static const std::string& ChosenAhead();

  protected:
    void OnLoadStarted() override;
    void OnLoadEnded() override;
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override {}
};

// Registers the scene "Menu_FreeTool".
void RegisterFreeToolScene();

}  // namespace Menus
