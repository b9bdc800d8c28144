#pragma once

#include "engine/core/object.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/device/color_setter.h"

namespace Vesk {

// The concrete setters. An empty target is looked up on the setter's own node.

class ColorSetterImage : public ColorSetter {
  public:
    using ColorSetter::ColorSetter;
    Engine::Ref<Engine::UI::Image> image;
    void SetColor() override;
};

// A particle emitter's start colour.
class ColorSetterParticleSystem : public ColorSetter {
  public:
    using ColorSetter::ColorSetter;
    Engine::Ref<Engine::Render::ParticleSystem> particleSystem;
    void SetColor() override;
};

// A procedural rounded-corner image (an Image with a corner radius).
class ColorSetterRoundedImage : public ColorSetter {
  public:
    using ColorSetter::ColorSetter;
    Engine::Ref<Engine::UI::Image> roundedImage;
    void SetColor() override;
};

class ColorSetterSprite : public ColorSetter {
  public:
    using ColorSetter::ColorSetter;
    Engine::Ref<Engine::Render::SpriteRenderer> spriteRenderer;
    void SetColor() override;
};

// A plain text label.
class ColorSetterText : public ColorSetter {
  public:
    using ColorSetter::ColorSetter;
    Engine::Ref<Engine::UI::Text> text;
    void SetColor() override;
};

// A text label with colour markup: the base colour, which the spans override where they say.
class ColorSetterRichText : public ColorSetter {
  public:
    using ColorSetter::ColorSetter;
    Engine::Ref<Engine::UI::Text> text;
    void SetColor() override;
};

}  // namespace Vesk
