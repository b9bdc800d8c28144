/*
 * Converts the screen's pixel size to canvas units and, on enable, gives the emitter a rectangle
 * of that size; without an emitter nothing happens.
 */
#include "screens/particle_auto_screen_size.h"

#include "engine/ui/canvas.h"

namespace Menus {

Engine::Vector2 ParticleAutoScreenSize::ScreenSizeInCanvasUnits() {
    const Engine::Vector2 pixels = Engine::UI::Canvas::ScreenSize();
    const float scale = Engine::UI::Canvas::ScaleFor(pixels);
    // Without a usable scale the pixel size stands, undivided.
    if (scale <= 0.0f)
        return pixels;
    return {pixels.x / scale, pixels.y / scale};
}

void ParticleAutoScreenSize::OnEnable() {
    if (Engine::UI::UiParticles* emitter = particleSystem.Get()) {
        emitter->shape = Engine::UI::UiParticles::Shape::Rectangle;
        emitter->shapeSize = ScreenSizeInCanvasUnits();
    }
}

}  // namespace Menus
