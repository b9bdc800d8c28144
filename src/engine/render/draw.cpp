#include "engine/render/draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/reset.h"
#include "engine/render/atlas.h"
#include "engine/render/device.h"

namespace Engine::Render::Draw {
namespace {

struct Batch {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Texture* texture = nullptr;
    int page = -1;  // the atlas page the batch draws from, if any
    BlendMode blend = BlendMode::Alpha;
    std::vector<Texture*> targets;
    std::vector<Rect> clips;
    bool overridden = false;
    BlendMode override = BlendMode::Alpha;
    bool touched = true;  // something was drawn since the last clear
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
            b.page = -1;
            b.targets.clear();
            b.clips.clear();
            b.overridden = false;
        });
    }
    return batch;
}

// Colours kept, alpha from the factors.
SDL_BlendMode AlphaOnly(SDL_BlendFactor _source, SDL_BlendFactor _destination) {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDOPERATION_ADD, _source, _destination,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode ToSdl(BlendMode _blend) {
    switch (_blend) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Premultiplied:
            return SDL_ComposeCustomBlendMode(
                SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        case BlendMode::AlphaWrite:
            return AlphaOnly(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO);
        case BlendMode::AlphaCut:
            return AlphaOnly(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
        case BlendMode::AlphaCoverage:
            return AlphaOnly(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ZERO);
        case BlendMode::AlphaCoverageOfCut:
            return AlphaOnly(SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA, SDL_BLENDFACTOR_ZERO);
        case BlendMode::ByAlpha:
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_DST_ALPHA,
                                              SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                              SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
        case BlendMode::Opaque:
            return SDL_BLENDMODE_NONE;
        default:
            return SDL_BLENDMODE_BLEND;
    }
}

SDL_Color ToSdlColor(Color _c) {
    Color32 c = ToColor32(_c);
    return {c.r, c.g, c.b, c.a};
}

// Starts a new batch when the texture or blend mode changes.
void Prepare(SDL_Texture* _texture, int _page, BlendMode _blend) {
    Batch& b = B();
    if (!b.vertices.empty() && (b.texture != _texture || b.blend != _blend))
        Flush();
    b.texture = _texture;
    b.page = _page;
    b.blend = _blend;
    if (_page >= 0)
        Atlas::Touch(_page);
}

BlendMode Overridden(BlendMode _blend) {
    const Batch& b = B();
    return b.overridden ? b.override : _blend;
}

// An untextured shape covering more than this share of the target stays untextured.
constexpr float kLargeShapeShare = 8.0f;

// Area of the box around some points.
template <typename Points, typename At>
float BoxArea(const Points& _points, At _at) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const auto& p : _points) {
        const Vector2 v = _at(p);
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    }
    return x1 > x0 && y1 > y0 ? (x1 - x0) * (y1 - y0) : 0.0f;
}

// Area the triangles of a mesh cover (overlaps counted twice), at most that of the box around
// it: a long thin trail covers little of its box.
float MeshArea(std::span<const Vertex> _vertices, std::span<const int> _indices) {
    const int count = static_cast<int>(_vertices.size());
    float area = 0.0f;
    for (size_t i = 0; i + 3 <= _indices.size(); i += 3) {
        const int a = _indices[i], b = _indices[i + 1], c = _indices[i + 2];
        if (a < 0 || a >= count || b < 0 || b >= count || c < 0 || c >= count)
            continue;
        const Vector2 p = _vertices[a].position, q = _vertices[b].position,
                      r = _vertices[c].position;
        area += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return std::min(area, BoxArea(_vertices, [](const Vertex& _v) { return _v.position; }));
}

// Where a shape's texture coordinates land in the texture drawn: a packed texture's
// coordinates move into its slot of the page; untextured shapes sample a white patch.
struct UvMap {
    float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;
    SDL_FPoint Apply(float _u, float _v) const { return {x + _u * width, y + _v * height}; }
};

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
    if (b.page >= 0)
        Atlas::Upload(b.page);  // glyphs and images added since the page was last sent
    SDL_BlendMode mode = ToSdl(b.blend);
    if (b.texture) {
        SDL_SetTextureBlendMode(b.texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(r, mode);
    }
    SDL_RenderGeometry(r, b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()),
                       b.indices.data(), static_cast<int>(b.indices.size()));
    b.touched = true;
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
    B().touched = !B().clips.empty();  // a clipped clear leaves the rest
}

