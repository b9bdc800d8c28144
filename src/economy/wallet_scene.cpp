/*
 * Builds the node tree of the money overlay in code and fills in the references the wallet
 * component works with. Build makes the canvas and the Wallet first, because BuildBar writes its
 * bar, count and icon straight into that component. The gift text and the coin holder follow under
 * the same root. The function that makes a coin is used once for the template and also stored in
 * the wallet, so copies get the same parts.
 */
#include <string>

#include "economy/wallet.h"
#include "engine/scene/node.h"
#include "engine/scene/register_once.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "framework/device/color_list.h"
#include "game/names/scenes.h"
#include "ui/menu_parts.h"
#include "ui/screen_elements.h"

namespace Menus {
namespace {

using Engine::Node;
using Engine::UI::CreateUiNode;
using Engine::UI::RectOf;
using Vesk::MenuParts::Art;
using Vesk::ScreenElements::Centred;
using Vesk::ScreenElements::FadeGroup;
using Vesk::ScreenElements::Label;
using Vesk::ScreenElements::Paint;

// The screen's authored values. Above the play overlays and the outcome screens, under the
// splash: coins fly over everything the game shows.
constexpr int kSortingOrder = 90;
constexpr float kBarHeight = 128.0f;
constexpr float kBarWidth = 380.0f;
constexpr float kIconSize = 132.0f;
constexpr float kCoinSize = 104.0f;
constexpr float kEdge = 48.0f;  // from the screen's sides
const char* const kCoinArt = "art/characters/coin.png";

// The money bar: a plum pill with a gold coin at its left end and the count in it.
void BuildBar(Node* _root, Wallet* _wallet) {
    Node* bar = CreateUiNode("Bar", _root);
    auto& barRect = RectOf(*bar);
    barRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    barRect.SetPivot({0.5f, 1.0f});
    // The anchors span the parent's width, so the negative width is a margin: the bar is 96 units
    // narrower than the screen, 48 a side, and 148 tall.
    barRect.SetSizeDelta({-2.0f * kEdge, kBarHeight + 20.0f});
    barRect.SetAnchoredPosition({0.0f, -150.0f});

    Node* money = CreateUiNode("MoneyBar", bar);
    auto& moneyRect = RectOf(*money);
    moneyRect.Place({1.0f, 0.5f}, {kBarWidth, kBarHeight});
    moneyRect.SetPivot({1.0f, 0.5f});
    // Anchor and pivot both sit on the right edge, so a change of width moves the left end and the
    // right end stays put.
    moneyRect.SetAnchoredPosition({0.0f, 0.0f});
    auto* group = FadeGroup(money);

    Node* outline = CreateUiNode("Outline", money);
    RectOf(*outline).Stretch();
    Paint(outline, Vesk::ColorList::GetColor("Outline"), kBarHeight * 0.5f);
    Node* fill = CreateUiNode("Fill", money);
    RectOf(*fill).Stretch(7.0f);
    // The inset of 7 is taken off the radius too (64 - 7 = 57), which keeps the outline an even
    // ring round the ends.
    Paint(fill, Vesk::ColorList::GetColor("UI_Background"), kBarHeight * 0.5f - 7.0f);
    Node* shine = CreateUiNode("Shine", money);
    auto& shineRect = RectOf(*shine);
    shineRect.SetAnchors({0.0f, 0.5f}, {1.0f, 1.0f});
    shineRect.SetOffsetMin({kIconSize * 0.55f, 4.0f});
    // From 4 above the middle to 16 below the top leaves 64 - 20 = 44 units of height, so the
    // radius of 22 makes the shine a pill as well.
    shineRect.SetOffsetMax({-30.0f, -16.0f});
    Paint(shine, Engine::Color::White().WithAlpha(0.12f), 22.0f);

    Node* count = CreateUiNode("Count", money);
    auto& countRect = RectOf(*count);
    countRect.Stretch();
    countRect.SetOffsetMin({kIconSize * 0.6f, 0.0f});
    countRect.SetOffsetMax({-28.0f, 0.0f});
    Engine::UI::Text* text =
        Label(count, "0", 76.0f, Engine::Color::White(), Engine::Render::FontFace::Title, 6.0f);
    text->alignment = Engine::Render::TextAlign::Right;
    text->wrap = false;

    // The centre lies at -190 + 18 = -172, so the 132 wide icon hangs 48 units over the bar's left
    // end and covers its first 84.
    Node* icon =
        Art("CoinIcon", money, {-kBarWidth * 0.5f + 18.0f, 0.0f}, {kIconSize, kIconSize}, kCoinArt);

    _wallet->barRectTransform = Engine::Ref<Engine::UI::RectTransform>(&barRect);
    _wallet->moneyBarTransform = Engine::Ref<Engine::UI::RectTransform>(&moneyRect);
    _wallet->moneyBarCanvasGroup = Engine::Ref<Engine::UI::CanvasGroup>(group);
    _wallet->moneyText = Engine::Ref<Engine::UI::Text>(text);
    _wallet->floatingCoinIcon = Engine::Ref<Node>(icon);
    // Both references name one node: whatever moves or scales the icon also affects the landing
    // reference.
    _wallet->floatingCoinIconPosition = Engine::Ref<Node>(icon);
}

// Each call makes a separate coin with its own fade group, already linked to its FloatingCoin.
Node* BuildCoin(Node* _parent) {
    Node* coin = Art("Coin", _parent, {0.0f, 0.0f}, {kCoinSize, kCoinSize}, kCoinArt);
    auto* group = FadeGroup(coin);
    auto* floating = coin->AddComponent<FloatingCoin>();
    floating->canvasGroup = Engine::Ref<Engine::UI::CanvasGroup>(group);
    return coin;
}

void Build(Engine::Scene&) {
    Node* root = Node::Create("Wallet");
    root->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(kSortingOrder);
    auto* wallet = root->AddComponent<Wallet>();
    BuildBar(root, wallet);

    Node* gift = Centred("GiftText", root, 0.0f, {900.0f, 260.0f});
    auto* giftGroup = FadeGroup(gift);
    Engine::UI::Text* giftText =
        Label(gift, "+0", 120.0f, Vesk::ColorList::GetColor("UI_Secondary"),
              Engine::Render::FontFace::Title, 10.0f);
    giftText->wrap = false;
    wallet->floatingTextCanvasGroup = Engine::Ref<Engine::UI::CanvasGroup>(giftGroup);
    wallet->floatingTextText = Engine::Ref<Engine::UI::Text>(giftText);

    Node* coins = CreateUiNode("Coins", root);
    RectOf(*coins).Stretch();
    // The builder has to stay the function that made the template below, or copies would differ
    // from it.
    wallet->floatingCoinBuilder = BuildCoin;
    wallet->floatingCoin =
        Engine::Ref<FloatingCoin>(BuildCoin(coins)->GetComponent<FloatingCoin>());
}

}  // namespace

void RegisterWalletScene() {
    Engine::SceneManager::RegisterOnce(Games::Scenes::Menu_Wallet, Build);
}

}  // namespace Menus
