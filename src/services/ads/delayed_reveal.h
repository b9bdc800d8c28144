#pragma once

#include "engine/core/object.h"
#include "engine/routines/routines.h"
#include "engine/ui/canvas_group.h"

namespace VantorTools::Ads {

// Hides an opacity group (invisible, not interactable, letting taps through), then after
// _delay seconds of real time fades it in over _fade seconds (real time too) and makes it
// interactable and tap-catching again. Decline buttons appear this way, whatever the game's
// time scale. Returns the delay's handle (stopped with its owner _owner).
Engine::RoutineHandle HideThenReveal(Engine::UI::CanvasGroup* _group, float _delay, float _fade,
                                     Engine::Ref<Engine::Node> _owner);

}  // namespace VantorTools::Ads
