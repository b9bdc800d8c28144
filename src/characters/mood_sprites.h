#pragma once

#include <memory>

#include "engine/render/sprite.h"

namespace Games {

using SpritePtr = std::shared_ptr<Engine::Render::Sprite>;

// A mood sprite set: one sprite per mood level from -3 (saddest) to 3 (happiest). Authored and
// read-only while playing; a customer template lists the sets it may pick from. (Not the
// ordinary level kind of the same name.)
class Default {
  public:
    SpritePtr sad3, sad2, sad1, normal, happy1, happy2, happy3;

    virtual ~Default() = default;

    const SpritePtr& Sad3() const { return sad3; }
    const SpritePtr& Sad2() const { return sad2; }
    const SpritePtr& Sad1() const { return sad1; }
    const SpritePtr& Normal() const { return normal; }
    const SpritePtr& Happy1() const { return happy1; }
    const SpritePtr& Happy2() const { return happy2; }
    const SpritePtr& Happy3() const { return happy3; }

    // The sprite of a mood level; anything outside -3..3 (and 0) is the normal sprite.
    const SpritePtr& GetSprite(int _state) const;
};

// An eye set also holds the closed eye that blinks show. GetSprite never returns it.
class Eye : public Default {
  public:
    SpritePtr closed;

    const SpritePtr& Closed() const { return closed; }
};

}  // namespace Games
