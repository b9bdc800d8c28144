#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "framework/cameras/shake.h"
#include "framework/core/delegate.h"
#include "framework/core/range.h"

namespace Engine {
class Node;
namespace Render {
class ParticleSystem;
class SpriteRenderer;
}  // namespace Render
namespace UI {
class CanvasGroup;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Economy {

// The money box on the salon counter: a coin value on a label, a coin level behind its belly
// window that rises with the fill, and a shine that grows with it. It flies to the centre of
// the view under a golden rain, bursts, and comes back, where a new pig rolls in.
//
// The body is authored at rest scale 10 (its art drawn at a tenth), so the burst (12.5), the
// roll-in (10) and the bump (+1) read as they stand.
class PiggyBank : public Engine::Component {
  public:
    static constexpr std::string_view kClassName = "Economy.PiggyBank";
    enum class States { OnTheTable = 0, ScreenCentered = 1, Exploded = 2 };

    // ---- authored ----
    Engine::Ref<Engine::Node> coinTransform;
    Engine::Ref<Engine::UI::Text> moneyText;
    Engine::Ref<Engine::UI::Text> moneyAddText;
    Engine::Ref<Engine::UI::CanvasGroup> moneyAddCanvasGroup;
    // The fill: the coin level behind the belly window, its height the parameter's share of
    // materialPercentageFactor. The level sprite's pivot is its bottom edge.
    Engine::Ref<Engine::Node> fillLevel;
    std::string materialProperty = "_Money_Amount";
    int materialPercentageFactor = 2;
    Engine::Ref<Engine::Render::ParticleSystem> shiningParticleSystem;
    float particlesRateOverTimeMax = 5.0f;
    Engine::Ref<Engine::Node> cochonouTransform;
    Engine::Ref<Engine::Node> cochonouCenterTransform;
    Engine::Ref<Engine::Node> cochonouBackgroundTransform;
    Engine::Ref<Engine::Render::SpriteRenderer> cochonouBackgroundSprite;
    Engine::Ref<Engine::Node> cochonouBackgroundMaskRainTransform;
    Engine::Ref<Engine::Render::SpriteRenderer> cochonouBackgroundMaskRainSprite;
    Engine::Ref<Engine::UI::CanvasGroup> canvasOnPigCanvasGroup;
    Engine::Ref<Engine::Node> canvasOnPigTransform;
    Vesk::Range ratioRange, positionRange;
    Vesk::Shake explosionShake;
    Engine::Ref<Engine::Render::ParticleSystem> explosionParticleSystem;
    Engine::Ref<Engine::Render::ParticleSystem> goldRainParticleSystem;
    Engine::Ref<Engine::Render::ParticleSystem> shinyEggParticleSystem;

    // ---- state ----
    States state = States::OnTheTable;
    int valueDisplayed = 0;
    float percentDisplayed = 0.0f;
    Engine::Vector3 defaultPositionOnTable;

    States State() const { return state; }
    Engine::Vector3 CoinTransformPosition() const;
    Engine::Vector3 CochonouCenterPosition() const;
    // The fill parameter as last set (0 to materialPercentageFactor) and the coin level's
    // share of the window it gives.
    float MaterialValue() const { return materialValue; }

    void ResetMoney();
    void AddMoneyAnimation(int _value, float _percent, float _duration);
    void CoinEnterInside();
    void GoToScreenCenter(float _duration);
    void Explode();
    void StopGoldRain();
    void GoToTable(float _duration);
    void OnRatioChanged();

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    void SetMaterialValue(float _value);
    void SetShine(float _multiplier);

    float materialValue = 0.0f;
    Vesk::Delegate<> onRatioChanged;
    bool subscribed = false;
    // What each operation animates: a new one stops the old tweens on the same thing.
    Engine::Tween moveTween, scaleTween, bodyTween, backgroundTween, maskTween, labelTween,
        glowTween, addTextTween, counterTween, fillTween, rollInTween;
};

}  // namespace Economy
