/*
 * Builds the shop screen in code as a tree of nodes and registers it as a scene. Build makes the
 * root with its Shop component, a backdrop, and a frame whose rows are stacked vertically: title,
 * pages, dots, two offers and the way back. Products, pages and dots are each made once as a
 * template, and the function that made them is stored beside it as the builder for further copies.
 * Components are tied together by Refs set here, and taps go to Shop or ButtonProduct methods
 * through listeners that first check their target still exists.
 */
#include <string>

#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/scene/register_once.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/page_snapper.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_node.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/vertical_layout.h"
#include "framework/device/color_list.h"
#include "game/names/scenes.h"
#include "shop/adaptatif_vertical_layout.h"
#include "shop/button_product.h"
#include "shop/scroll_page.h"
#include "shop/shop_authoring.h"
#include "shop/shop_screen.h"
#include "ui/menu_parts.h"
#include "ui/screen_elements.h"

namespace Menus {
namespace {

using Engine::Color;
using Engine::Node;
using Engine::Ref;
using Engine::Vector2;
using Engine::UI::CreateUiNode;
using Engine::UI::RectOf;
using Vesk::ColorList;
using Vesk::MenuParts::Art;
using Vesk::MenuParts::RaisedButton;
using Vesk::MenuParts::Row;
using Vesk::ScreenElements::Centred;
using Vesk::ScreenElements::Label;
using Vesk::ScreenElements::Paint;

// Over the home screen and the end-of-level panel, under the wallet that counts its coins.
constexpr int kSortingOrder = 85;
// Used for both the horizontal and the vertical gap between cards.
constexpr float kGridSpacing = 36.0f;
// Shared by the two offers, which keeps them the same height in the stack.
constexpr Vector2 kButtonSize{700.0f, 170.0f};

// Makes a child that follows its parent's size. A positive inset keeps it inside the edges, like
// the picture's 34; a negative one reaches past them, like the selection mark's -8.
Node* Stretched(const std::string& _name, Node* _parent, float _inset = 0.0f) {
    Node* n = CreateUiNode(_name, _parent);
    RectOf(*n).Stretch(_inset);
    return n;
}

// One product card: the card, its picture or the padlock, the equipped frame and a burst.
Node* BuildProduct(Node* _parent) {
    // BuildPage uses this function twice, for the template and as the builder of its copies, so
    // whatever a card needs, its listener included, has to be set up here.
    Node* n = CreateUiNode("ButtonProduct", _parent);
    RectOf(*n).Place({0.0f, 1.0f}, {200.0f, 200.0f});
    auto* card = n->AddComponent<Engine::UI::Image>();
    card->SetSprite(Engine::Render::Textures::LoadSprite("art/ui/shop_tile.png"));
    auto* product = n->AddComponent<ButtonProduct>();
    // The listener holds a Ref and not the raw pointer, so a tap that comes after the component is
    // gone does nothing.
    Ref<ButtonProduct> ref(product);
    n->AddComponent<Engine::UI::Button>()->onClick.AddListener([ref] {
        if (ButtonProduct* p = ref.Get())
            p->ButtonClick();
    });
    // No sprite is set, since a template has no item yet.
    Node* picture = Stretched("Picture", n, 34.0f);
    auto* image = picture->AddComponent<Engine::UI::Image>();
    image->SetPreserveAspect(true);
    // The picture, the padlock and the mark lie over the card and would otherwise take the taps
    // meant for its button.
    image->SetTapTarget(false);
    product->productImage = Ref<Engine::UI::Image>(image);
    Node* unknown = Stretched("Unknown", n);
    auto* locked = unknown->AddComponent<Engine::UI::Image>();
    locked->SetSprite(Engine::Render::Textures::LoadSprite("art/ui/shop_locked.png"));
    locked->SetTapTarget(false);
    product->unknownProductImage = Ref<Node>(unknown);
    Node* selected = Stretched("Selected", n, -8.0f);
    auto* mark = selected->AddComponent<Engine::UI::Image>();
    mark->SetSprite(Engine::Render::Textures::LoadSprite("art/ui/shop_selected.png"));
    mark->SetTapTarget(false);
    product->selectedProduct = Ref<Node>(selected);
    Node* burstNode = Centred("UnlockBurst", n, 0.0f, {0.0f, 0.0f});
    auto* burst = burstNode->AddComponent<Engine::UI::UiParticles>();
    burst->sprite = Engine::Render::Textures::LoadSprite("art/ui/sparkle.png");
    burst->startColors = {ColorList::GetColor("UI_Secondary"), ColorList::GetColor("UI_Primary"),
                          Color::White()};
    burst->bursts = {{0.0f, 24}};
    burst->startLifetime = 0.8f;
    burst->startSpeedMin = 300.0f;
    burst->startSpeedMax = 700.0f;
    burst->startSizeMin = 40.0f;
    burst->startSizeMax = 80.0f;
    burst->gravity = {0.0f, -700.0f};
    burst->shapeRadius = 60.0f;
    burst->spinMax = 240.0f;
    burst->duration = 0.1f;
    burst->unscaledTime = true;
    product->unlockParticleSystem = Ref<Engine::UI::UiParticles>(burst);
    return n;
}

// One page: the snapper places it; its grid hangs from its top at the height it needs.
Node* BuildPage(Node* _parent, Engine::UI::RectTransform* _container) {
    // Two nodes share the work: the outer one fills the view and carries ScrollPage, while the
    // inner "Content" holds the grid and is the one LayOut resizes.
    const ShopAuthoring& authored = ShopAuthoring::Get();
    Node* n = CreateUiNode("ScrollPage", _parent);
    RectOf(*n).Stretch();
    auto* page = n->AddComponent<ScrollPage>();
    page->column = authored.column;
    page->unlockStepNumber = authored.unlockStepNumber;
    page->unlockStepDuration = authored.unlockStepDuration;
    page->containerRectTransform = Ref<Engine::UI::RectTransform>(_container);
    Node* content = CreateUiNode("Content", n);
    // The 300 is only a starting height, which LayOut replaces once it knows the number of rows.
    RectOf(*content).Place({0.5f, 1.0f}, {_container->Size().x, 300.0f});
    // With the pivot at the top centre, a change of height moves the bottom edge and leaves the
    // first row in place.
    RectOf(*content).SetPivot({0.5f, 1.0f});
    auto* grid = content->AddComponent<Engine::UI::GridLayout>();
    // Must match page->column: LayOut works out the cell width from that count, and the grid
    // breaks its rows by this one.
    grid->fixedColumnCount = authored.column;
    grid->spacing = {kGridSpacing, kGridSpacing};
    // A page of fewer products than columns keeps them in the middle.
    grid->childAlignment = Engine::UI::ChildAlignment::UpperCenter;
    page->rectTransform = Ref<Engine::UI::RectTransform>(&RectOf(*content));
    page->gridLayoutGroup = Ref<Engine::UI::GridLayout>(grid);
    page->buttonProductBuilder = BuildProduct;
    // The template sits in the grid itself until ScrollPage::Initialize has made its copies and
    // switches it off.
    page->buttonProduct = Ref<ButtonProduct>(BuildProduct(content)->GetComponent<ButtonProduct>());
    return n;
}

Node* BuildDot(Node* _parent) {
    Node* n = CreateUiNode("PaginationPoint", _parent);
    RectOf(*n).Place({0.5f, 0.5f}, {40.0f, 40.0f});
    // An unlit dot is the background colour taken 35% of the way to white; the lit mark laid over
    // it is fully white.
    Paint(n, Color::Lerp(ColorList::GetColor("UI_Background"), Color::White(), 0.35f), 20.0f);
    auto* toggle = n->AddComponent<Engine::UI::Toggle>();
    // The dots only show the current page, so tapping one must not switch it.
    toggle->SetInteractable(false);
    Node* on = Stretched("On", n);
    Paint(on, Color::White(), 20.0f);
    toggle->SetMark(on);
    toggle->SetIsOn(false, false);
    return n;
}

// The order of creation matters: the backdrop comes before the frame so that it lies behind it,
// and the rows are added to the frame from top to bottom.
void Build(Engine::Scene&) {
    const ShopAuthoring& authored = ShopAuthoring::Get();
    const Color white = Color::White();
    const Color plum = ColorList::GetColor("UI_Background");
    Node* root = Node::Create("Shop");
    root->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(kSortingOrder);
    auto* shop = root->AddComponent<Shop>();

    // The salon stays faintly visible behind; the backdrop takes every stray tap.
    Node* backdrop = Stretched("Backdrop", root);
    Paint(backdrop, Color{plum.r, plum.g, plum.b, 0.94f}, 0.0f, true);

    Node* frame = Stretched("Frame", root);
    auto* adaptive = frame->AddComponent<AdaptatifVerticalLayout>();
    auto* stack = frame->AddComponent<Engine::UI::VerticalLayout>();
    stack->spacing = 44.0f;
    // Gives the frame's direct children their width, which is why the offers hang straight from it
    // and the narrower Back button sits inside a row of its own.
    stack->controlChildWidth = true;
    adaptive->rectTransform = Ref<Engine::UI::RectTransform>(&RectOf(*frame));
    adaptive->verticalLayoutGroup = Ref<Engine::UI::VerticalLayout>(stack);
    adaptive->ratio = authored.ratio;
    adaptive->left = authored.left;
    adaptive->right = authored.right;
    adaptive->top = authored.top;
    adaptive->bottom = authored.bottom;
    // Called last, once the references and all the insets it works from are in place.
    adaptive->Apply();

    Node* title = Row("Title", frame, 150.0f);
    // Starts blank; the shop keeps the reference so that the title can be set later.
    shop->titleText = Ref<Engine::UI::Text>(
        Label(title, "", 112.0f, white, Engine::Render::FontFace::Title, 8.0f));

    Node* view = Row("ScrollView", frame, 300.0f);
    // The whole row takes swipes, between the cards as well as on them.
    Paint(view, Color{1.0f, 1.0f, 1.0f, 0.0f}, 0.0f, true);
    auto* snap = view->AddComponent<Engine::UI::PageSnapper>();
    shop->horizontalScrollSnap = Ref<Engine::UI::PageSnapper>(snap);
    // The view and its content are the same node here, because the pages hang directly from the
    // view.
    shop->rectTransformScrollView = Ref<Engine::UI::RectTransform>(&RectOf(*view));
    shop->rectTransformScrollViewContent = Ref<Engine::UI::RectTransform>(&RectOf(*view));
    // Captured by the listeners below, so an event that arrives after the shop is gone is ignored.
    Ref<Shop> self(shop);
    snap->onPageChanged.AddListener([self](int _page) {
        if (Shop* s = self.Get())
            s->OnSelectionPageChanged(_page);
    });
    // The page builder keeps this raw pointer, so it may run only while the view exists. Pages
    // take their width from it.
    Engine::UI::RectTransform* container = &RectOf(*view);
    shop->scrollPageBuilder = [container](Node* _parent) { return BuildPage(_parent, container); };
    shop->scrollPage = Ref<ScrollPage>(BuildPage(view, container)->GetComponent<ScrollPage>());

    Node* dots = Row("Pagination", frame, 40.0f);
    auto* dotGrid = dots->AddComponent<Engine::UI::GridLayout>();
    dotGrid->cellSize = {40.0f, 40.0f};
    dotGrid->spacing = {28.0f, 0.0f};
    dotGrid->childAlignment = Engine::UI::ChildAlignment::UpperCenter;
    shop->paginationPointBuilder = BuildDot;
    shop->paginationPoint =
        Ref<Engine::UI::Toggle>(BuildDot(dots)->GetComponent<Engine::UI::Toggle>());

    // The two offers span the frame; a hidden unlock button leaves no gap in the stack.
    Node* unlock = RaisedButton("ButtonUnlockRandom", frame, {0, 0}, kButtonSize,
                                ColorList::GetColor("UI_Primary"), [self] {
                                    if (Shop* s = self.Get())
                                        s->ButtonUnlockRandom();
                                });
    // RaisedButton returns the node that content goes into; the Button component is on its parent.
    // The group that covers the whole offer therefore has to be added to the parent.
    Node* unlockButton = unlock->Parent();
    auto* unlockGroup = unlockButton->AddComponent<Engine::UI::CanvasGroup>();
    shop->unlockRandomButton =
        Ref<Engine::UI::Button>(unlockButton->GetComponent<Engine::UI::Button>());
    shop->buttonUnlockRandomCanvasGroup = Ref<Engine::UI::CanvasGroup>(unlockGroup);
    Node* unlockContent = Stretched("Content", unlock);
    // A second group, over the label, coin and price only, lets them fade while the button's face
    // keeps its own opacity.
    auto* contentGroup = Vesk::ScreenElements::FadeGroup(unlockContent);
    shop->buttonUnlockRandomContentCanvasGroup = Ref<Engine::UI::CanvasGroup>(contentGroup);
    Label(Centred("Label", unlockContent, {-110.0f, 0.0f}, {420.0f, 130.0f}), "Unlock one", 68.0f,
          white, Engine::Render::FontFace::Title, 6.0f);
    Art("Coin", unlockContent, {150.0f, 0.0f}, {84.0f, 84.0f}, "art/characters/coin.png");
    // The price starts blank and is reached through this reference, while "Unlock one" beside it
    // is fixed text.
    shop->buttonUnlockRandomPriceText = Ref<Engine::UI::Text>(
        Label(Centred("Price", unlockContent, {250.0f, 0.0f}, {150.0f, 120.0f}), "", 64.0f, white,
              Engine::Render::FontFace::Title, 6.0f));

    Node* more = RaisedButton("ButtonMoreCoin", frame, {0, 0}, kButtonSize,
                              ColorList::GetColor("UI_Secondary"), [self] {
                                  if (Shop* s = self.Get())
                                      s->ButtonMoreCoin();
                              });
    Art("Video", more, {-200.0f, 0.0f}, {130.0f, 130.0f}, "art/ui/video.png");
    shop->buttonWatchAdsPriceText =
        Ref<Engine::UI::Text>(Label(Centred("Price", more, {20.0f, 0.0f}, {260.0f, 130.0f}), "+",
                                    72.0f, white, Engine::Render::FontFace::Title, 6.0f));
    Art("Coin", more, {200.0f, 0.0f}, {90.0f, 90.0f}, "art/characters/coin.png");

    // The row takes the full width in the stack, and the button inside keeps its own 420.
    Node* backRow = Row("ReturnRow", frame, 150.0f);
    Node* back = RaisedButton("ButtonReturn", backRow, {0, 0}, {420.0f, 150.0f}, white, [self] {
        if (Shop* s = self.Get())
            s->ButtonReturn();
    });
    Label(back, "Back", 68.0f, plum, Engine::Render::FontFace::Title, 0.0f);
    // The animations are given the frame and not the root, so the backdrop is outside the node
    // they are handed.
    Vesk::MenuParts::AddOpenCloseAnimations(*shop, frame);
}

}  // namespace

// Has to run before the shop scene is first asked for by name. It hands over Build as the function
// that makes the scene and creates no nodes itself.
void RegisterShopScene() {
    Engine::SceneManager::RegisterOnce(Games::Scenes::Menu_Shop, Build);
}

}  // namespace Menus
