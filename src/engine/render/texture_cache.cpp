#include "engine/render/texture_cache.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/app/host.h"
#include "engine/assets/files.h"
#include "engine/assets/image_loader.h"
#include "engine/assets/paths.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/render/art_scale.h"
#include "engine/render/atlas.h"
#include "engine/time/time.h"

namespace Engine::Render::Textures {
namespace {

// Threads decoding ahead at most.
constexpr size_t kMaxDecodeWorkers = 4;

struct Entry {
    std::shared_ptr<Texture> texture;
    bool failed = false;
};

std::map<std::string, Entry>& Cache();

// The worker's queue: what to decode, and what it has decoded (under the lock).
struct Decoded {
    PreloadItem item;
    Image image;
    std::string error;
    bool ok = false;
};

struct PreloadState {
    std::mutex lock;
    std::condition_variable changed;
    std::deque<PreloadItem> queued;
    std::deque<Decoded> done;
    std::vector<std::string> decoding;  // queued or being decoded
    struct Request {
        std::string dataPath;
        long frame = 0;  // the frame it was asked for
    };
    std::deque<Request> requests;  // in the order asked, until made a texture
    struct Worker {
        std::thread thread;
        bool running = false;  // has not yet left
    };
    std::vector<Worker> workers;
    bool stop = false;

    void Join() {
        {
            std::lock_guard<std::mutex> guard(lock);
            stop = true;
        }
        changed.notify_all();
        for (Worker& w : workers) {
            if (w.thread.joinable())
                w.thread.join();
        }
        workers.clear();
        stop = false;
        queued.clear();
        done.clear();
        decoding.clear();
        requests.clear();
    }
    ~PreloadState() { Join(); }
};

PreloadState& P() {
    static PreloadState state;
    return state;
}

std::map<std::string, Entry>& Cache() {
    static std::map<std::string, Entry> cache;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterReset("Engine.Render.Textures", [] {
            P().Join();
            Cache().clear();
        });
    }
    return cache;
}

// Decoding is most of a level's start in headless runs, which wait for it: several cores share
// it, leaving one for the game.
size_t WorkerCount() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp<size_t>(cores > 1 ? cores - 1 : 1, 1, kMaxDecodeWorkers);
}

void Work(size_t _slot) {
    PreloadState& p = P();
    std::unique_lock<std::mutex> guard(p.lock);
    while (!p.stop && !p.queued.empty()) {
        Decoded decoded;
        decoded.item = p.queued.front();
        p.queued.pop_front();
        guard.unlock();
        // The one image loader, whatever decoder it uses, inside the data folder only.
        std::string path, why;
        if (Paths::ResolveData(decoded.item.dataPath, &path, &why)) {
            decoded.ok = Images::Load(path, decoded.image, &decoded.error);
        } else {
            decoded.error = "The image " + decoded.item.dataPath + " " + why;
        }
        guard.lock();
        p.done.push_back(std::move(decoded));
        p.changed.notify_all();
    }
    p.workers[_slot].running = false;
}

bool IsDecoding(const std::string& _path) {
    const auto& d = P().decoding;
    return std::find(d.begin(), d.end(), _path) != d.end();
}

bool IsDecodingLocked(const std::string& _path) {
    std::lock_guard<std::mutex> guard(P().lock);
    return IsDecoding(_path);
}

// Makes the texture of a decoded image, or gives a deferred one its pixels (main thread, lock
// not held).
void Store(Decoded& _decoded) {
    Entry& entry = Cache()[_decoded.item.dataPath];
    if (entry.texture && entry.texture->Waiting()) {
        if (_decoded.ok) {
            entry.texture->Provide(std::move(_decoded.image));
        } else {
            // Its own decoding says why, once, and gives up: nothing waits for it for ever.
            entry.texture->Resolve();
        }
        return;
    }
    if (entry.texture || entry.failed)
        return;
    if (!_decoded.ok) {
        Log::Error(_decoded.error + "; nothing is drawn from it");
        entry.failed = true;
        return;
    }
    TextureOptions options;
    options.readable = _decoded.item.readable;
    options.name = _decoded.item.dataPath;
    options.atlas = true;
    // Made now rather than in the first frame that draws it; FromImage uploads it too, unless
    // it stays readable: then it is most likely a material's source, which is never drawn
    // itself (the backdrop's copy in the driver would be 9 MB for nothing).
    entry.texture = Texture::FromImage(std::move(_decoded.image), options);
}

