#include "engine/render/texture_cache.h"

#include <map>

#include "engine/assets/image_loader.h"
#include "engine/assets/paths.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"

namespace Engine::Render::Textures {
namespace {

struct Entry {
    std::shared_ptr<Texture> texture;
    bool failed = false;
};

std::map<std::string, Entry>& Cache() {
    static std::map<std::string, Entry> cache;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterReset("Engine.Render.Textures", [] { Cache().clear(); });
    }
    return cache;
}

}  // namespace

bool DecodeFile(const std::string& _path, Image& _out) {
    return Images::Load(_path, _out);
}

bool DecodeMemory(const void* _bytes, size_t _size, Image& _out) {
    return Images::Decode(static_cast<const unsigned char*>(_bytes), _size, _out);
}

std::shared_ptr<Texture> Load(const std::string& _dataPath, bool _readable) {
    Entry& entry = Cache()[_dataPath];
    if (entry.texture && (!_readable || entry.texture->Readable()))
        return entry.texture;
    if (entry.failed)
        return nullptr;
    Image image;
    std::string path = Paths::Data(_dataPath);
    std::string error;
    if (!Images::Load(path, image, &error)) {
        Log::Error(error + "; nothing is drawn from it");
        entry.failed = true;
        return nullptr;
    }
    TextureOptions options;
    options.readable = _readable;
    options.name = _dataPath;
    options.atlas = true;  // sprites of different images share batches
    entry.texture = Texture::FromImage(image, options);
    return entry.texture;
}

std::shared_ptr<Sprite> LoadSprite(const std::string& _dataPath, float _pixelsPerUnit,
                                   Vector2 _pivot, bool _readable) {
    return Sprite::Create(Load(_dataPath, _readable), _pixelsPerUnit, _pivot);
}

void Clear() {
    Cache().clear();
}

}  // namespace Engine::Render::Textures
