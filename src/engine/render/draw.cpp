#include "engine/render/draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/reset.h"
#include "engine/render/device.h"

namespace Engine::Render::Draw {
namespace {

struct Batch {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Texture* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    std::vector<Texture*> targets;
    std::vector<Rect> clips;
};

Batch& B() {
    static Batch batch;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterReset("Engine.Render.Draw", [] {
            Batch& b = B();
            b.vertices.clear();
            b.indices.clear();
            b.texture = nullptr;
            b.targets.clear();
            b.clips.clear();
        });
    }
    return batch;
}

SDL_BlendMode ToSdl(BlendMode _blend) {
    switch (_blend) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Premultiplied:
            return SDL_ComposeCustomBlendMode(
                SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        case BlendMode::MaskKeep:
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                              SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        case BlendMode::MaskCut:
            return SDL_ComposeCustomBlendMode(
                SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        default:
            return SDL_BLENDMODE_BLEND;
    }
}

SDL_Color ToSdlColor(Color _c) {
    Color32 c = ToColor32(_c);
    return {c.r, c.g, c.b, c.a};
}

// Starts a new batch when the texture or blend mode changes.
void Prepare(SDL_Texture* _texture, BlendMode _blend) {
    Batch& b = B();
    if (!b.vertices.empty() && (b.texture != _texture || b.blend != _blend))
        Flush();
    b.texture = _texture;
    b.blend = _blend;
}

float Flip(float _y) {
    return static_cast<float>(TargetHeight()) - _y;
}

}  // namespace

void Flush() {
    Batch& b = B();
    // SDL reads vertices without indices as a plain triangle list: never send that.
    if (b.vertices.empty() || b.indices.empty() || !Device::IsOpen()) {
        b.vertices.clear();
        b.indices.clear();
        return;
    }
    SDL_Renderer* r = Device::Sdl();
    SDL_BlendMode mode = ToSdl(b.blend);
    if (b.texture) {
        SDL_SetTextureBlendMode(b.texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(r, mode);
    }
    SDL_RenderGeometry(r, b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()),
                       b.indices.data(), static_cast<int>(b.indices.size()));
    FrameStats& stats = Device::Stats();
    ++stats.geometrySubmissions;
    stats.vertices += static_cast<int>(b.vertices.size());
    b.vertices.clear();
    b.indices.clear();
}

void Clear(Color _color) {
    if (!Device::IsOpen())
        return;
    Flush();
    Color32 c = ToColor32(_color);
    SDL_SetRenderDrawColor(Device::Sdl(), c.r, c.g, c.b, c.a);
    SDL_RenderClear(Device::Sdl());
}

namespace {

// Joins the batch of _texture (none: untextured) and _blend; false when the texture has no
// GPU side, so the shape is dropped.
bool BeginShape(Texture* _texture, BlendMode _blend) {
    SDL_Texture* sdl = nullptr;
    if (_texture) {
        sdl = _texture->Sdl();
        if (!sdl)
            return false;
    }
    Prepare(sdl, _blend);
    return true;
}

}  // namespace

void Quad(Texture* _texture, const Vector2 (&_corners)[4], Rect _uv, Color _color,
          BlendMode _blend) {
    if (!Device::IsOpen() || !BeginShape(_texture, _blend))
        return;
    Batch& b = B();
    int base = static_cast<int>(b.vertices.size());
    SDL_Color color = ToSdlColor(_color);
    const float u0 = _uv.x, v0 = _uv.y, u1 = _uv.x + _uv.width, v1 = _uv.y + _uv.height;
    const SDL_FPoint uvs[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    for (int i = 0; i < 4; ++i) {
        b.vertices.push_back({{_corners[i].x, Flip(_corners[i].y)}, color, uvs[i]});
    }
    for (int i : {0, 1, 2, 0, 2, 3})
        b.indices.push_back(base + i);
}

void Rectangle(Texture* _texture, Rect _pixels, Rect _uv, Color _color, BlendMode _blend) {
    const Vector2 corners[4] = {{_pixels.x, _pixels.y},
                                {_pixels.XMax(), _pixels.y},
                                {_pixels.XMax(), _pixels.YMax()},
                                {_pixels.x, _pixels.YMax()}};
    Quad(_texture, corners, _uv, _color, _blend);
}

void Fill(Rect _pixels, Color _color) {
    Rectangle(nullptr, _pixels, kFullUv, _color);
}

void Geometry(Texture* _texture, std::span<const Vertex> _vertices, std::span<const int> _indices,
              BlendMode _blend) {
    if (!Device::IsOpen() || _vertices.empty() || _indices.size() < 3)
        return;
    if (!BeginShape(_texture, _blend))
        return;
    Batch& b = B();
    int base = static_cast<int>(b.vertices.size());
    for (const Vertex& v : _vertices) {
        b.vertices.push_back(
            {{v.position.x, Flip(v.position.y)}, ToSdlColor(v.color), {v.uv.x, v.uv.y}});
    }
    const int count = static_cast<int>(_vertices.size());
    for (size_t i = 0; i + 3 <= _indices.size(); i += 3) {
        if (_indices[i] < 0 || _indices[i] >= count || _indices[i + 1] < 0 ||
            _indices[i + 1] >= count || _indices[i + 2] < 0 || _indices[i + 2] >= count) {
            continue;  // a bad triangle is dropped, not drawn from stray memory
        }
        b.indices.push_back(base + _indices[i]);
        b.indices.push_back(base + _indices[i + 1]);
        b.indices.push_back(base + _indices[i + 2]);
    }
}

void PushTarget(Texture* _target) {
    if (!Device::IsOpen() || !_target || !_target->IsTarget())
        return;
    Flush();
    SDL_Texture* sdl = _target->Sdl();
    if (!sdl)
        return;
    B().targets.push_back(_target);
    SDL_SetRenderTarget(Device::Sdl(), sdl);
}

void PopTarget() {
    Batch& b = B();
    if (!Device::IsOpen() || b.targets.empty())
        return;
    Flush();
    b.targets.pop_back();
    SDL_SetRenderTarget(Device::Sdl(), b.targets.empty() ? nullptr : b.targets.back()->Sdl());
}

void ClearTarget(Color _color) {
    Clear(_color);
}

namespace {
void ApplyClip() {
    const Batch& b = B();
    if (b.clips.empty()) {
        SDL_RenderSetClipRect(Device::Sdl(), nullptr);
        return;
    }
    const Rect& c = b.clips.back();
    // SDL counts rows from the top; an empty clip still clips everything.
    SDL_Rect r{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(Flip(c.YMax()))),
               std::max(0, static_cast<int>(std::ceil(c.width))),
               std::max(0, static_cast<int>(std::ceil(c.height)))};
    if (r.w == 0 || r.h == 0)
        r = {-1, -1, 1, 1};
    SDL_RenderSetClipRect(Device::Sdl(), &r);
}
}  // namespace

void PushClip(Rect _pixels) {
    if (!Device::IsOpen())
        return;
    Flush();
    Batch& b = B();
    Rect clip = _pixels;
    if (!b.clips.empty()) {
        const Rect& o = b.clips.back();
        float x0 = std::max(clip.x, o.x), y0 = std::max(clip.y, o.y);
        float x1 = std::min(clip.XMax(), o.XMax()), y1 = std::min(clip.YMax(), o.YMax());
        clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    b.clips.push_back(clip);
    ApplyClip();
}

void PopClip() {
    Batch& b = B();
    if (!Device::IsOpen() || b.clips.empty())
        return;
    Flush();
    b.clips.pop_back();
    ApplyClip();
}

int TargetWidth() {
    const Batch& b = B();
    return b.targets.empty() ? Device::Width() : b.targets.back()->Width();
}

int TargetHeight() {
    const Batch& b = B();
    return b.targets.empty() ? Device::Height() : b.targets.back()->Height();
}

}  // namespace Engine::Render::Draw