// Takes one decoded image off the queue; with _path, that file's, waiting for it.
bool TakeDecoded(Decoded& _out, const std::string* _path) {
    PreloadState& p = P();
    std::unique_lock<std::mutex> guard(p.lock);
    auto find = [&] {
        for (auto it = p.done.begin(); it != p.done.end(); ++it) {
            if (!_path || it->item.dataPath == *_path)
                return it;
        }
        return p.done.end();
    };
    auto it = find();
    if (_path) {
        p.changed.wait(guard, [&] { return (it = find()) != p.done.end() || p.stop; });
    }
    if (it == p.done.end())
        return false;
    _out = std::move(*it);
    p.done.erase(it);
    std::erase(p.decoding, _out.item.dataPath);
    std::erase_if(p.requests, [&](const PreloadState::Request& _r) {
        return _r.dataPath == _out.item.dataPath;
    });
    return true;
}

// The next decoded image to make a texture of this frame. In a window: whichever is ready.
// Headless: the oldest request once its frame has come, waited for if its thread is behind.
bool TakeNextDecoded(Decoded& _out) {
    if (!Host::Headless())
        return TakeDecoded(_out, nullptr);
    std::string next;
    {
        PreloadState& p = P();
        std::lock_guard<std::mutex> guard(p.lock);
        if (p.requests.empty() ||
            p.requests.front().frame + kHeadlessUploadFrames > Time::FrameCount())
            return false;
        next = p.requests.front().dataPath;
    }
    return TakeDecoded(_out, &next);
}

// Sends the atlas pixels of images just packed. Done outside drawing: a page that the frame
// being drawn already uses would make the renderer finish that drawing before taking them.
void SendPacked() {
    for (int page = 0; page < Atlas::PageCount(); ++page)
        Atlas::Upload(page);
}

// Width and height from a PNG file's header, without decoding it.
bool PngSize(const std::string& _path, int& _width, int& _height) {
    if (!Files::IsRegularFile(_path))
        return false;
    std::FILE* file = std::fopen(_path.c_str(), "rb");
    if (!file)
        return false;
    unsigned char header[24];
    const bool read = std::fread(header, 1, sizeof header, file) == sizeof header;
    std::fclose(file);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!read || !std::equal(kSignature, kSignature + 8, header) ||
        !std::equal(header + 12, header + 16, "IHDR"))
        return false;
    auto big = [&](int _at) {
        return (static_cast<long>(header[_at]) << 24) | (header[_at + 1] << 16) |
               (header[_at + 2] << 8) | header[_at + 3];
    };
    const long w = big(16), h = big(20);
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384)
        return false;
    _width = static_cast<int>(w);
    _height = static_cast<int>(h);
    return true;
}

