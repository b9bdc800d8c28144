/*
 * Builds the second-chance screen and connects it to the Continue menu, which runs the countdown.
 * Registration only hands Build to the scene manager; Build then creates the backdrop, panel,
 * timer and two answer buttons, taking times and colours from OutcomeData. The ring and seconds
 * label start in the state of a full countdown, and the menu receives references to them so that
 * it can update them each frame. Clicks on the buttons end in the menu's own answer methods.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/scene/register_once.h"
#include "engine/scene/scene.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "framework/device/color_list.h"
#include "game/names/scenes.h"
#include "screens/continue.h"
#include "screens/outcome_data.h"
#include "screens/outcome_parts.h"
#include "ui/menu_parts.h"
#include "ui/screen_elements.h"

namespace Menus {
namespace {

using Engine::Color;
using Engine::Node;
using Engine::Ref;
using Vesk::ScreenElements::Centred;
using Vesk::ScreenElements::Label;
using namespace OutcomeParts;

// Over the failure banner it follows.
constexpr int kSortingOrder = 50;
// Also used to place the refusal button, so moving or resizing the panel moves that button with
// it.
constexpr float kPanelY = 40.0f;
constexpr Engine::Vector2 kPanelSize{900.0f, 1060.0f};
constexpr float kRingSize = 360.0f;
const char* const kTitle = "Second chance?";
const char* const kBody = "Watch a video and try this customer again";

void Build(Engine::Scene&) {
    const OutcomeData::Continue& data = OutcomeData::Get().continueScreen;
    const Color primary = Vesk::ColorList::GetColor("UI_Primary");
    const Color plum = Vesk::ColorList::GetColor("UI_Background");
    const Color outline = Vesk::ColorList::GetColor("Outline");
    const Color light = Vesk::ColorList::GetColor("PanelLight");

    auto [root, group] = MakeScreenRoot("Continue", kSortingOrder);
    Backdrop(root, 0.6f);

    Node* panel = Centred("Panel", root, kPanelY, kPanelSize);
    Raised(panel, light, outline, 64.0f);
    Label(Centred("Title", panel, 410.0f, {840.0f, 140.0f}), kTitle, 110.0f, primary,
          Engine::Render::FontFace::Title, 8.0f);
    Label(Centred("Body", panel, 290.0f, {760.0f, 130.0f}), kBody, 48.0f, plum,
          Engine::Render::FontFace::Body, 0.0f);

    Node* timer = Centred("Timer", panel, 20.0f, {kRingSize, kRingSize});
    Picture(Centred("Track", timer, 0.0f, {kRingSize, kRingSize}), "art/ui/timer_track.png");
    auto* ring =
        Picture(Centred("Ring", timer, 0.0f, {kRingSize, kRingSize}), "art/ui/timer_ring.png");
    // The countdown drains the ring by lowering its fill amount, which this method turns into a
    // shrinking arc.
    ring->SetFillMethod(Engine::UI::Image::FillMethod::Radial360);
    // The gradient is read by the part left, so 1 is the colour of a full ring and the first frame
    // brings no jump.
    ring->SetColor(data.timerGradient.Evaluate(1.0f));
    // Rounded up and floored at zero exactly as the countdown does it: 4.2 seconds shows 5, and a
    // negative length shows 0.
    const int whole = static_cast<int>(std::ceil(std::max(data.autoNoTimer, 0.0f)));
    auto* seconds = Label(Centred("Seconds", timer, 6.0f, {220.0f, 200.0f}), std::to_string(whole),
                          150.0f, primary, Engine::Render::FontFace::Title, 8.0f);

    AnswerButton yes = MakeAnswerButton(panel, "ButtonYes", {0.0f, -380.0f}, kButtonSize,
                                        "Continue", primary, outline, Color::White(), true);
    AddRewardedLook(yes);
    // A child of the root, not of the panel, so it is given the panel's lower edge in root
    // coordinates: 40 - 1060 / 2 = -490.
    Vesk::ButtonAnimated* no =
        MakeNoThanks(root, kPanelY - kPanelSize.y * 0.5f, data.noThanksDelay);

    AddPanelAnimations(root, panel, group, data.loadTime, data.unloadTime);
    auto* screen = root->AddComponent<Continue>();
    // These must be set before the menu's first frame. Without them it would count its default 5
    // seconds and, finding null references, leave the ring and label untouched.
    screen->autoNoTimer = data.autoNoTimer;
    screen->timerGradient = data.timerGradient;
    screen->timerProceduralImage = Ref<Engine::UI::Image>(ring);
    screen->timerText = Ref<Engine::UI::Text>(seconds);
    // The same two times went to the panel animations above; change them together so that the menu
    // and its animations stay in step.
    Vesk::MenuParts::PlayLoadAndUnload(*screen, data.loadTime, data.unloadTime);
    Ref<Continue> ref(screen);
    Vesk::MenuParts::AnswerOnClick(*yes.button, ref, &Continue::ButtonYes);
    // The same method that the countdown and Back use, so each way of declining behaves alike.
    Vesk::MenuParts::AnswerOnClick(*no, ref, &Continue::ButtonNo);
}

}  // namespace

void RegisterContinueScene() {
    Engine::SceneManager::RegisterOnce(Games::Scenes::Menu_Continue, Build);
}

}  // namespace Menus
