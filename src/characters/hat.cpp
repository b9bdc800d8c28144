/*
 * Builds hats and sends them off the head on a straight, spinning flight. Build puts the sprite,
 * trail and colliders on one node. Fly works once, guarded by onTheHead: it swaps the colliders
 * for the trail, picks a direction with FlyDirection and starts a move and a spin of equal
 * duration. The end of the move destroys the node, so the callbacks reach it through a Ref and
 * check that it still resolves.
 */
#include "characters/hat.h"

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween.h"
#include "game/names/layers.h"

namespace Games {

Engine::Node* Hat::Build(const HatData& _data, Engine::Node* _parent) {
    Engine::Node* node = Engine::Node::Create("Hat", _parent);
    int layer = Layers::Hat.Get();
    // With a negative layer the node keeps the one it was created with.
    if (layer >= 0)
        node->SetLayer(layer);
    auto* renderer = node->AddComponent<Engine::Render::SpriteRenderer>();
    renderer->sprite = _data.sprite;
    renderer->sortingOrder = _data.sortingOrder;
    auto* trail = node->AddComponent<Engine::Render::Trail>();
    trail->time = 0.3f;
    trail->startWidth = _data.trailWidth;
    trail->endWidth = 0.0f;
    trail->colorGradient = Engine::ColorGradient::Between(_data.trailColor.WithAlpha(0.7f),
                                                          _data.trailColor.WithAlpha(0.0f));
    // One order below the hat, so the trail does not cover the sprite.
    trail->sortingOrder = _data.sortingOrder - 1;
    auto* hat = node->AddComponent<Hat>();
    for (const HatCollider& shape : _data.colliders) {
        auto* collider = node->AddComponent<Engine::CircleCollider2D>();
        collider->SetOffset(shape.offset);
        collider->SetRadius(shape.radius);
        hat->colliders.emplace_back(collider);
    }
    hat->SetDefaultFlyDirection(_data.defaultFlyDirection);
    hat->flyDistance = _data.flyDistance;
    hat->flyRotation = _data.flyRotation;
    hat->flyDuration = _data.flyDuration;
    hat->trailRenderer = trail;
    // Off while the hat sits; OnStart does it again for hats built some other way.
    trail->SetEnabled(false);
    return node;
}

HatTemplate Hat::MakeTemplate(std::string _path, HatData _data) {
    return HatTemplate(std::move(_path), std::move(_data), &Hat::Build);
}

void Hat::SetDefaultFlyDirection(Engine::Vector2 _direction) {
    // FlyDirection reads the normalised copy alone, so writing this field directly would not turn
    // the flight.
    defaultFlyDirection = _direction;
    defaultFlyDirectionNormalized = _direction.Normalized();
}

void Hat::OnStart() {
    if (Engine::Render::Trail* trail = trailRenderer.Get())
        trail->SetEnabled(false);
}

// A movement of 0.01 or less is too short to give a direction, so the default one is used. With a
// default of (0, 1), a movement along (0.6, -0.8) has along = -0.8 and is mirrored to (0.6, 0.8).
// Mirroring keeps the length at 1, so flyDistance stays the true distance.
Engine::Vector2 Hat::FlyDirection(Engine::Vector2 _cursorMovement) const {
    const Engine::Vector2 n = defaultFlyDirectionNormalized;
    if (_cursorMovement.Length() <= 0.01f)
        return n;
    Engine::Vector2 d = _cursorMovement.Normalized();
    float along = Engine::Vector2::Dot(d, n);
    // Against the default side: mirrored about the plane whose normal is the default direction.
    if (along <= 0.0f)
        d = d - n * (2.0f * along);
    return d;
}

void Hat::Fly(Engine::Vector2 _cursorMovement, Engine::Vector2 _position) {
    if (!onTheHead)
        return;
    onTheHead = false;
    if (Engine::Render::Trail* trail = trailRenderer.Get()) {
        trail->SetEnabled(true);
        // Drops any points the trail still holds, so that it begins where the hat is now.
        trail->Clear();
    }
    // With its colliders off, the hat can't be hit again while it flies.
    for (const auto& collider : colliders) {
        if (Engine::Collider2D* c = collider.Get())
            c->SetEnabled(false);
    }

    Engine::Node* node = &GetNode();
    const Engine::Vector2 d = FlyDirection(_cursorMovement);
    const Engine::Vector3 from = node->Position();
    const Engine::Vector2 u = _position - from.XY();
    // The signed angle from the line between hat and tool to the flight direction; its sign alone
    // is used, to choose the spin. With the tool to the right, u = (1, 0), and a flight straight
    // up, d = (0, 1), the angle is a quarter turn and the spin is +flyRotation.
    const float a = std::atan2(Engine::Vector2::Cross(u, d), Engine::Vector2::Dot(u, d));

    Engine::Ref<Engine::Node> target(node);
    Engine::Tweens::MoveTo(node, from + Engine::Vector3(d * flyDistance, 0.0f), flyDuration)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([target] {
            if (Engine::Node* n = target.Get())
                n->Destroy();
        });
    // An angle of zero takes the negative spin, which includes a _position equal to the hat's own
    // place.
    const float spin = a > 0.0f ? flyRotation : -flyRotation;
    Engine::Tweens::By([target] { return target.Get() ? target->LocalRotation() : 0.0f; },
                       [target](float _degrees) {
                           if (Engine::Node* n = target.Get())
                               n->SetLocalRotation(_degrees);
                       },
                       spin, flyDuration)
        .SetEase(Engine::Ease::OutQuad)
        .SetOwner(node);
}

}  // namespace Games
