#pragma once

#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "framework/device/prototype_placement.h"
#include "framework/menus/menu.h"

namespace Engine {
class Node;
namespace UI {
class Button;
class CanvasGroup;
class PageSnapper;
class RectTransform;
class Text;
class Toggle;
}  // namespace UI
}  // namespace Engine

namespace Shops {
class Category;
class Coin;
}  // namespace Shops

namespace Menus {

class ButtonProduct;
class ScrollPage;

// The shop between levels: one category of the catalogue (the tools or the VIPs) as a row of
// snapping pages, a page per group. Its class-level operations do nothing while it is not
// loaded.
class Shop : public Vesk::Menu<Shop> {
  public:
    static constexpr std::string_view kClassName = "Menus.Shop";

    Engine::Ref<Engine::UI::PageSnapper> horizontalScrollSnap;
    Engine::Ref<Engine::UI::RectTransform> rectTransformScrollView;
    Engine::Ref<Engine::UI::RectTransform> rectTransformScrollViewContent;
    Engine::Ref<Engine::UI::Text> titleText;
    Engine::Ref<ScrollPage> scrollPage;
    Vesk::PrototypeBuilder scrollPageBuilder;
    std::vector<Engine::Ref<ScrollPage>> scrollPages;
    int selectedScollPageIndex = -1;
    Engine::Ref<Engine::UI::Toggle> paginationPoint;
    Vesk::PrototypeBuilder paginationPointBuilder;
    std::vector<Engine::Ref<Engine::UI::Toggle>> paginationPoints;
    Engine::Ref<Engine::UI::Button> unlockRandomButton;
    Engine::Ref<Engine::UI::CanvasGroup> buttonUnlockRandomCanvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> buttonUnlockRandomContentCanvasGroup;
    Engine::Ref<Engine::UI::Text> buttonUnlockRandomPriceText;
    Engine::Ref<Engine::UI::Text> buttonWatchAdsPriceText;
    Engine::Ref<ButtonProduct> selectedButton;

    // Builds the pages of the tools and highlights the equipped one.
    static void InitializeShopCutter();
    static void InitializeShopVip();
    static void SetSelectedButton(ButtonProduct* _buttonProduct);
    static void UpdateUnlockRandomButtonDisplay();

    void OnSelectionPageChanged(int _page);
    void ButtonReturn();
    bool Back() override {
        ButtonReturn();
        return true;
    }
    void ButtonUnlockRandom();
    void ButtonMoreCoin();

    // The page shown, or none before the first page change.
    ScrollPage* SelectedPage() const;
    // The shown page's group as a coin group; none (after one error line) for another kind.
    static const Shops::Coin* CoinGroup(const ScrollPage& _page);

    uint8_t Steps() const override { return Engine::kStepLateFrame; }

  protected:
    void OnLoadStarted() override;
    void OnLoadEnded() override {}
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override {}
    void OnLateFrame() override;

  private:
    void Initialize(Shops::Category& _category, bool _tools);
    void ShowPage(int _page);
    float m_lastScrollHeight = -1.0f;
};

// Registers the scene "Menu_Shop".
void RegisterShopScene();

}  // namespace Menus
