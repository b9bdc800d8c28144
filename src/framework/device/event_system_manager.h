#pragma once

#include <functional>
#include <string_view>

#include "framework/core/singleton.h"

namespace Vesk {

// The interface's input system and the one-tap-at-a-time gate every button handler goes
// through: a tap closes the gate until its handler says its effect is over.
class EventSystemManager : public Singleton<EventSystemManager> {
  public:
    static constexpr std::string_view kClassName = "Vesk.EventSystemManager";

    // Runs _action(reEnable) at once, or after _waitTime seconds of game time, unless the gate
    // is closed. The handler calls reEnable when its effect is over.
    static void Click(std::function<void(std::function<void()> _reEnable)> _action,
                      float _waitTime = 0.0f);
    static void EnableClick();
    static void DisableClick();
    // Opens the gate only if nothing closed it again since the click in progress.
    static void ReEnableClick();
    static bool ClickEnabled();
    // Also true when the gate was closed during this very frame.
    static bool ClickEnabledBuffer();

    // Whether the mouse, or the given finger, is down over an interface element.
    static bool IsPointerOverElement();
    static bool IsPointerOverElement(int _pointerId);
};

}  // namespace Vesk
