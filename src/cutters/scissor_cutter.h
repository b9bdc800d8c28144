#pragma once

#include <string_view>

#include "cutters/display_cutter.h"

namespace Games {

// The scissors: two blades that open and close about their screw for as long as the tool
// lives, pointing where the finger goes.
class ScissorCutter : public PointingCutter {
  public:
    static constexpr std::string_view kClassName = "Games.ScissorCutter";

    float rotationDuration = 0.5f;
    float rotationAngle = 30.0f;  // degrees
    Engine::Ref<Engine::Node> transformRotationA;
    Engine::Ref<Engine::Node> transformRotationB;

    void OnStartCutting() override;
    void OnStopCutting() override;

  protected:
    void OnCreate() override;
};

}  // namespace Games
