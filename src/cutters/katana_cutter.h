#pragma once

#include <string_view>

#include "cutters/display_cutter.h"

namespace Games {

// The blade: it leans toward the screen centre, tilted by the finger's movement, and flips so
// that its edge leads the stroke.
class KatanaCutter : public PointingCutter {
  public:
    static constexpr std::string_view kClassName = "Games.KatanaCutter";

    float influenceMovement = 0.5f;

    void OnStartCutting() override;
    void OnStopCutting() override;

  protected:
    void OnCreate() override;
    Engine::Vector2 TargetDirection(const Engine::Finger& _finger,
                                    Engine::Vector2 _movement) const override;
    void AfterPointing(Engine::Vector2 _direction) override;
};

}  // namespace Games
