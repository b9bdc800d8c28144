/*
 * Keeps a registry of live colour setters, so that one call can re-apply the palette to all of
 * them. A setter joins on creation, colours its target at once, and leaves on destruction.
 */
#include "framework/device/color_setter.h"

#include <algorithm>

#include "engine/core/reset.h"
#include "framework/device/color_list.h"

namespace Vesk {

namespace {
std::vector<ColorSetter*>& Registry() {
    static std::vector<ColorSetter*> setters;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::RegisterReset("Vesk.ColorSetter", [] { setters.clear(); });
    }
    return setters;
}
}  // namespace

const std::vector<ColorSetter*>& ColorSetter::colorSetters() {
    return Registry();
}

void ColorSetter::SetColors() {
    // A setter's target may create or destroy setters; walk a copy.
    const std::vector<ColorSetter*> copy = Registry();
    for (ColorSetter* setter : copy) {
        // A setter destroyed earlier in the walk has left the registry, so its stale pointer is
        // only compared, not followed. One created during the walk is not in the copy but has
        // coloured itself in OnCreate().
        if (std::find(Registry().begin(), Registry().end(), setter) != Registry().end())
            setter->SetColor();
    }
}

std::vector<std::string> ColorSetter::ColorNameList() {
    return ColorList::ColorNameList();
}

void ColorSetter::OnCreate() {
    Registry().push_back(this);
    SetColor();
}

void ColorSetter::OnDestroy() {
    std::erase(Registry(), this);
}

}  // namespace Vesk
