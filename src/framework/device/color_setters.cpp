/*
 * Gives each kind of target its palette colour: find the target, look the name up, then write red,
 * green and blue while the target's current alpha stays.
 */
#include "framework/device/color_setters.h"

#include "engine/scene/node.h"
#include "framework/core/vector_extensions.h"
#include "framework/device/color_list.h"

namespace Vesk {

namespace {

template <class T>
T* TargetOf(Engine::Ref<T>& _field, const Engine::Node& _node) {
    // A found component is stored in the field, so later calls skip the lookup. When none is found
    // the field stays empty and the next SetColor() looks again, which lets OnStart() catch a
    // target added after OnCreate().
    if (!_field)
        _field = _node.GetComponent<T>();
    return _field.Get();
}

void Tint(Engine::UI::Graphic* _graphic, const std::string& _name) {
    if (_graphic)
        _graphic->SetColor(
            ColorExtensions::WithColor(_graphic->GetColor(), ColorList::GetColor(_name)));
}

}  // namespace

void ColorSetterImage::SetColor() {
    Tint(TargetOf(image, GetNode()), colorName);
}

void ColorSetterParticleSystem::SetColor() {
    if (Engine::Render::ParticleSystem* p = TargetOf(particleSystem, GetNode()))
        p->startColor = ColorExtensions::WithColor(p->startColor, ColorList::GetColor(colorName));
}

void ColorSetterRoundedImage::SetColor() {
    Tint(TargetOf(roundedImage, GetNode()), colorName);
}

void ColorSetterSprite::SetColor() {
    // The sprite's colour is a plain field, so it is written directly instead of through Tint(),
    // which needs a Graphic.
    if (Engine::Render::SpriteRenderer* s = TargetOf(spriteRenderer, GetNode()))
        s->color = ColorExtensions::WithColor(s->color, ColorList::GetColor(colorName));
}

void ColorSetterText::SetColor() {
    Tint(TargetOf(text, GetNode()), colorName);
}

void ColorSetterRichText::SetColor() {
    Tint(TargetOf(text, GetNode()), colorName);
}

}  // namespace Vesk
