#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace Engine {
class Node;
namespace UI {
class Text;
}
}  // namespace Engine

namespace Menus {

// One level number of a level map: ticked when passed, marked when it is the player's.
class LevelPoint : public Engine::Component {
  public:
    int index = 0;
    Engine::Ref<Engine::UI::Text> levelNumber;
    Engine::Ref<Engine::Node> validate;
    Engine::Ref<Engine::Node> current;

    // Shows the number and the mark for the player's level (run when it starts).
    void Refresh();

  protected:
    void OnStart() override { Refresh(); }
};

// A day of the calendar's layout; it has no behaviour of its own.
class CalendarDay : public Engine::Component {};

}  // namespace Menus
