/*
 * Creates the hair material and keeps its hair inputs and engine inputs in step. Template sets its
 * starting values through the same setters that callers use later, so both sets agree from the
 * first frame. GridIntensity reads back the hair input, which matches the engine's amount as long
 * as changes go through SetGridIntensity.
 */
#include "characters/hair_material.h"

#include "game/setting.h"

namespace Games::HairMaterials {
namespace {

// The engine's pulse inputs ("_Color" is the same name in both).
constexpr const char* kEnginePulseColor = "_PulseColor";
constexpr const char* kEnginePulseAmount = "_PulseAmount";
constexpr const char* kEnginePulseSpeed = "_PulseSpeed";

constexpr float kLightening = 0.75f;

}  // namespace

std::shared_ptr<Engine::Render::Material> Template() {
    const std::string& name = Setting::HairMaterial();
    auto material = std::make_shared<Engine::Render::Material>(
        Engine::Render::MaterialEffect::Pulse, name.empty() ? "Hair" : name);
    // The customer writes the intensity every frame; the engine must not oscillate by itself.
    material->SetFloat(kEnginePulseSpeed, 0.0f);
    SetColor(*material, Engine::Color::White());
    SetLightColor(*material, Engine::Color::White());
    // At zero strength the pulse colour stays invisible until a caller raises the intensity.
    SetGridIntensity(*material, 0.0f);
    return material;
}

void SetColor(Engine::Render::Material& _material, Engine::Color _color) {
    _material.SetColor(kColor, _color);
}

void SetLightColor(Engine::Render::Material& _material, Engine::Color _color) {
    _material.SetColor(kLightColor, _color);
    _material.SetColor(kEnginePulseColor, PulseColorFor(_color));
}

void SetGridIntensity(Engine::Render::Material& _material, float _intensity) {
    _material.SetFloat(kGridIntensity, _intensity);
    _material.SetFloat(kEnginePulseAmount, _intensity);
}

float GridIntensity(const Engine::Render::Material& _material) {
    return _material.GetFloat(kGridIntensity);
}

// Each colour channel moves three quarters of the way to white: 0.2 becomes 0.2 + 0.8 * 0.75 =
// 0.8. Alpha is then forced to 1, whatever the light colour carried.
Engine::Color PulseColorFor(Engine::Color _lightColor) {
    Engine::Color c = Engine::Color::Lerp(_lightColor, Engine::Color::White(), kLightening);
    c.a = 1.0f;
    return c;
}

}  // namespace Games::HairMaterials
