/*
 * Builds the node tree of the bubble screen in code and hands each part to the SpeakingBubble
 * component, which later shows, hides and animates it. Build creates the canvas and the component,
 * then the tap catcher, and then one shared parent that receives the thought bubble and the speech
 * bubble. The nesting matters as much as the look: the breathing, the pops and the dots' jumps
 * each write to a node of their own. The component's methods skip references that are empty, so a
 * part left unwired here raises no error and just stays out of the animation.
 */
#include <string>

#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/scene/register_once.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "engine/ui/ui_particles.h"
#include "framework/device/color_list.h"
#include "game/names/scenes.h"
#include "screens/speaking_bubble.h"
#include "ui/menu_parts.h"
#include "ui/screen_elements.h"

namespace Menus {
namespace {

using Engine::Node;
using Engine::Ref;
using Engine::UI::CanvasGroup;
using Engine::UI::CreateUiNode;
using Engine::UI::RectOf;
using Vesk::MenuParts::Art;
using Vesk::ScreenElements::Centred;
using Vesk::ScreenElements::FadeGroup;
using Vesk::ScreenElements::Label;

// The screen's authored values. Over the progress bar, under the wallet's coins.
constexpr int kSortingOrder = 20;
// All sizes and centres below are in the units of this shared area, measured from its middle. The
// speech bubble spans x from -20 to 500 and so touches the right edge; the cloud spans -482 to
// -42, which leaves a gap of 22 between them.
constexpr Engine::Vector2 kBubblesSize{1000.0f, 720.0f};
constexpr Engine::Vector2 kSpeechSize{520.0f, 340.0f};
constexpr Engine::Vector2 kSpeechCentre{240.0f, -10.0f};
constexpr Engine::Vector2 kCloudSize{440.0f, 337.0f};
constexpr Engine::Vector2 kCloudCentre{-262.0f, -40.0f};
constexpr float kSmileySize = 200.0f;
constexpr float kDotSize = 56.0f;

// Nests root, buffer and body so that three changes stay apart: the root is switched on and off,
// the buffer carries the endless breathing, and the body carries the pop and the fade. Text, dots
// and smileys are siblings in the body, each with a group of its own, so one can replace another
// while the bubble stays open.
void BuildSpeech(Node* _bubbles, SpeakingBubble* _screen) {
    Node* root = Centred("SpeakingBubble", _bubbles, kSpeechCentre, kSpeechSize);
    Node* buffer = Centred("ScaleBuffer", root, 0.0f, kSpeechSize);
    Node* body = Art("Body", buffer, {0, 0}, kSpeechSize, "art/ui/bubble_speech.png");
    _screen->speakingBubbleNode = Ref<Node>(root);
    _screen->speakingBubbleScaleBufferTranform = Ref<Node>(buffer);
    _screen->speakingBubbleCanvasGroup = Ref<CanvasGroup>(FadeGroup(body));

    // The content sits in the bubble's body, under its tail.
    const Engine::Vector2 inside{0.0f, -28.0f};
    // Leaves 440 by 220 for the text. Shifted down by 28, it keeps 88 free above and 32 below
    // inside the body's height of 340.
    Node* text = Centred("Text", body, inside, {kSpeechSize.x - 80.0f, kSpeechSize.y - 120.0f});
    _screen->speakingBubbleTextCanvasGroup = Ref<CanvasGroup>(FadeGroup(text));
    // Starts empty; ShowSpeakingBubbleSimpleText and SwitchSmileyToSimpleText fill it in.
    _screen->speakingBubbleText =
        Ref<Engine::UI::Text>(Label(text, "", 56.0f, Vesk::ColorList::GetColor("UI_Background"),
                                    Engine::Render::FontFace::Body, 0.0f));

    Node* points = Centred("Points", body, inside, {300.0f, kDotSize});
    _screen->speakingBubblePointsCanvasGroup = Ref<CanvasGroup>(FadeGroup(points));
    // Addresses of the three references, so the loop can fill the fields in the order A, B, C, the
    // same order in which ShowSpeakingBubbleSmiley staggers them.
    Ref<CanvasGroup>* dots[3] = {&_screen->speakingBubblePointACanvasGroup,
                                 &_screen->speakingBubblePointBCanvasGroup,
                                 &_screen->speakingBubblePointCCanvasGroup};
    const char* names[3] = {"PointA", "PointB", "PointC"};
    for (int i = 0; i < 3; ++i) {
        // Each dot jumps inside a holder of its own, so the row keeps its place.
        Node* holder = Centred(std::string(names[i]) + "Holder", points,
                               {static_cast<float>(i - 1) * 96.0f, 0.0f}, {kDotSize, kDotSize});
        // Placed at 0 in its holder because the jump writes absolute local heights from 0 to 100
        // and back; any other resting height would be lost at the first jump.
        Node* dot = Art(names[i], holder, {0, 0}, {kDotSize, kDotSize}, "art/ui/bubble_dot.png");
        *dots[i] = Ref<CanvasGroup>(FadeGroup(dot));
    }

    Node* smileys = Centred("Smileys", body, inside, {kSmileySize, kSmileySize});
    _screen->speakingBubbleSmileysCanvasGroup = Ref<CanvasGroup>(FadeGroup(smileys));
    // A child of the smileys' node, so the burst shares the centre and the scale of the face.
    Node* particles = Centred("Burst", smileys, 0.0f, {0.0f, 0.0f});
    // Only configured here; ShowSpeakingBubbleSmiley calls Play() when the face is due.
    auto* burst = particles->AddComponent<Engine::UI::UiParticles>();
    burst->sprite = Engine::Render::Textures::LoadSprite("art/ui/sparkle.png");
    burst->startColors = {Vesk::ColorList::GetColor("UI_Secondary"),
                          Vesk::ColorList::GetColor("UI_Primary"), Engine::Color::White()};
    burst->bursts = {{0.0f, 18}};
    burst->startLifetime = 0.9f;
    burst->startSpeedMin = 350.0f;
    burst->startSpeedMax = 750.0f;
    burst->startSizeMin = 50.0f;
    burst->startSizeMax = 96.0f;
    burst->gravity = {0.0f, -900.0f};
    // Comes to 60, inside the face's half width of 100, and follows kSmileySize if that changes.
    burst->shapeRadius = kSmileySize * 0.3f;
    burst->startRotationMax = 45.0f;
    burst->spinMax = 240.0f;
    burst->duration = 0.1f;
    _screen->speakingBubbleSmileyParticleSystem = Ref<Engine::UI::UiParticles>(burst);
    // The three faces lie on the same spot at the same size. ShowSpeakingBubbleSmiley activates
    // one and switches the other two off.
    _screen->speakingBubbleSmileyAngryNode = Ref<Node>(
        Art("Angry", smileys, {0, 0}, {kSmileySize, kSmileySize}, "art/ui/smiley_angry.png"));
    _screen->speakingBubbleSmileySmileNode = Ref<Node>(
        Art("Smile", smileys, {0, 0}, {kSmileySize, kSmileySize}, "art/ui/smiley_smile.png"));
    _screen->speakingBubbleSmileyHappyNode = Ref<Node>(
        Art("Happy", smileys, {0, 0}, {kSmileySize, kSmileySize}, "art/ui/smiley_happy.png"));
    // Over the face it bursts from.
    particles->SetAsLastSibling();
}

void BuildThought(Node* _bubbles, SpeakingBubble* _screen) {
    Node* root = Centred("ThinkingBubble", _bubbles, kCloudCentre, kCloudSize);
    _screen->thinkingBubbleNode = Ref<Node>(root);
    // This outer group is what HideThinkingBubble fades, while the groups further down let each
    // piece pop in by itself.
    _screen->thinkingBubbleCanvasGroup = Ref<CanvasGroup>(FadeGroup(root));
    // From the customer's head down to the cloud: a small puff, a bigger one, the cloud.
    Node* a = Art("PuffA", root, {205.0f, 238.0f}, {50.0f, 50.0f}, "art/ui/bubble_puff.png");
    Node* b = Art("PuffB", root, {160.0f, 178.0f}, {80.0f, 80.0f}, "art/ui/bubble_puff.png");
    Node* c = Art("Cloud", root, {0, 0}, kCloudSize, "art/ui/bubble_thought.png");
    _screen->thinkingBubbleBackgroundACanvasGroup = Ref<CanvasGroup>(FadeGroup(a));
    _screen->thinkingBubbleBackgroundBCanvasGroup = Ref<CanvasGroup>(FadeGroup(b));
    _screen->thinkingBubbleBackgroundCCanvasGroup = Ref<CanvasGroup>(FadeGroup(c));
    // A child of the cloud, so it moves and scales along with it. The sprite named here is what
    // shows until ShowThinkingBubble is given a picture.
    Node* picture = Art("Pattern", c, {0.0f, 10.0f}, {240.0f, 240.0f}, "art/ui/pattern_bob.png");
    _screen->thinkingBubblePatternCanvasGroup = Ref<CanvasGroup>(FadeGroup(picture));
    _screen->thinkingBubblePatternImage =
        Ref<Engine::UI::Image>(picture->GetComponent<Engine::UI::Image>());
}

// Creation order sets the stacking among siblings: the tap catcher comes first and the bubbles
// after it, so the bubbles are drawn on top.
void Build(Engine::Scene&) {
    Node* root = Node::Create("SpeakingBubble");
    root->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(kSortingOrder);
    auto* screen = root->AddComponent<SpeakingBubble>();
    // These values replace the component's defaults and feed OnRatioChanged. At a ratio of 0.45 or
    // less the bubbles have full size at y -240; at 0.75 or more they have 0.85 of it at y -270.
    screen->ratioPhone = {0.45f, 0.75f};
    // Under the customer's face, over the cape. The face sits lower on squarer screens, but
    // the counter rises there too: the cloud stays high enough to leave the calendar in view.
    screen->scalePhone = {1.0f, 0.85f};
    screen->positionPhoneMin = {0.0f, -240.0f};
    screen->positionPhoneMax = {0.0f, -270.0f};

    // Under the bubbles: a tap anywhere lands here while it is armed.
    Node* fullscreen = CreateUiNode("FullscreenButton", root);
    RectOf(*fullscreen).Stretch();
    // A plain graphic with no sprite set, which gives the button a surface over the whole screen
    // without showing a picture.
    fullscreen->AddComponent<Engine::UI::Graphic>();
    fullscreen->AddComponent<Engine::UI::Button>()->onClick.AddListener(
        [] { SpeakingBubble::ButtonFullscreenClick(); });
    // Starts disarmed; EnableFullscreenButton switches it on, and a tap or DisableFullscreenButton
    // switches it off again.
    fullscreen->SetActive(false);
    screen->fullscreenButtonNode = Ref<Node>(fullscreen);

    Node* bubbles = Centred("Bubbles", root, 0.0f, kBubblesSize);
    // OnRatioChanged scales and moves this one parent, so both bubbles keep their places relative
    // to each other.
    screen->bubblesTransform = Ref<Engine::UI::RectTransform>(&RectOf(*bubbles));
    BuildThought(bubbles, screen);
    BuildSpeech(bubbles, screen);
}

}  // namespace

// Hands Build over under the scene's name and creates no nodes itself.
void RegisterSpeakingBubbleScene() {
    Engine::SceneManager::RegisterOnce(Games::Scenes::Menu_SpeakingBubble, Build);
}

}  // namespace Menus
