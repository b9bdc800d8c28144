#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "framework/core/delegate.h"

namespace Games {
class CharacterCamera;
}

namespace Economy {

class Calendar;
class PiggyBank;
class VipDecor;

// Keeps the counter along the bottom of the view: the framing moves the view's bottom by
// about 8 units between the narrowest and the widest screens, while the desk objects only
// place themselves across. Their resting places move up and down with it.
class DeskFraming : public Engine::Component {
  public:
    static constexpr std::string_view kClassName = "Economy.DeskFraming";

    Engine::Ref<Games::CharacterCamera> framing;
    Engine::Ref<PiggyBank> piggyBank;
    Engine::Ref<Calendar> calendar;

    // Before the desk objects: they place themselves across once the desk stands.
    int ExecutionOrder() const override { return -10; }
    void OnRatioChanged();
    // The bottom of the framed view for the current ratio, in world units.
    float ViewBottom() const;

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    Vesk::Delegate<> onRatioChanged;
    bool subscribed = false;
};

// The salon's desk objects, all on the layer the photo hides.
struct Desk {
    Engine::Node* root = nullptr;
    PiggyBank* piggyBank = nullptr;
    Calendar* calendar = nullptr;
    VipDecor* vipDecor = nullptr;
};

// The counter with the pig, the week's sheet and the VIP's carpet at the bottom of the view, and
// the pig's labels on an overlay that follows the pig.
Desk BuildDesk(Games::CharacterCamera* _framing);
// The desk of the scene; every field is null without one (previews and the sandbox have
// none, and a scene that unloaded took its desk along).
Desk CurrentDesk();

}  // namespace Economy
