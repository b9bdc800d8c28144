#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "framework/core/range.h"
#include "framework/menus/menu.h"

namespace Engine {
class Node;
namespace Render {
class Sprite;
}
namespace UI {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class UiParticles;
}  // namespace UI
}  // namespace Engine

namespace Menus {

// The customer's bubbles: a thought bubble that puffs up and shows a picture, and a speech
// bubble with a line of text or three thinking dots and then a smiley for a score; plus a
// see-through button over the whole screen that catches one tap. Every display operation
// does nothing, and never runs its callback, while the screen is not loaded. Timelines count
// scaled game time; the smiley's burst and its callback come on real time.
class SpeakingBubble : public Vesk::Menu<SpeakingBubble> {
  public:
    static constexpr std::string_view kClassName = "Menus.SpeakingBubble";
    using Callback = std::function<void()>;

    // Scores at or beyond these pick the angry and the happy face.
    static constexpr float kAngryAtMost = -0.33f;
    static constexpr float kHappyAtLeast = 0.33f;

    // An empty _picture keeps the one shown before.
    static void ShowThinkingBubble(std::shared_ptr<Engine::Render::Sprite> _picture,
                                   Callback _callback);
    static void HideThinkingBubble(Callback _callback);
    static void ShowSpeakingBubbleSimpleText(std::string _text, Callback _callback);
    static void HideSpeakingBubble(Callback _callback);
    static void ShowSpeakingBubbleSmiley(float _score, Callback _callback,
                                         Callback _callbackAtSmiley);
    static void SwitchSmileyToSimpleText(std::string _text, Callback _callback);
    static void EnableFullscreenButton(Callback _callback);
    static void DisableFullscreenButton();
    static void ButtonFullscreenClick();

    // The node's local height from _start to _end and back, each way over _duration.
    static Engine::Tween TransformJump(Engine::Node* _node, float _duration, float _start,
                                       float _end);
    // Opacity (InOutSine) and uniform scale (OutBack) together; the start values apply at once.
    static Engine::Tween FadeAndScale(Engine::UI::CanvasGroup* _group, float _duration,
                                      float _startAlpha, float _endAlpha, float _startScale,
                                      float _endScale);
    // The same from the current opacity and scale.
    static Engine::Tween FadeAndScale(Engine::UI::CanvasGroup* _group, float _duration,
                                      float _endAlpha, float _endScale);

    // Which face a score shows: -1 angry, 0 smile, 1 happy.
    static int SmileyFor(float _score);

    Engine::Ref<Engine::Node> speakingBubbleNode;
    Engine::Ref<Engine::Node> speakingBubbleScaleBufferTranform;
    Engine::Ref<Engine::UI::CanvasGroup> speakingBubbleCanvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> speakingBubbleTextCanvasGroup;
    Engine::Ref<Engine::UI::Text> speakingBubbleText;
    Engine::Ref<Engine::UI::CanvasGroup> speakingBubblePointsCanvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> speakingBubblePointACanvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> speakingBubblePointBCanvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> speakingBubblePointCCanvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> speakingBubbleSmileysCanvasGroup;
    Engine::Ref<Engine::Node> speakingBubbleSmileyAngryNode;
    Engine::Ref<Engine::Node> speakingBubbleSmileySmileNode;
    Engine::Ref<Engine::Node> speakingBubbleSmileyHappyNode;
    Engine::Ref<Engine::UI::UiParticles> speakingBubbleSmileyParticleSystem;
    Engine::Ref<Engine::Node> thinkingBubbleNode;
    Engine::Ref<Engine::UI::CanvasGroup> thinkingBubbleCanvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> thinkingBubbleBackgroundACanvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> thinkingBubbleBackgroundBCanvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> thinkingBubbleBackgroundCCanvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> thinkingBubblePatternCanvasGroup;
    Engine::Ref<Engine::UI::Image> thinkingBubblePatternImage;
    Engine::Ref<Engine::Node> fullscreenButtonNode;
    Callback fullscreenButtonCallback;
    Engine::Ref<Engine::UI::RectTransform> bubblesTransform;
    Vesk::Range ratioPhone{0.45f, 0.75f};
    Vesk::Range scalePhone{1.0f, 0.8f};
    Engine::Vector2 positionPhoneMin{0.0f, 0.0f};
    Engine::Vector2 positionPhoneMax{0.0f, 0.0f};

    // Lays the bubbles out for the screen's ratio.
    void OnRatioChanged();

  protected:
    void OnLoadStarted() override;
    void OnLoadEnded() override {}
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override {}
    void OnDestroy() override;

  private:
    void ResetSpeaking();
    void ResetThinking();
    // A timeline that ends with the screen.
    Engine::Tween Timeline();

    Engine::Tween m_idle;
    bool m_subscribed = false;
};

// Registers the scene "Menu_SpeakingBubble".
void RegisterSpeakingBubbleScene();

}  // namespace Menus
