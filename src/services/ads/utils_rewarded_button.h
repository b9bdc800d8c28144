#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace Utils {

// A simpler rewarded button of the interface utilities: while no video is available its
// loading groups show (a spinner turns); once one is, its available groups show and the button
// can be tapped. What the tap does is the screen's own.
class RewardedButton : public Engine::Component {
  public:
    static constexpr float kFadeDuration = 0.1f;
    static constexpr float kSpinnerTurn = 2.0f;  // seconds per turn

    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::Node> loaderRectTransform;
    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> rewardedLoadingCanvasGroups;
    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> rewardedAvailableCanvasGroups;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Available();
    void NotAvailable();
    Engine::Tween m_spinner;
};

}  // namespace Utils
