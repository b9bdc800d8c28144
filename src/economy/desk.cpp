/*
 * Builds the counter scene in code: the piggy bank, the calendar sheet, the VIP carpet and the
 * money labels, with the references between them. BuildDesk makes the root and hangs the parts on
 * it, then records them in one shared state that CurrentDesk reads back until a reset clears it.
 * The root stands at the bottom of the view, so heights on the desk count from there. DeskFraming
 * keeps it there when the screen ratio changes, and moves the resting places that the pig and the
 * sheet remember along with it.
 */
#include "economy/desk.h"

#include <string>

#include "characters/character_camera.h"
#include "economy/calendar.h"
#include "economy/piggy_bank.h"
#include "engine/core/reset.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/device/color_list.h"
#include "framework/device/device.h"
#include "game/names/layers.h"
#include "ui/screen_elements.h"
#include "ui/world_anchor.h"

namespace Economy {
namespace {

using Engine::Node;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Render::ParticleSystem;
using Engine::Render::SpriteRenderer;

// Sorting: the counter and its objects over the customer and under the tools, the carpet on
// the counter under the pig and the sheet; the centred pig's glory over everything but the pig.
constexpr int kCounterOrder = 40;
constexpr int kCarpetOrder = 42;
// The sheet takes 45 and its four marks 46 to 49, so whatever is to cover the marks must start at
// 50.
constexpr int kCalendarOrder = 45;
// The rays take 60, the haze 61 and the coin rain 62.
constexpr int kGloryOrder = 60;
// The glow sits just behind the pig at 69; body, coins, window, shine and burst take 70 to 74 in
// that order.
constexpr int kPigOrder = 70;
// Under every screen.
constexpr int kLabelCanvasOrder = -20;

constexpr float kCounterTop = 2.2f;  // the top board's surface above the view's bottom
constexpr Vesk::Range kRatioRange{0.45f, 0.75f};
// The world is drawn in a portrait strip at most 9:16 wide, so a wider screen's view is
// narrower in world units (11.5 x 0.5625 each side at 0.75) than a phone's: the objects come
// in a little at both ends of the range.
constexpr Vesk::Range kPigPositions{4.9f, 4.55f};
constexpr Vesk::Range kCalendarPositions{-4.5f, -4.05f};
// The pig and the sheet are placed by their centres, so half a height is added to the counter's
// top to stand them on it: 2.2 + 1.45 = 3.65 for the pig, 2.2 + 1.75 = 3.95 for the sheet.
constexpr float kPigHalfHeight = 1.45f;
constexpr float kCalendarHalfHeight = 1.75f;
// The customer's body covers the floor at every ratio, so the carpet is rolled out over the
// counter, which follows the view's bottom: its foot a little above that bottom.
constexpr float kCarpetFoot = 0.2f;

// The pig's art is drawn at a tenth of its size (its body stands at scale 10).
constexpr float kPigPixelsPerUnit = 1000.0f;
// Inside the body's space: the belly window's centre and its bottom edge.
constexpr Vector2 kWindowCentre{-0.010f, -0.008f};
// The coins grow upward from this line. It is in the body's space, which is scaled by 10, so it
// lies 0.45 units below the body's centre.
constexpr float kWindowBottom = -0.045f;

// Holds references, not plain pointers, so that CurrentDesk can tell when the desk has been
// destroyed.
struct DeskState {
    Ref<Node> root;
    Ref<PiggyBank> piggyBank;
    Ref<Calendar> calendar;
    Ref<VipDecor> vipDecor;
};
DeskState& S() {
    static DeskState state;
    // The reset is registered once, on first use. It empties the state in place, so the object
    // behind the returned reference stays the same.
    static bool registered = [] {
        Engine::RegisterReset("Economy::Desk", [] { S() = DeskState{}; });
        return true;
    }();
    (void)registered;
    return state;
}

// The name refers to the layer only; the node is not disabled. The position is in the parent's
// space, or the world's when the parent is null.
Node* Hidden(const std::string& _name, Node* _parent, Vector3 _local) {
    Node* node = Node::Create(_name, _parent);
    node->SetLocalPosition(_local);
    node->SetLayer(Games::Layers::HiddenOnPicture.Get());
    return node;
}

// _art is the bare file name, and _ppu sets the size: 100 pixels are 1 unit at 100 and 0.1 unit at
// 1000. A pivot of {0.5, 0} puts the bottom edge of the art on the node, which the counter, the
// carpet and the coin level rely on.
SpriteRenderer* Sprite(Node* _node, const std::string& _art, float _ppu, int _order,
                       Vector2 _pivot = {0.5f, 0.5f}) {
    auto* renderer = _node->AddComponent<SpriteRenderer>();
    renderer->sprite =
        Engine::Render::Textures::LoadSprite("art/desk/" + _art + ".png", _ppu, _pivot);
    renderer->sortingOrder = _order;
    return renderer;
}

ParticleSystem* Particles(Node* _node, int _order, const std::string& _art) {
    auto* p = _node->AddComponent<ParticleSystem>();
    p->sortingOrder = _order;
    if (!_art.empty())
        p->sprite = Engine::Render::Textures::LoadSprite("art/desk/" + _art + ".png", 100.0f);
    // Emitters wait to be started; BuildPig turns this back on for the shine alone.
    p->playOnEnable = false;
    return p;
}

PiggyBank* BuildPig(Node* _desk, Node* _labels) {
    Node* root =
        Hidden("PiggyBank", _desk, {kPigPositions.Center(), kCounterTop + kPigHalfHeight, 0.0f});
    // Created with its parts in place: the pig reads them at its creation step.
    Engine::CreationBatch batch;
    // The component is added before its parts exist, so the batch must stay alive until the
    // references at the end of this function are filled in.
    auto* pig = root->AddComponent<PiggyBank>();

    Node* background = Hidden("Glory", root, {});
    // The rays and the haze start both at zero size and transparent, so showing them takes a
    // change of scale as well as of alpha.
    background->SetLocalScale({0.0f, 0.0f});
    auto* rays = Sprite(background, "rays", 400.0f, kGloryOrder);
    rays->SetAlpha(0.0f);
    Node* rainMask = Hidden("GoldHaze", root, {});
    rainMask->SetLocalScale({0.0f, 0.0f});
    auto* haze = Sprite(rainMask, "rain_mask", 400.0f, kGloryOrder + 1);
    haze->SetAlpha(0.0f);

    Node* body = Hidden("Body", root, {});
    // Makes up for the small art: 100 pixels are 0.1 unit at 1000 pixels per unit, and 1 unit
    // after this scale. Positions of the body's children are multiplied by 10 too.
    body->SetLocalScale({10.0f, 10.0f});
    Sprite(body, "pig_body", kPigPixelsPerUnit, kPigOrder);
    Node* level = Hidden("CoinLevel", body, {kWindowCentre.x, kWindowBottom, 0.0f});
    Sprite(level, "pig_coins", kPigPixelsPerUnit, kPigOrder + 1, {0.5f, 0.0f});
    // Zero height is an empty pig. As the pivot is the bottom edge, raising the y scale fills the
    // window from below.
    level->SetLocalScale({1.0f, 0.0f});
    Node* window = Hidden("Window", body, {kWindowCentre.x, kWindowCentre.y, 0.0f});
    Sprite(window, "pig_window", kPigPixelsPerUnit, kPigOrder + 2);

    // These anchors hang from the root, not the body, so their offsets are in plain units and
    // animating the body's scale does not move them.
    Node* slot = Hidden("CoinSlot", root, {-0.1f, 1.0f, 0.0f});
    Node* centre = Hidden("Centre", root, {});
    Node* labelAnchor = Hidden("LabelAnchor", root, {0.0f, 2.1f, 0.0f});

    Node* shineNode = Hidden("Shine", root, {});
    auto* shine = Particles(shineNode, kPigOrder + 3, "sparkle");
    shine->looping = true;
    shine->emissionRate = 3.0f;
    // The shine plays from the start, but a multiplier of 0 holds back its rate of 3 until the
    // multiplier is raised.
    shine->rateMultiplier = 0.0f;
    shine->shapeRadius = 1.9f;
    // Upward, so the sparkles rise slowly.
    shine->gravity = {0.0f, 0.3f};
    shine->startSpeedMin = 0.1f;
    shine->startSpeedMax = 0.4f;
    shine->startLifetime = 0.9f;
    shine->startSize = 0.55f;
    shine->endSizeFactor = 0.1f;
    shine->playOnEnable = true;

    Node* rainNode = Hidden("GoldRain", root, {0.0f, 9.0f, 0.0f});
    auto* rain = Particles(rainNode, kGloryOrder + 2, "coin");
    rain->looping = true;
    rain->emissionRate = 28.0f;
    rain->shapeRadius = 5.0f;
    rain->gravity = {0.0f, -6.0f};
    rain->startSpeedMin = 0.2f;
    rain->startSpeedMax = 1.0f;
    rain->startLifetime = 2.2f;
    rain->startSize = 0.8f;
    rain->endSizeFactor = 1.0f;
    // Coins stay opaque to the end of their life. In 2.2 s a pull of 6 carries them about 14.5
    // units down, from 9 above the pig's centre to more than 5 below it.
    rain->fadeOut = false;
    // Leaves room to spare: 28 coins a second living 2.2 s make about 62 at once.
    rain->SetMaxParticles(120);

    Node* glowNode = Hidden("Glow", root, {});
    // Zero size at first, so the glow needs to be scaled up as well as started.
    glowNode->SetLocalScale({0.0f, 0.0f});
    auto* glow = Particles(glowNode, kPigOrder - 1, "sparkle");
    glow->looping = true;
    glow->emissionRate = 10.0f;
    glow->shapeRadius = 1.6f;
    glow->gravity = {};
    glow->startSpeedMin = 0.3f;
    glow->startSpeedMax = 1.2f;
    glow->startLifetime = 0.8f;
    glow->startSize = 0.9f;

    Node* burstNode = Hidden("Burst", root, {});
    auto* burst = Particles(burstNode, kPigOrder + 4, "coin");
    burst->looping = false;
    burst->duration = 0.1f;
    // With no steady rate, playing this system gives no coins by itself; they have to be emitted
    // as a burst, of which at most 90 can be alive.
    burst->emissionRate = 0.0f;
    burst->gravity = {0.0f, -12.0f};
    burst->startSpeedMin = 6.0f;
    burst->startSpeedMax = 15.0f;
    burst->startLifetime = 1.6f;
    burst->startSize = 0.8f;
    burst->endSizeFactor = 0.9f;
    burst->SetMaxParticles(90);

    // The labels on the overlay, over the pig.
    const Engine::Color gold = Vesk::ColorList::GetColor("UI_Secondary");
    Node* label = Vesk::ScreenElements::Centred("PigLabel", _labels, 0.0f, {320.0f, 120.0f});
    // The label sits on the canvas but takes its place from a node of the pig, 2.1 units above the
    // pig's centre.
    label->AddComponent<Vesk::WorldAnchor>()->target = Ref<Node>(labelAnchor);
    auto* labelGroup = label->AddComponent<Engine::UI::CanvasGroup>();
    auto* money = Vesk::ScreenElements::Label(
        Vesk::ScreenElements::Centred("Money", label, 0.0f, {320.0f, 110.0f}), "0", 72.0f, gold,
        Engine::Render::FontFace::Title, 6.0f);
    Node* add = Vesk::ScreenElements::Centred("MoneyAdd", label, 50.0f, {320.0f, 100.0f});
    // A group of its own lets the added sum fade in and out while the total stays visible.
    auto* addGroup = add->AddComponent<Engine::UI::CanvasGroup>();
    addGroup->SetAlpha(0.0f);
    auto* addText = Vesk::ScreenElements::Label(add, "+0", 64.0f, Engine::Color::White(),
                                                Engine::Render::FontFace::Title, 6.0f);

    // The pig gets its parts only through these references, so a part added above must be handed
    // over here, before the batch ends.
    pig->coinTransform = Ref<Node>(slot);
    pig->moneyText = Ref<Engine::UI::Text>(money);
    pig->moneyAddText = Ref<Engine::UI::Text>(addText);
    pig->moneyAddCanvasGroup = Ref<Engine::UI::CanvasGroup>(addGroup);
    pig->fillLevel = Ref<Node>(level);
    pig->shiningParticleSystem = Ref<ParticleSystem>(shine);
    pig->cochonouTransform = Ref<Node>(body);
    pig->cochonouCenterTransform = Ref<Node>(centre);
    pig->cochonouBackgroundTransform = Ref<Node>(background);
    pig->cochonouBackgroundSprite = Ref<SpriteRenderer>(rays);
    pig->cochonouBackgroundMaskRainTransform = Ref<Node>(rainMask);
    pig->cochonouBackgroundMaskRainSprite = Ref<SpriteRenderer>(haze);
    pig->canvasOnPigCanvasGroup = Ref<Engine::UI::CanvasGroup>(labelGroup);
    pig->canvasOnPigTransform = Ref<Node>(label);
    pig->ratioRange = kRatioRange;
    pig->positionRange = kPigPositions;
    pig->explosionParticleSystem = Ref<ParticleSystem>(burst);
    pig->goldRainParticleSystem = Ref<ParticleSystem>(rain);
    pig->shinyEggParticleSystem = Ref<ParticleSystem>(glow);
    // A hard knock that dies away in half a second, with a small turn of the view.
    pig->explosionShake.smooth = Vesk::Shake::SmoothTypes::EaseOut;
    pig->explosionShake.noise = Vesk::Shake::NoiseTypes::Perlin;
    pig->explosionShake.moveExtent = {1.2f, 1.2f, 0.0f};
    pig->explosionShake.rotateExtent = {0.0f, 0.0f, 4.0f};
    pig->explosionShake.speed = 25.0f;
    pig->explosionShake.duration = 0.6f;
    return pig;
}

Calendar* BuildCalendar(Node* _desk) {
    Node* root = Hidden("Calendar", _desk,
                        {kCalendarPositions.Center(), kCounterTop + kCalendarHalfHeight, 0.0f});
    // Holds back the creation steps until the boxes, their marks and the ranges are in place.
    Engine::CreationBatch batch;
    auto* calendar = root->AddComponent<Calendar>();
    Sprite(root, "calendar", 100.0f, kCalendarOrder);
    // Box centres on the sheet, three a row, the week's first day top left.
    const Vector2 boxes[] = {{-1.40f, 0.23f},  {-0.08f, 0.23f},  {1.24f, 0.23f},
                             {-1.40f, -0.95f}, {-0.08f, -0.95f}, {1.24f, -0.95f}};
    int day = 0;
    // The order of this list is the index SetToggle takes: 0 is the top left box, named Day1, and
    // 3 is the first box of the lower row, named Day4.
    for (Vector2 at : boxes) {
        Node* box = Hidden("Day" + std::to_string(++day), root, {at.x, at.y, 0.0f});
        auto* toggle = box->AddComponent<CalendarToggle>();
        // Each mark has its own node because CalendarToggle scales the node of the mark it pops;
        // on a shared node the whole box would swell. The marks start transparent, as they would
        // otherwise show until the first reset.
        auto mark = [&](const char* _art, int _order) {
            Node* m = Hidden(_art, box, {});
            auto* s = Sprite(m, _art, 115.0f, _order);
            s->SetAlpha(0.0f);
            return Ref<SpriteRenderer>(s);
        };
        toggle->selectedSpriteRenderer = mark("mark_selected", kCalendarOrder + 1);
        toggle->vipSpriteRenderer = mark("mark_vip", kCalendarOrder + 2);
        toggle->validatedSpriteRenderer = mark("mark_validated", kCalendarOrder + 3);
        toggle->failedSpriteRenderer = mark("mark_failed", kCalendarOrder + 4);
        calendar->calendarToggles.emplace_back(toggle);
    }
    calendar->ratioRange = kRatioRange;
    calendar->positionRange = kCalendarPositions;
    return calendar;
}

}  // namespace

// Blends the camera's height and size by the same ratio percentage and takes the size as half the
// view's height. With a height of 9 and a size of 11 the bottom is at -2.
float DeskFraming::ViewBottom() const {
    Games::CharacterCamera* camera = framing.Get();
    // Without a camera the answer is the node's own height, so OnRatioChanged finds no shift and
    // leaves the desk where it is.
    if (!camera)
        return GetNode().Position().y;
    float t = camera->RatioPercent(Vesk::Device::Ratio());
    float height =
        camera->heightRange.min + t * (camera->heightRange.max - camera->heightRange.min);
    float size = camera->sizeRange.min + t * (camera->sizeRange.max - camera->sizeRange.min);
    return height - size;
}

void DeskFraming::OnStart() {
    // Brings the desk to the view's bottom at once; later changes come through the delegate, which
    // is kept in a member so that OnDestroy can remove it.
    OnRatioChanged();
    onRatioChanged = Vesk::Delegate<>::Bind(this, &DeskFraming::OnRatioChanged);
    Vesk::Device::AddOnRatioChanged(onRatioChanged);
    subscribed = true;
}

void DeskFraming::OnDestroy() {
    if (subscribed)
        Vesk::Device::RemoveOnRatioChanged(onRatioChanged);
    subscribed = false;
}

void DeskFraming::OnRatioChanged() {
    Vector3 p = GetNode().Position();
    // Works with the difference from the present height, so a second call at the same ratio does
    // not add the shift again.
    float shift = ViewBottom() - p.y;
    if (shift == 0.0f)
        return;
    GetNode().SetPosition({p.x, p.y + shift, p.z});
    // Children follow the root by themselves, but these remembered positions are in world space
    // and must be shifted by hand. With the root at 0 the sheet remembers y = 3.95; when the
    // bottom turns out to be -3, that becomes 0.95. Without this the next slide would end at the
    // old height.
    if (PiggyBank* pig = piggyBank.Get())
        pig->defaultPositionOnTable.y += shift;
    if (Calendar* sheet = calendar.Get())
        sheet->defaultPositionOnTable.y += shift;
}

Desk BuildDesk(Games::CharacterCamera* _framing) {
    Desk desk;
    // Spans the whole build, so that the follower has its camera, pig and sheet before its own
    // steps run.
    Engine::CreationBatch batch;
    Node* root = Hidden("Desk", nullptr, {});
    desk.root = root;
    auto* framingFollower = root->AddComponent<DeskFraming>();
    framingFollower->framing = Ref<Games::CharacterCamera>(_framing);
    Node* counter = Hidden("Counter", root, {});
    // Its pivot is the bottom edge, so the counter's foot stays on the view's bottom with the
    // root.
    Sprite(counter, "counter", 140.0f, kCounterOrder, {0.5f, 0.0f});

    // The canvas is a node apart from the desk's root and is not put on the HiddenOnPicture layer
    // as the desk's own nodes are.
    Node* labels = Node::Create("DeskLabels");
    labels->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(kLabelCanvasOrder);
    desk.piggyBank = BuildPig(root, labels);
    desk.calendar = BuildCalendar(root);
    framingFollower->piggyBank = Ref<PiggyBank>(desk.piggyBank);
    framingFollower->calendar = Ref<Calendar>(desk.calendar);

    // The carpet hangs from this node so that VipDecor can slide it by its local x, with 0 as its
    // resting place.
    Node* decor = Hidden("VipDecor", root, {0.0f, kCarpetFoot, 0.0f});
    auto* vip = decor->AddComponent<VipDecor>();
    Node* carpet = Hidden("Carpet", decor, {});
    vip->carpetSpriteRenderer =
        Ref<SpriteRenderer>(Sprite(carpet, "carpet", 140.0f, kCarpetOrder, {0.5f, 0.0f}));
    desk.vipDecor = vip;

    // Replaces whatever desk was recorded before. The values must follow the order of the fields
    // in DeskState.
    S() = {Ref<Node>(root), Ref<PiggyBank>(desk.piggyBank), Ref<Calendar>(desk.calendar),
           Ref<VipDecor>(vip)};
    return desk;
}

Desk CurrentDesk() {
    DeskState& s = S();
    Desk desk;
    desk.root = s.root.Get();
    // Once the root is gone the parts are not looked up at all. Callers should test root first,
    // and each part too, since a part can be destroyed on its own.
    if (!desk.root)
        return desk;
    desk.piggyBank = s.piggyBank.Get();
    desk.calendar = s.calendar.Get();
    desk.vipDecor = s.vipDecor.Get();
    return desk;
}

}  // namespace Economy
