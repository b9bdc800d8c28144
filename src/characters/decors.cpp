#include "characters/decors.h"

#include <string>

#include "engine/log/log.h"
#include "engine/render/texture_cache.h"
#include "framework/core/list_extensions.h"

namespace Games {
namespace {

// The engine's CPU hue effect reads its own input name; an unknown name would be kept and
// silently ignored, so the decor's input is mapped onto it here.
constexpr const char* kEngineHueOffset = "_HueOffset";

// 360 / numberOfColor in integers: 0 divides by zero and anything above 360 gives a step of
// 0, every hue the same. Both are brought back into 1..360.
int32_t UsableNumberOfColor(int32_t _numberOfColor) {
    if (_numberOfColor >= 1 && _numberOfColor <= 360)
        return _numberOfColor;
    int32_t mended = _numberOfColor < 1 ? 1 : 360;
    Engine::Log::Warning("Decors numberOfColor " + std::to_string(_numberOfColor) +
                         " is outside 1..360; " + std::to_string(mended) + " is used");
    return mended;
}

}  // namespace

void Decors::OnCreate() {
    SceneSingle<Decors>::OnCreate();
    if (Engine::Render::SpriteRenderer* renderer = backgroundSpriteRenderer.Get()) {
        backgroundMaterial = renderer->material && renderer->material->Effect() ==
                                                       Engine::Render::MaterialEffect::HueOffset
                                 ? renderer->material->Copy()
                                 : std::make_shared<Engine::Render::Material>(
                                       Engine::Render::MaterialEffect::HueOffset, "background hue");
        // A painted backdrop's colour changes slowly: half its resolution goes unseen and
        // spares most of its memory.
        backgroundMaterial->SetHalfColour(true);
        renderer->material = backgroundMaterial;
    } else {
        Engine::Log::Warning("Decors has no background renderer: the background stays as it is");
    }
    int32_t count = UsableNumberOfColor(numberOfColor);
    int32_t step = 360 / count;
    colorIndex.clear();
    for (int32_t i = 0; i < count; ++i)
        colorIndex.push_back(i * step);
}

void Decors::SetBackground(int _seed) {
    if (Decors* decors = instance())
        decors->SetBackgroundInstance(_seed);
}

void Decors::SetBackgroundInstance(int _seed) {
    Engine::Render::SpriteRenderer* renderer = backgroundSpriteRenderer.Get();
    if (backgroundSprites.empty()) {
        Engine::Log::Warning("Decors has no background sprites: the background sprite is kept");
    } else if (renderer) {
        renderer->sprite = backgroundSprites[static_cast<size_t>(Current(_seed))];
    }
    if (backgroundMaterial && !colorIndex.empty())
        SetHueOffset(
            *backgroundMaterial,
            static_cast<float>(Vesk::ListExtensions::ShuffleRandomItem(colorIndex, _seed)));
    const bool again = shownSeed == _seed;
    shownSeed = _seed;
    if (renderer && !backgroundSprites.empty())
        KeepBackdrops(Current(_seed), Current(_seed + 1), again);
}

int Decors::Current(int _seed) const {
    const int count = static_cast<int>(backgroundSprites.size());
    return ((_seed % count) + count) % count;
}

void Decors::KeepBackdrops(int _current, int _next, bool _again) {
    auto textureOf = [&](int _index) -> std::shared_ptr<Engine::Render::Texture> {
        const auto& sprite = backgroundSprites[static_cast<size_t>(_index)];
        return sprite ? sprite->GetTexture() : nullptr;
    };
    const auto current = textureOf(_current), next = textureOf(_next);
    // Asked for at the level's second call (its next customer), once the scene it came with
    // has settled, so that a scene's first frames never hold two backdrops: already decoded
    // or on its way, it is skipped.
    if (_again) {
        if (next && next != current && next->IsDeferred() && next->Waiting())
            Engine::Render::Textures::Preload({{next->Name(), next->Readable()}});
        return;
    }
    for (int i = 0; i < static_cast<int>(backgroundSprites.size()); ++i) {
        const auto texture = textureOf(i);
        // A texture loaded whole has nothing to give back; one listed twice may be shown.
        if (texture && texture != current && texture != next)
            texture->Unload();
    }
    // The one shown is read once, for its re-tint, made now; its pixels then go too, unless the
    // next level shows it again under another hue.
    if (current && backgroundMaterial && current != next) {
        Engine::Color tint = Engine::Color::White();
        if (backgroundMaterial->TextureFor(current, tint) != current.get())
            current->Unload();
    }
}

float Decors::HueOffset() const {
    return backgroundMaterial ? backgroundMaterial->GetFloat(kHueOffset) : 0.0f;
}

void Decors::SetHueOffset(Engine::Render::Material& _material, float _degrees) {
    _material.SetFloat(kHueOffset, _degrees);
    _material.SetFloat(kEngineHueOffset, _degrees);
}

}  // namespace Games