// The pixels of a deferred texture asked for before they were decoded ahead: the worker's if
// it has the file, else decoded here.
bool DecodeWhenUsed(const std::string& _dataPath, const std::string& _fullPath, Image& _out) {
    if (IsDecodingLocked(_dataPath)) {
        Decoded decoded;
        if (TakeDecoded(decoded, &_dataPath) && decoded.ok) {
            _out = std::move(decoded.image);
            return true;
        }
    }
    std::string error;
    if (!Images::Load(_fullPath, _out, &error)) {
        Log::Error(error + "; nothing is drawn from it");
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<Texture> LoadLater(const std::string& _dataPath, bool _readable) {
    Cache();
    auto it = Cache().find(_dataPath);
    if (it != Cache().end() && (it->second.texture || it->second.failed))
        return it->second.failed || !_readable || it->second.texture->Readable()
                   ? it->second.texture
                   : Load(_dataPath, true);
    // Outside the data folder, or not a PNG it can size: the loader says why.
    std::string full;
    int width = 0, height = 0;
    if (!Paths::ResolveData(_dataPath, &full) || !PngSize(full, width, height))
        return Load(_dataPath, _readable);
    TextureOptions options;
    options.readable = _readable;
    options.name = _dataPath;
    options.atlas = true;
    // World sprites (a customer's parts) drawn by their renderers, which draw what a trimmed
    // texture keeps: the wide transparent margins of body art cost nothing then.
    options.trim = !_readable;
    Entry& entry = Cache()[_dataPath];
    entry.texture = Texture::Deferred(width, height, options, [_dataPath, full](Image& _out) {
        return DecodeWhenUsed(_dataPath, full, _out);
    });
    return entry.texture;
}

std::shared_ptr<Sprite> LoadSpriteLater(const std::string& _dataPath, float _pixelsPerUnit,
                                        Vector2 _pivot, bool _readable) {
    return Sprite::Create(LoadLater(_dataPath, _readable),
                          _pixelsPerUnit * Art::RasterScale(_dataPath), _pivot);
}

bool Waiting(const std::string& _dataPath) {
    auto it = Cache().find(_dataPath);
    return it != Cache().end() && it->second.texture && it->second.texture->Waiting();
}

void Preload(const std::vector<PreloadItem>& _items) {
    PreloadState& p = P();
    bool any = false;
    {
        std::lock_guard<std::mutex> guard(p.lock);
        for (const PreloadItem& item : _items) {
            auto it = Cache().find(item.dataPath);
            const bool had =
                it != Cache().end() &&
                ((it->second.texture && !it->second.texture->Waiting()) || it->second.failed);
            if (had || IsDecoding(item.dataPath))
                continue;
            p.queued.push_back(item);
            p.decoding.push_back(item.dataPath);
            p.requests.push_back({item.dataPath, Time::FrameCount()});
            any = true;
        }
    }
    if (!any)
        return;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Host::AddStage(HostStage::BeforeFrame, [] {
            long pixels = 0;
            Decoded decoded;
            bool stored = false;
            while (pixels < kUploadPixelsPerFrame && TakeNextDecoded(decoded)) {
                pixels += static_cast<long>(decoded.image.width) * decoded.image.height;
                Store(decoded);
                decoded = {};
                stored = true;
            }
            if (stored)
                SendPacked();
        });
    }
    // The data folder is found on first use: found here, the workers only ever read it.
    Paths::DataDir();
    // A few workers, each leaving when the queue is empty; a slot's last thread is joined before
    // another starts in it. The order textures are made in does not depend on how many decode.
    std::lock_guard<std::mutex> guard(p.lock);
    if (p.workers.empty())
        p.workers.resize(WorkerCount());
    size_t running = 0;
    for (const PreloadState::Worker& w : p.workers)
        running += w.running ? 1 : 0;
    for (size_t slot = 0; slot < p.workers.size() && running < p.queued.size(); ++slot) {
        PreloadState::Worker& w = p.workers[slot];
        if (w.running)
            continue;
        // Not running: its thread has left its loop, so joining it is immediate.
        if (w.thread.joinable())
            w.thread.join();
        w.running = true;
        w.thread = std::thread(Work, slot);
        ++running;
    }
}

int PendingPreloads() {
    std::lock_guard<std::mutex> guard(P().lock);
    return static_cast<int>(P().decoding.size());
}

void UploadPreloaded(int _count) {
    for (int i = 0; i < _count; ++i) {
        Decoded decoded;
        if (!TakeDecoded(decoded, nullptr))
            return;
        Store(decoded);
    }
}

void UploadNow(const std::string& _dataPath) {
    if (!IsDecodingLocked(_dataPath)) {
        // Not asked for, or given back since: decoded here rather than waited for.
        auto it = Cache().find(_dataPath);
        if (it != Cache().end() && it->second.texture && it->second.texture->Waiting()) {
            it->second.texture->Resolve();
            SendPacked();
        }
        return;
    }
    Decoded decoded;
    if (TakeDecoded(decoded, &_dataPath)) {
        Store(decoded);
        SendPacked();
    }
}

bool DecodeFile(const std::string& _path, Image& _out) {
    return Images::Load(_path, _out);
}

bool DecodeMemory(const void* _bytes, size_t _size, Image& _out) {
    return Images::Decode(static_cast<const unsigned char*>(_bytes), _size, _out);
}

std::shared_ptr<Texture> Load(const std::string& _dataPath, bool _readable) {
    Cache();  // registers the reset before anything is decoded
    if (IsDecodingLocked(_dataPath)) {
        Decoded decoded;
        if (TakeDecoded(decoded, &_dataPath))
            Store(decoded);
    }
    Entry& entry = Cache()[_dataPath];
    if (entry.texture && (!_readable || entry.texture->Readable()))
        return entry.texture;
    if (entry.failed)
        return nullptr;
    Image image;
    std::string path;
    std::string error;
    if (!Paths::ResolveData(_dataPath, &path, &error)) {
        Log::Error("The image " + _dataPath + " " + error + "; nothing is drawn from it");
        entry.failed = true;
        return nullptr;
    }
    if (!Images::Load(path, image, &error)) {
        Log::Error(error + "; nothing is drawn from it");
        entry.failed = true;
        return nullptr;
    }
    TextureOptions options;
    options.readable = _readable;
    options.name = _dataPath;
    options.atlas = true;  // sprites of different images share batches
    entry.texture = Texture::FromImage(std::move(image), options);
    return entry.texture;
}

std::shared_ptr<Sprite> LoadSprite(const std::string& _dataPath, float _pixelsPerUnit,
                                   Vector2 _pivot, bool _readable) {
    // The image holds the art at the build's raster scale, so its pixels per unit do too.
    return Sprite::Create(Load(_dataPath, _readable), _pixelsPerUnit * Art::RasterScale(_dataPath),
                          _pivot);
}

void Clear() {
    Cache().clear();
}

}  // namespace Engine::Render::Textures
