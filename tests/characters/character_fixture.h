#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/character.h"
#include "characters/character_template.h"
#include "characters/hair_mesh_pool.h"
#include "characters/hair_pattern.h"
#include "engine/app/host.h"
#include "engine/assets/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "framework/time/vesk_time.h"
#include "game/setting.h"

// Small synthetic customers: every image is made here, pixel by pixel.
namespace CharacterTests {

using Engine::Color32;
using Engine::Image;
using Games::SpritePtr;

inline Image Filled(int _w, int _h, Color32 _c) {
    Image image;
    image.width = _w;
    image.height = _h;
    // The cast comes before the product, so the multiplication is done in size_t and not in int.
    image.pixels.assign(static_cast<size_t>(_w) * _h, _c);
    return image;
}

// Pixels from a function of (x, row from the bottom).
inline Image Painted(int _w, int _h, const std::function<Color32(int, int)>& _paint) {
    Image image = Filled(_w, _h, {});
    for (int row = 0; row < _h; ++row) {
        // Flips the rows: in an image 4 high, row 0 is written to y 3 and row 3 to y 0.
        for (int x = 0; x < _w; ++x)
            image.At(x, _h - 1 - row) = _paint(x, row);
    }
    return image;
}

inline SpritePtr ReadableSprite(const Image& _image, float _pixelsPerUnit,
                                const std::string& _name = "fixture") {
    Engine::Render::TextureOptions options;
    options.readable = true;
    options.linear = false;
    options.name = _name;
    return Engine::Render::Sprite::Create(Engine::Render::Texture::FromImage(_image, options),
                                          _pixelsPerUnit);
}

// A disc of the given radius in world units, opaque inside.
inline SpritePtr Disc(float _radius, Color32 _colour, float _pixelsPerUnit = 20.0f) {
    // The two extra pixels leave a clear border. Radius 3 at 20 pixels per unit gives 122 pixels
    // with the centre at 61, so the middle of an edge pixel is at least 60.5 away, outside the
    // radius of 60.
    int size = static_cast<int>(std::ceil(_radius * 2.0f * _pixelsPerUnit)) + 2;
    float c = size * 0.5f, r = _radius * _pixelsPerUnit;
    return ReadableSprite(Painted(size, size,
                                  [&](int x, int y) {
                                      // Adding 0.5 measures from the pixel's middle, which keeps
                                      // the disc symmetric.
                                      float dx = x + 0.5f - c, dy = y + 0.5f - c;
                                      return dx * dx + dy * dy <= r * r ? _colour : Color32{};
                                  }),
                          _pixelsPerUnit, "disc");
}

// Pattern colours: red 255 cut, red 0 keep, in between undefined.
inline constexpr Color32 kCut{255, 40, 40, 255};
// Green, blue and alpha are the same in all three colours, so red alone tells them apart.
inline constexpr Color32 kKeep{0, 40, 40, 255};
inline constexpr Color32 kUndefined{128, 40, 40, 255};

inline Games::HairPatternData Pattern(const Image& _image, float _pixelsPerUnit,
                                      std::string _name = "pattern") {
    Games::HairPatternData data;
    data.name = std::move(_name);
    // Reads data.name because _name has already been moved from.
    data.patternImage = ReadableSprite(_image, _pixelsPerUnit, data.name);
    return data;
}

// The game scene's strand pool with a white round strand.
inline Games::HairMeshPool* MakePool(int _size) {
    Games::HairMeshData strand;
    strand.sprite = Disc(0.5f, {255, 255, 255, 255}, 16.0f);
    return Engine::Node::Create("HairMeshPool")
        ->AddComponent<Games::HairMeshPool>(Games::HairMesh::MakeTemplate(strand), _size);
}

// Tuning for one test: the defaults, changed by _change.
inline void UseTuning(const std::function<void(Games::Setting&)>& _change) {
    // Begins with a new Setting and not the one in force, so changes from an earlier call are not
    // carried over.
    Games::Setting setting;
    _change(setting);
    Games::Setting::LoadFrom(setting);
}

// A mood set whose seven sprites are told apart by their width in pixels (level + 4).
template <class Set>
std::shared_ptr<Set> MoodSet() {
    auto set = std::make_shared<Set>();
    auto sprite = [](int _level) {
        // The 4 keeps every width positive: level -3 is 1 pixel wide, 0 is 4 and 3 is 7. MoodOf
        // subtracts the same 4, so the two must change together.
        return ReadableSprite(Filled(_level + 4, 2, {255, 255, 255, 255}), 10.0f);
    };
    set->sad3 = sprite(-3);
    set->sad2 = sprite(-2);
    set->sad1 = sprite(-1);
    set->normal = sprite(0);
    set->happy1 = sprite(1);
    set->happy2 = sprite(2);
    set->happy3 = sprite(3);
    return set;
}

inline int MoodOf(const SpritePtr& _sprite) {
    // A null sprite gives -100, far outside -3..3, so a missing sprite cannot pass for a mood.
    return _sprite ? _sprite->GetTexture()->Width() - 4 : -100;
}

// One customer: one candidate per part, a face disc of radius 3 below the centre of the head,
// the given hair patterns, and two hair colours.
inline Games::CharacterData Customer(std::vector<Games::HairPatternData> _patterns) {
    Games::CharacterData data;
    data.name = "Fixture";
    // 8 pixels at 4 per unit make a square 2 units wide. Only the colour differs from part to
    // part.
    auto part = [](Color32 _c) { return ReadableSprite(Filled(8, 8, _c), 4.0f); };
    data.torsos = {part({90, 60, 160, 255})};
    data.clothes = {part({200, 90, 120, 255})};
    data.cranes = {Disc(5.5f, {240, 200, 170, 255}, 10.0f)};
    data.faces = {Disc(3.0f, {245, 210, 180, 255})};
    data.noses = {part({220, 160, 130, 255})};
    data.arms = {part({240, 200, 170, 255})};
    data.hands = {part({240, 200, 170, 255})};
    auto eye = MoodSet<Games::Eye>();
    // Its width of 20 lies beyond the mood sprites' 1..7, so MoodOf reads 16 for a closed eye and
    // no level is mistaken for it.
    eye->closed = ReadableSprite(Filled(20, 2, {59, 42, 74, 255}), 10.0f);
    data.eyes = {eye};
    data.eyebrows = {MoodSet<Games::Default>()};
    data.mouths = {MoodSet<Games::Default>()};
    data.hairPatterns = std::move(_patterns);
    data.hairColors = {
        Engine::ColorGradient::Between(Engine::Color::FromHex(0xF2B05E),
                                       Engine::Color::FromHex(0x7A4A2A)),
        Engine::ColorGradient::Between(Engine::Color::FromHex(0xE8E0C8),
                                       Engine::Color::FromHex(0x3A2A20)),
    };
    return data;
}

// A customer of _template wearing parts picked ahead, as the game picks them.
inline Games::Character* Generate(const Games::CharacterTemplate& _template,
                                  Engine::Vector3 _position = {}) {
    return Games::Character::GenerateCharacter(_template, _position, nullptr,
                                               Games::CharacterParts::Pick(_template.GetData()));
}
inline Games::Character* Generate(const Games::CharacterData& _data,
                                  Engine::Vector3 _position = {}) {
    return Generate(Games::MakeCharacterTemplate("fixture", _data), _position);
}

// With the default step, 60 frames cover one second; a larger _delta covers the same time in
// fewer, coarser steps.
inline void Frames(int _count, float _delta = 1.0f / 60.0f) {
    for (int i = 0; i < _count; ++i)
        Engine::Host::RunFrame(_delta);
}

}  // namespace CharacterTests