namespace {

// Joins the batch of _texture (none: untextured) and _blend; false when the texture has no
// GPU side, so the shape is dropped. On the OpenGL path a small untextured shape (_area
// pixels) draws from the white patch of the atlas page in use, so buttons and the text on
// them share one batch. A large one stays untextured: sampling a texture over much of the
// frame costs a CPU rasteriser more than starting a batch.
bool BeginShape(Texture* _texture, BlendMode _blend, UvMap& _map, float _area = 0.0f) {
    SDL_Texture* sdl = nullptr;
    int page = -1;
    if (_texture) {
        sdl = _texture->Sdl();
        if (!sdl)
            return false;
        if (_texture->InAtlas()) {
            const AtlasSlot& slot = _texture->Slot();
            const Rect uv = Atlas::Uv(slot.rect);
            page = slot.page;
            _map = {uv.x, uv.y, uv.width, uv.height};
        }
    } else if (Device::GetBackend() == Backend::OpenGL &&
               _area * kLargeShapeShare <= static_cast<float>(TargetWidth() * TargetHeight())) {
        const Batch& b = B();
        int white = b.page >= 0 ? b.page : Atlas::DefaultPage();
        if (SDL_Texture* pageTexture = Atlas::Sdl(white)) {
            sdl = pageTexture;
            page = white;
            Rect uv = Atlas::WhiteUv(white);
            _map = {uv.x + uv.width * 0.5f, uv.y + uv.height * 0.5f, 0.0f, 0.0f};
        }
    }
    Prepare(sdl, page, _blend);
    return true;
}

}  // namespace

namespace {

// SDL's software triangles overflow on large textured triangles (the far half of a backdrop
// showed the wrong part of its image), so there an upright textured rectangle is copied as a
// rectangle instead. False when the quad is not one.
bool CopyUpright(const SDL_Vertex (&_v)[4]) {
    Batch& b = B();
    const bool upright =
        _v[0].position.x == _v[3].position.x && _v[1].position.x == _v[2].position.x &&
        _v[0].position.y == _v[1].position.y && _v[2].position.y == _v[3].position.y;
    int tw = 0, th = 0;
    if (!upright || !b.texture || SDL_QueryTexture(b.texture, nullptr, nullptr, &tw, &th) != 0)
        return false;
    Flush();
    if (b.page >= 0)
        Atlas::Upload(b.page);
    const SDL_FPoint a = _v[3].position, c = _v[1].position;  // top left, bottom right
    const SDL_FPoint ua = _v[3].tex_coord, uc = _v[1].tex_coord;
    int flip = SDL_FLIP_NONE;
    if ((c.x < a.x) != (uc.x < ua.x))
        flip |= SDL_FLIP_HORIZONTAL;
    if ((c.y < a.y) != (uc.y < ua.y))
        flip |= SDL_FLIP_VERTICAL;
    const SDL_FRect dst{std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x),
                        std::abs(c.y - a.y)};
    const float sx = std::min(ua.x, uc.x) * static_cast<float>(tw);
    const float sy = std::min(ua.y, uc.y) * static_cast<float>(th);
    const SDL_Rect src{static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)),
                       static_cast<int>(std::lround(std::abs(uc.x - ua.x) * tw)),
                       static_cast<int>(std::lround(std::abs(uc.y - ua.y) * th))};
    const SDL_Color color = _v[0].color;
    SDL_SetTextureBlendMode(b.texture, ToSdl(b.blend));
    SDL_SetTextureColorMod(b.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(b.texture, color.a);
    SDL_RenderCopyExF(Device::Sdl(), b.texture, &src, &dst, 0.0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(b.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(b.texture, 255);
    b.touched = true;
    ++Device::Stats().geometrySubmissions;
    return true;
}

void AddQuad(const UvMap& map, const Vector2 (&_corners)[4], Rect _uv, Color _color) {
    Batch& b = B();
    int base = static_cast<int>(b.vertices.size());
    SDL_Color color = ToSdlColor(_color);
    const float u0 = _uv.x, v0 = _uv.y, u1 = _uv.x + _uv.width, v1 = _uv.y + _uv.height;
    const SDL_FPoint uvs[4] = {map.Apply(u0, v1), map.Apply(u1, v1), map.Apply(u1, v0),
                               map.Apply(u0, v0)};
    const float height = static_cast<float>(TargetHeight());
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i)
        quad[i] = {{_corners[i].x, height - _corners[i].y}, color, uvs[i]};
    if (Device::GetBackend() == Backend::Software && CopyUpright(quad))
        return;
    b.vertices.insert(b.vertices.end(), std::begin(quad), std::end(quad));
    for (int i : {0, 1, 2, 0, 2, 3})
        b.indices.push_back(base + i);
}

}  // namespace

