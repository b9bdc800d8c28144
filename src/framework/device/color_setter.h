#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Vesk {

// Applies a palette colour, by name, to one target while keeping the target's own alpha. Live
// setters are listed so that SetColors() can re-apply all of them after the palette changes.
class ColorSetter : public Engine::Component {
  public:
    std::string colorName;

    ColorSetter() = default;
    explicit ColorSetter(std::string _colorName) : colorName(std::move(_colorName)) {}

    virtual void SetColor() = 0;

    static void SetColors();
    static const std::vector<ColorSetter*>& colorSetters();
    // Every palette name, in order.
    static std::vector<std::string> ColorNameList();

  protected:
    void OnCreate() override;
    // Targets set after the setter was added get their colour here.
    void OnStart() override { SetColor(); }
    void OnDestroy() override;
};

}  // namespace Vesk
