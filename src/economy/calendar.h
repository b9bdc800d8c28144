#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "framework/core/delegate.h"
#include "framework/core/range.h"

namespace Engine::Render {
class SpriteRenderer;
}

namespace Economy {

// One day box of the calendar: four marks layered on it, one shown at a time with a pop.
class CalendarToggle : public Engine::Component {
  public:
    static constexpr std::string_view kClassName = "Economy.CalendarToggle";

    Engine::Ref<Engine::Render::SpriteRenderer> selectedSpriteRenderer;
    Engine::Ref<Engine::Render::SpriteRenderer> vipSpriteRenderer;
    Engine::Ref<Engine::Render::SpriteRenderer> validatedSpriteRenderer;
    Engine::Ref<Engine::Render::SpriteRenderer> failedSpriteRenderer;

    void GoToDefault();
    void GoToSelected();
    void GoToVip();
    void GoToValidated();
    void GoToFailed();

  protected:
    void OnDestroy() override;

  private:
    void Show(int _mark);
    Engine::Ref<Engine::Render::SpriteRenderer> Mark(int _mark) const;
    // A mark's new fade stops the one still running on it.
    Engine::Tween fades[4];
};

// The sheet of day boxes on the counter; it slides off the counter and back.
class Calendar : public Engine::Component {
  public:
    static constexpr std::string_view kClassName = "Economy.Calendar";
    enum class States { OnTheTable = 0, Hidden = 1 };
    enum class ToggleStates { Default = 0, Selected = 1, Vip = 2, Validated = 3, Failed = 4 };
    static constexpr float kSlideDistance = 25.0f;

    States state = States::OnTheTable;
    Vesk::Range ratioRange, positionRange;
    std::vector<Engine::Ref<CalendarToggle>> calendarToggles;
    Engine::Vector3 defaultPositionOnTable;

    int Count() const { return static_cast<int>(calendarToggles.size()); }
    // Its start step has blanked the boxes: marks set before then would be wiped.
    bool Started() const { return started; }
    void ResetSheet();
    void SetToggle(int _index, ToggleStates _toggleState);
    void OnRatioChanged();
    void GoToHide(float _duration);
    void GoToTable(float _duration);

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    Vesk::Delegate<> onRatioChanged;
    bool subscribed = false;
    bool started = false;
    Engine::Tween slide;
};

// The VIP's red carpet behind the chair: slides and fades in for a VIP, out again after.
class VipDecor : public Engine::Component {
  public:
    static constexpr std::string_view kClassName = "Economy.VipDecor";

    Engine::Ref<Engine::Render::SpriteRenderer> carpetSpriteRenderer;

    void ShowVip(float _duration);
    void HideVip(float _duration);

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    Engine::Tween fade, slide;
};

}  // namespace Economy
