#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/trail.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Games {

// A hat template's data: its sprite and how it flies off.
struct HatData {
    std::shared_ptr<Engine::Render::Sprite> sprite;
    Engine::Vector2 defaultFlyDirection{0.0f, 1.0f};
    float flyDistance = 50.0f;
    float flyRotation = 360.0f;
    float flyDuration = 0.5f;
};
using HatTemplate = Engine::Template<HatData>;

// A hat on a customer's head, knocked off by the cutting tool.
class Hat : public Engine::Component {
  public:
    std::vector<Engine::Ref<Engine::Collider2D>> colliders;  // on the hat layer
    Engine::Vector2 defaultFlyDirection{0.0f, 1.0f};
    Engine::Vector2 defaultFlyDirectionNormalized{0.0f, 1.0f};
    float flyDistance = 50.0f;   // world units
    float flyRotation = 360.0f;  // degrees
    float flyDuration = 0.5f;    // seconds
    Engine::Ref<Engine::Render::Trail> trailRenderer;
    bool onTheHead = true;
};

}  // namespace Games
