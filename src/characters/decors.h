#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/scene_single.h"

namespace Games {

// The salon behind the customer: its sprite cycles with the level and its hue is rotated by
// one of numberOfColor evenly spaced offsets, so every block of numberOfColor levels shows
// each hue once. Backdrops are large: of sprites loaded later, the one shown is read for its
// re-tint and then gives its pixels back, as the others do, while the next level's is decoded
// ahead during the level, so that a level change finds it ready.
class Decors : public Vesk::SceneSingle<Decors> {
  public:
    static constexpr std::string_view kClassName = "Games.Decors";
    // The background material's hue input, in degrees.
    static constexpr const char* kHueOffset = "_Hue_Offset";

    // ---- authored ----
    Engine::Ref<Engine::Render::SpriteRenderer> backgroundSpriteRenderer;
    std::vector<std::shared_ptr<Engine::Render::Sprite>> backgroundSprites;
    int32_t numberOfColor = 10;

    // ---- built at creation ----
    std::shared_ptr<Engine::Render::Material> backgroundMaterial;  // the renderer's own copy
    std::vector<int32_t> colorIndex;

    // Does nothing without a decor in the scene.
    static void SetBackground(int _seed);
    void SetBackgroundInstance(int _seed);

    // The hue offset the background shows now, in degrees.
    float HueOffset() const;
    // Writes the hue input and the engine effect's own input it drives.
    static void SetHueOffset(Engine::Render::Material& _material, float _degrees);

  protected:
    void OnCreate() override;

  private:
    // The index of the backdrop level _seed shows.
    int Current(int _seed) const;
    // _again: the level shows already (a later customer of it).
    void KeepBackdrops(int _current, int _next, bool _again);
    std::optional<int> shownSeed;
};

}  // namespace Games