void Quad(Texture* _texture, const Vector2 (&_corners)[4], Rect _uv, Color _color,
          BlendMode _blend) {
    UvMap map;
    const float area = _texture ? 0.0f : BoxArea(_corners, [](const Vector2& _p) { return _p; });
    // Nothing shows through an opaque image: skipping the blend spares reading what is under
    // it (a full-screen background is most of a CPU rasteriser's frame).
    if (_blend == BlendMode::Alpha && _texture && _texture->Opaque() && _color.a >= 1.0f)
        _blend = BlendMode::Opaque;
    _blend = Overridden(_blend);
    if (!Device::IsOpen() || !BeginShape(_texture, _blend, map, area))
        return;
    AddQuad(map, _corners, _uv, _color);
}

void PageRectangle(int _page, Rect _pixels, Rect _uv, Color _color, BlendMode _blend) {
    if (!Device::IsOpen())
        return;
    SDL_Texture* sdl = Atlas::Sdl(_page);
    if (!sdl)
        return;
    Prepare(sdl, _page, Overridden(_blend));
    const Vector2 corners[4] = {{_pixels.x, _pixels.y},
                                {_pixels.XMax(), _pixels.y},
                                {_pixels.XMax(), _pixels.YMax()},
                                {_pixels.x, _pixels.YMax()}};
    AddQuad(UvMap{}, corners, _uv, _color);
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
    UvMap map;
    const float area = _texture ? 0.0f : MeshArea(_vertices, _indices);
    if (!BeginShape(_texture, Overridden(_blend), map, area))
        return;
    Batch& b = B();
    int base = static_cast<int>(b.vertices.size());
    const float height = static_cast<float>(TargetHeight());
    for (const Vertex& v : _vertices) {
        b.vertices.push_back({{v.position.x, height - v.position.y},
                              ToSdlColor(v.color),
                              map.Apply(v.uv.x, v.uv.y)});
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
    B().touched = true;
    SDL_SetRenderTarget(Device::Sdl(), sdl);
    ++Device::Stats().targetSwitches;
}

void PopTarget() {
    Batch& b = B();
    if (!Device::IsOpen() || b.targets.empty())
        return;
    Flush();
    b.targets.pop_back();
    b.touched = true;
    SDL_SetRenderTarget(Device::Sdl(), b.targets.empty() ? nullptr : b.targets.back()->Sdl());
    ++Device::Stats().targetSwitches;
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
    const float height = static_cast<float>(TargetHeight());
    SDL_Rect r{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(height - c.YMax())),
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

void SetBlendOverride(BlendMode _blend) {
    Batch& b = B();
    b.overridden = _blend != BlendMode::Alpha;
    b.override = _blend;
}

void ClearBlendOverride() {
    B().overridden = false;
}

bool Untouched() {
    const Batch& b = B();
    return !b.touched && b.vertices.empty();
}

bool DrawingToFrame() {
    return B().targets.empty();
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
