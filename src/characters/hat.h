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

// One round hit shape of a hat, in the hat's space.
struct HatCollider {
    Engine::Vector2 offset;
    float radius = 1.0f;
};

// A hat template's data: its sprite (pivot at the brim), its hit shapes and how it flies off.
struct HatData {
    std::shared_ptr<Engine::Render::Sprite> sprite;
    std::vector<HatCollider> colliders;
    Engine::Vector2 defaultFlyDirection{0.0f, 1.0f};
    float flyDistance = 50.0f;
    float flyRotation = 360.0f;
    float flyDuration = 0.5f;
    int sortingOrder = 8;  // above the hair and the face
    Engine::Color trailColor = Engine::Color::White();
    float trailWidth = 1.5f;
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

    // The hat node: its sprite, its colliders on the hat layer, its trail (off) and this.
    static Engine::Node* Build(const HatData& _data, Engine::Node* _parent);
    static HatTemplate MakeTemplate(std::string _path, HatData _data);

    // Sets the authored direction and its normalised copy together.
    void SetDefaultFlyDirection(Engine::Vector2 _direction);
    // Knocks the hat off once: _cursorMovement is the tool's movement, _position its previous
    // place. Does nothing after the first time.
    void Fly(Engine::Vector2 _cursorMovement, Engine::Vector2 _position);
    // Where a flight with this movement goes (unit length).
    Engine::Vector2 FlyDirection(Engine::Vector2 _cursorMovement) const;

  protected:
    void OnStart() override;
};

}  // namespace Games
