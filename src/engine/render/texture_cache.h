#pragma once

#include <memory>
#include <string>

#include "engine/assets/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Engine::Render {

// Textures loaded from PNG files in the data folder, shared by path.
namespace Textures {
// "art/engine_dot.png" → the texture; nullptr (after one log line naming the file) when the
// file is missing or damaged. A path asked for readable once stays readable.
std::shared_ptr<Texture> Load(const std::string& _dataPath, bool _readable = false);
// A sprite of the whole image (ART.md: 100 pixels per unit, pivot at the centre by default).
std::shared_ptr<Sprite> LoadSprite(const std::string& _dataPath, float _pixelsPerUnit = 100.0f,
                                   Vector2 _pivot = {0.5f, 0.5f}, bool _readable = false);
// Decodes a PNG file into RGBA; false when it cannot be read.
bool DecodeFile(const std::string& _path, Image& _out);
bool DecodeMemory(const void* _bytes, size_t _size, Image& _out);
void Clear();
}  // namespace Textures

}  // namespace Engine::Render
