/*
 * Fills the shop menu with pages and pagination dots, one per group of a catalogue category, and
 * keeps the title, price and unlock button in step with the page shown. A static initializer picks
 * the category and hands it to Initialize, which copies the prototypes and schedules the
 * announcement of the first page. A page change runs from OnSelectionPageChanged through ShowPage
 * to UpdateUnlockRandomButtonDisplay, and all of them rely on selectedScollPageIndex. Spending or
 * earning coins changes the player's progress and saves it at once, before the button is refreshed
 * or the unlock begins.
 */
#include "shop/shop_screen.h"

#include <algorithm>
#include <string>

#include "economy/player_progress.h"
#include "economy/wallet.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/page_snapper.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/device/color_list.h"
#include "framework/device/event_system_manager.h"
#include "game/game.h"
#include "game/setting.h"
#include "services/ads/ads_manager.h"
#include "shop/button_product.h"
#include "shop/catalogue.h"
#include "shop/scroll_page.h"
#include "shop/shop_authoring.h"
#include "ui/group_tweens.h"

namespace Menus {

void Shop::OnLoadStarted() {
    // The amount comes from the same setting that ButtonMoreCoin pays out, so label and reward
    // agree: a setting of 50 shows "+50".
    if (Engine::UI::Text* text = buttonWatchAdsPriceText.Get())
        text->SetText("+" + std::to_string(Games::Setting::CoinWatchAdsShop()));
}

void Shop::InitializeShopCutter() {
    Shop* shop = instanceTyped();
    if (!IsLoaded() || !Games::Game::ShopCutter())
        return;
    // The flag makes Initialize look for the equipped item; the VIP call passes false and leaves
    // the selection alone.
    shop->Initialize(*Games::Game::ShopCutter(), /*_tools=*/true);
}

void Shop::InitializeShopVip() {
    Shop* shop = instanceTyped();
    if (!IsLoaded() || !Games::Game::ShopVip())
        return;
    shop->Initialize(*Games::Game::ShopVip(), /*_tools=*/false);
}

void Shop::Initialize(Shops::Category& _category, bool _tools) {
    ScrollPage* model = scrollPage.Get();
    Engine::UI::Toggle* dotModel = paginationPoint.Get();
    // Pages and dots are appended in group order, because ShowPage lights the dot whose index
    // equals the page index. Either prototype may be absent, and then its list gains nothing.
    for (const std::unique_ptr<Shops::Group>& group : _category.Groups()) {
        if (model) {
            Engine::Node* copy = Vesk::BuildCopy(scrollPageBuilder, model->GetNode());
            if (ScrollPage* page = copy ? copy->GetComponent<ScrollPage>() : nullptr) {
                copy->SetActive(true);
                page->Initialize(*group);
                scrollPages.emplace_back(page);
            }
        }
        if (dotModel) {
            Engine::Node* dot = Vesk::BuildCopy(paginationPointBuilder, dotModel->GetNode());
            if (auto* toggle = dot ? dot->GetComponent<Engine::UI::Toggle>() : nullptr) {
                dot->SetActive(true);
                paginationPoints.emplace_back(toggle);
            }
        }
    }
    // Each copy is made from the prototypes, so they can go only after the loop. With both
    // references cleared, a further call would add no pages or dots.
    if (model)
        model->GetNode().Destroy();
    if (dotModel)
        dotModel->GetNode().Destroy();
    scrollPage = {};
    paginationPoint = {};

    if (_tools) {
        // A category need not be selectable, hence the checked cast. If it is not, or nothing is
        // equipped, no button matches and the selection stays as it was.
        auto* selectable = dynamic_cast<Shops::Selectable*>(&_category);
        const Shops::Item* equipped = selectable ? selectable->SelectedItem() : nullptr;
        bool found = false;
        for (const Engine::Ref<ScrollPage>& page : scrollPages) {
            for (const Engine::Ref<ButtonProduct>& button : page.Get()->ButtonProducts()) {
                // Items are compared by address, so the button must hold the very object the
                // category reports as selected. The break leaves this page's buttons, and found
                // then ends the walk over the pages.
                if (equipped && button.Get() && button.Get()->itemCutter == equipped) {
                    SetSelectedButton(button.Get());
                    found = true;
                    break;
                }
            }
            if (found)
                break;
        }
    }

    // The row is told to show its second page, then its first, once laid out. A row of one
    // page raises no change for that, so the first page is announced whatever the count.
    Engine::Ref<Shop> self(this);
    // The call runs after a delay, so it holds a reference instead of a bare pointer and gives up
    // if the shop has gone by then.
    Engine::Tweens::DelayedCall(
        ShopAuthoring::Get().firstPageDelay,
        [self] {
            Shop* shop = self.Get();
            if (!shop)
                return;
            if (Engine::UI::PageSnapper* snap = shop->horizontalScrollSnap.Get()) {
                snap->GoToPage(1, false);
                snap->GoToPage(0, false);
            }
            // A negative index means no page change has been accepted yet. If the jumps above
            // already raised one, the index is 0 or more and the page is not announced again.
            if (shop->selectedScollPageIndex < 0 && !shop->scrollPages.empty())
                shop->OnSelectionPageChanged(0);
        },
        /*_realTime=*/true)
        .SetOwner(&GetNode());
}

void Shop::SetSelectedButton(ButtonProduct* _buttonProduct) {
    Shop* shop = instanceTyped();
    if (!IsLoaded())
        return;
    // The old button is unselected before the new one is selected, so passing the current button
    // again still ends with it selected. Null just clears the selection.
    if (ButtonProduct* previous = shop->selectedButton.Get())
        previous->Unselect();
    shop->selectedButton = Engine::Ref<ButtonProduct>(_buttonProduct);
    if (_buttonProduct)
        _buttonProduct->Select();
}

ScrollPage* Shop::SelectedPage() const {
    // The index is -1 until the first accepted page change, so callers must be ready for null.
    // With 3 pages, 0 to 2 are valid and 3 gives null.
    if (selectedScollPageIndex < 0 ||
        selectedScollPageIndex >= static_cast<int>(scrollPages.size()))
        return nullptr;
    return scrollPages[static_cast<size_t>(selectedScollPageIndex)].Get();
}

const Shops::Coin* Shop::CoinGroup(const ScrollPage& _page) {
    const auto* coin = dynamic_cast<const Shops::Coin*>(_page.Group());
    // A page with no group gives null silently; the error is kept for a group of another kind.
    if (!coin && _page.Group()) {
        Engine::Log::Error("The shop page " + _page.Group()->Label() +
                           " is not a coin group: it has no price and nothing to unlock there");
    }
    return coin;
}

void Shop::OnSelectionPageChanged(int _page) {
    // Only a page there is becomes the selection, so later refreshes never read past the list.
    if (_page < 0 || _page >= static_cast<int>(scrollPages.size()))
        return;
    // The index is stored first because ShowPage ends in a refresh that finds its page through
    // SelectedPage.
    selectedScollPageIndex = _page;
    ShowPage(_page);
}

// Needs an index already checked by the caller, since the list is read without a range test.
void Shop::ShowPage(int _page) {
    ScrollPage* page = scrollPages[static_cast<size_t>(_page)].Get();
    for (size_t i = 0; i < paginationPoints.size(); ++i) {
        if (Engine::UI::Toggle* dot = paginationPoints[i].Get())
            dot->SetIsOn(static_cast<int>(i) == _page, false);
    }
    if (!page || !page->Group())
        return;
    if (Engine::UI::Text* title = titleText.Get())
        title->SetText(page->Group()->Label());
    const Shops::Coin* coin = CoinGroup(*page);
    // A page without a coin group blanks the price, so the one from the previous page does not
    // linger.
    if (Engine::UI::Text* price = buttonUnlockRandomPriceText.Get())
        price->SetText(coin ? std::to_string(coin->Cost()) : "");
    UpdateUnlockRandomButtonDisplay();
}

void Shop::UpdateUnlockRandomButtonDisplay() {
    Shop* shop = instanceTyped();
    if (!IsLoaded())
        return;
    ScrollPage* page = shop->SelectedPage();
    if (!page)
        return;
    // Cast directly and not through CoinGroup, which would log an error at each refresh of a page
    // of another kind.
    const Shops::Coin* coin = dynamic_cast<const Shops::Coin*>(page->Group());
    const Saves::PlayerProgress* progress = Games::Game::PlayerProgress();
    // Holding exactly the cost is enough: at a cost of 200, 200 coins enable the button and 199 do
    // not. Missing progress counts as not affordable.
    const bool affordable = coin && progress && progress->Money() >= coin->Cost();
    if (Engine::UI::CanvasGroup* group = shop->buttonUnlockRandomCanvasGroup.Get())
        group->SetInteractable(affordable);
    if (Engine::UI::Button* button = shop->unlockRandomButton.Get())
        button->SetInteractable(affordable);
    if (shop->buttonUnlockRandomContentCanvasGroup.Get()) {
        Vesk::GroupTweens::AlphaTo(shop->buttonUnlockRandomContentCanvasGroup,
                                   affordable ? 1.0f : 0.5f, 0.1f)
            .SetOwner(&shop->GetNode());
    }
    // Lack of money only dims and disables the button. It is hidden when the group has no price or
    // nothing is left to unlock.
    if (Engine::UI::Button* button = shop->unlockRandomButton.Get())
        button->GetNode().SetActive(coin && page->AvailableProductToUnlock());
}

void Shop::ButtonUnlockRandom() {
    Engine::Ref<Shop> self(this);
    Vesk::EventSystemManager::Click([self](std::function<void()> _reEnable) {
        Shop* shop = self.Get();
        ScrollPage* page = shop ? shop->SelectedPage() : nullptr;
        const Shops::Coin* coin = page ? CoinGroup(*page) : nullptr;
        Saves::PlayerProgress* progress = Games::Game::PlayerProgress();
        // The conditions are tested again at the click, whatever the button last displayed, so
        // this purchase cannot take the balance below zero.
        if (!page || !coin || !progress || !page->AvailableProductToUnlock() ||
            progress->Money() < coin->Cost()) {
            _reEnable();
            return;
        }
        // The price is taken and saved before the page unlocks: 500 coins at a cost of 200 leave
        // 300. _reEnable is handed on to UnlockRandom instead of being called here.
        progress->AddMoney(-coin->Cost());
        progress->Save();
        Wallet::AnimateRemoveMoney();
        page->UnlockRandom(_reEnable);
    });
}

void Shop::ButtonMoreCoin() {
    Vesk::EventSystemManager::Click([](std::function<void()> _reEnable) {
        // The answer may come after the shop has closed: it pays and saves all the same, and
        // only the class-level refresh, which does nothing then, touches the screen.
        auto answer = [](bool _rewarded) {
            if (!_rewarded) {
                UpdateUnlockRandomButtonDisplay();
                return;
            }
            const int32_t coins = Games::Setting::CoinWatchAdsShop();
            if (Saves::PlayerProgress* progress = Games::Game::PlayerProgress()) {
                progress->AddMoney(coins);
                progress->Save();
            }
            Wallet::AnimateGiftMoney(coins, 1.0f, 0.2f, Engine::UI::Canvas::ScreenSize() * 0.5f,
                                     0.33f, Vesk::ColorList::GetColor("UI_Primary"));
            UpdateUnlockRandomButtonDisplay();
        };
        if (auto* ads = VantorTools::Ads::AdsManager::Instance()) {
            ads->ShowRewardedVideo(answer);
        } else {
            Engine::Log::Warning("No rewarded video can be shown: the ads manager is not there");
            // Without a manager the request is answered as not rewarded, which pays nothing and
            // just refreshes the button.
            answer(false);
        }
        // Called once the request is made, without waiting for a rewarded answer.
        _reEnable();
    });
}

void Shop::ButtonReturn() {
    // _reEnable is attached to the end of the unloading, not run at the click.
    Vesk::EventSystemManager::Click(
        [](std::function<void()> _reEnable) { Unloader().AtEnd(_reEnable).Start(); });
}

void Shop::OnLateFrame() {
    // The view takes the height of the tallest page, not of the one shown: pages of 600, 900 and
    // 750 give 900. No pages give 0. The size is written only when it differs, and the width is
    // kept.
    float tallest = 0.0f;
    for (const Engine::Ref<ScrollPage>& page : scrollPages) {
        if (ScrollPage* p = page.Get())
            tallest = std::max(tallest, p->LayOut());
    }
    Engine::UI::RectTransform* view = rectTransformScrollView.Get();
    if (view && view->SizeDelta().y != tallest)
        view->SetSizeDelta({view->SizeDelta().x, tallest});
}

}  // namespace Menus
