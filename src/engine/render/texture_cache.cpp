#include "engine/render/texture_cache.h"

#include <cstring>
#include <map>

#include <stb/stb_image.h>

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

bool FromStb(unsigned char* _data, int _w, int _h, Image& _out) {
    if (!_data)
        return false;
    _out.width = _w;
    _out.height = _h;
    _out.pixels.resize(static_cast<size_t>(_w) * _h);
    std::memcpy(_out.pixels.data(), _data, _out.pixels.size() * 4);
    stbi_image_free(_data);
    return true;
}

}  // namespace

bool DecodeFile(const std::string& _path, Image& _out) {
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(_path.c_str(), &w, &h, &n, 4);
    return FromStb(data, w, h, _out);
}

bool DecodeMemory(const void* _bytes, size_t _size, Image& _out) {
    int w = 0, h = 0, n = 0;
    // Decode first: w and h are only known afterwards.
    unsigned char* data = stbi_load_from_memory(static_cast<const stbi_uc*>(_bytes),
                                                static_cast<int>(_size), &w, &h, &n, 4);
    return FromStb(data, w, h, _out);
}

std::shared_ptr<Texture> Load(const std::string& _dataPath, bool _readable) {
    Entry& entry = Cache()[_dataPath];
    if (entry.texture && (!_readable || entry.texture->Readable()))
        return entry.texture;
    if (entry.failed)
        return nullptr;
    Image image;
    std::string path = Paths::Data(_dataPath);
    if (!DecodeFile(path, image)) {
        Log::Error("Image " + path + " could not be read (" + stbi_failure_reason() + ")");
        entry.failed = true;
        return nullptr;
    }
    TextureOptions options;
    options.readable = _readable;
    options.name = _dataPath;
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
