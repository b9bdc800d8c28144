#pragma once

#include "engine/scene/component.h"

namespace Vesk {

// Keeps an interface element over a point of the world: the world has no text of its own,
// so labels that belong to a world object (the pig's coin count) live on an overlay canvas
// and follow the object's node on screen. It runs after the camera has moved for the frame.
class WorldAnchor : public Engine::Component {
  public:
    Engine::Ref<Engine::Node> target;

    int ExecutionOrder() const override { return 20000; }
    uint8_t Steps() const override { return Engine::kStepLateFrame; }
    void Follow();

  protected:
    void OnStart() override { Follow(); }
    void OnLateFrame() override { Follow(); }
};

}  // namespace Vesk
