#pragma once

#include <string_view>

#include "cutters/display_cutter.h"
#include "engine/render/trail.h"

namespace Games {

// The circular saw: a disc and a hub that spin against each other for as long as the tool
// lives; it never turns to the finger, and its trail starts afresh with every stroke.
class SawCutter : public DisplayCutter {
  public:
    static constexpr std::string_view kClassName = "Games.SawCutter";

    Engine::Ref<Engine::Node> transformRotationA;
    Engine::Ref<Engine::Node> transformRotationB;
    float rotationDurationA = 0.5f;  // seconds per turn
    float rotationDurationB = 0.5f;
    Engine::Ref<Engine::Render::Trail> trail;

    void OnStartCutting() override;
    void OnStopCutting() override;

  protected:
    void OnCreate() override;
};

}  // namespace Games
