#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/material.h"

namespace Games::HairMaterials {

// The hair material's inputs. The engine's CPU pulse effect has its own input names and
// ignores unknown ones, so each setter below writes both the hair input and the engine input
// it drives.
inline constexpr const char* kColor = "_Color";                  // strand colour (tint)
inline constexpr const char* kLightColor = "_Light_Color";       // colour of the light pulse
inline constexpr const char* kGridIntensity = "_GridIntensity";  // strength of the pulse

// The template every customer copies twice: the pulse effect with its own oscillation off,
// since the customer drives the pulse from the tuning curve.
std::shared_ptr<Engine::Render::Material> Template();

void SetColor(Engine::Render::Material& _material, Engine::Color _color);
void SetLightColor(Engine::Render::Material& _material, Engine::Color _color);
void SetGridIntensity(Engine::Render::Material& _material, float _intensity);
float GridIntensity(const Engine::Render::Material& _material);

// The colour the pulse lightens towards: the light colour, brightened so it shows on any hair.
Engine::Color PulseColorFor(Engine::Color _lightColor);

}  // namespace Games::HairMaterials
