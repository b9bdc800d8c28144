#pragma once

namespace Engine::Demo {

// The engine's own demo scene: salon wall, a patch of tinted and pulsing strands, a masked
// sprite, scissors, a particle burst, a trail and a line of text in both faces. `salon` shows
// it until a game scene exists; tests use it as a fixture. Everything is built in
// demo_scene.cpp, so one file shows how the pieces fit.
inline constexpr const char* kSceneName = "EngineDemo";
// The node of the scissors sprite (a finger can drive it).
inline constexpr const char* kToolNodeName = "Tool";

// Registers the scene builder under kSceneName.
void Register();

}  // namespace Engine::Demo
