#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Engine::Render {

// Textures loaded from PNG files in the data folder, shared by path.
namespace Textures {
// "art/engine_dot.png" → the texture; nullptr (after one log line naming the file) when the
// file is missing or damaged. A path asked for readable once stays readable.
std::shared_ptr<Texture> Load(const std::string& _dataPath, bool _readable = false);
// A sprite of the whole image, pivot at the centre by default. _pixelsPerUnit is the art's
// authored density (100 for world art); the build's raster scale of the file is applied here.
std::shared_ptr<Sprite> LoadSprite(const std::string& _dataPath, float _pixelsPerUnit = 100.0f,
                                   Vector2 _pivot = {0.5f, 0.5f}, bool _readable = false);
// A texture of the file's size whose pixels are decoded only when it is first drawn or read,
// or ahead of that by Preload: art of which only some is ever shown (a customer's candidate
// parts) costs nothing until it is. The sprite form applies the raster scale as LoadSprite.
std::shared_ptr<Texture> LoadLater(const std::string& _dataPath, bool _readable = false);
std::shared_ptr<Sprite> LoadSpriteLater(const std::string& _dataPath, float _pixelsPerUnit = 100.0f,
                                        Vector2 _pivot = {0.5f, 0.5f}, bool _readable = false);
// A file loaded later whose pixels have not come yet.
bool Waiting(const std::string& _dataPath);
// Image files a coming scene needs, decoded on a worker thread while the current scene plays
// and sent to the GPU about a megapixel a frame (from the frame's start), so that the scene's first
// frame finds them ready. A Load of a file still being decoded waits for it instead of decoding it
// again. Files already loaded or asked for are skipped; a file loaded later gets its pixels.
// Pixels of decoded images sent to the GPU per frame while preloading (at least one image):
// two of a customer's large parts, or dozens of its small ones.
constexpr long kUploadPixelsPerFrame = 1L << 20;
struct PreloadItem {
    std::string dataPath;
    bool readable = false;
};
void Preload(const std::vector<PreloadItem>& _items);
// Images decoded but not yet textures, and files not yet decoded.
int PendingPreloads();
// Turns up to _count decoded images into textures now (the frame's start does this).
void UploadPreloaded(int _count);
// Headless runs make an image decoded ahead a texture this many frames after it was asked for,
// whenever its thread finished, unless it is needed sooner: where it lands in the shared atlas
// shows in the last bit of some pixels, so it must not depend on the machine's speed.
constexpr long kHeadlessUploadFrames = 120;
// Makes a file asked for by Preload a texture now, waiting for its decoding if it is not done
// (a file loaded later and not asked for is decoded here).
// Headless runs use it where the game needs the image, on a frame the game fixes. Called
// outside drawing: the pixels also go to the atlas page now, before a frame draws from it.
void UploadNow(const std::string& _dataPath);
// Decodes a PNG file into RGBA; false when it cannot be read.
bool DecodeFile(const std::string& _path, Image& _out);
bool DecodeMemory(const void* _bytes, size_t _size, Image& _out);
void Clear();
}  // namespace Textures

}  // namespace Engine::Render
