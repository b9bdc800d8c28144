#include "engine/render/drawable.h"

#include <algorithm>

#include "engine/core/reset.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace Engine::Render {

// Enabled drawables in the order they were enabled. A drawable keeps the index of its entry,
// so disabling one leaves a hole in O(1); the holes go when the list is next read.
struct DrawableRegistry {
    std::vector<Ref<Drawable>> enabled;
    std::vector<std::string> layers{"Default"};
    std::vector<std::pair<Drawable*, size_t>> sorting;

    void Add(Drawable* _d) {
        _d->m_enabledIndex = static_cast<uint32_t>(enabled.size());
        enabled.emplace_back(_d);
    }
    void Remove(Drawable* _d) {
        if (_d->m_enabledIndex < enabled.size() && enabled[_d->m_enabledIndex] == Ref<Drawable>(_d))
            enabled[_d->m_enabledIndex].Reset();
        _d->m_enabledIndex = UINT32_MAX;
    }
    // Drops the holes and the freed ones, keeping the order.
    void Compact() {
        size_t kept = 0;
        for (size_t i = 0; i < enabled.size(); ++i) {
            Drawable* d = enabled[i].Get();
            if (!d)
                continue;
            d->m_enabledIndex = static_cast<uint32_t>(kept);
            enabled[kept++] = enabled[i];
        }
        enabled.resize(kept);
    }
};

namespace {

DrawableRegistry& R() {
    static DrawableRegistry registry;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterReset("Engine.Render.Drawables", [] { R() = {}; });
    }
    return registry;
}

bool Overlaps(const Rect& _a, const Rect& _b) {
    return _a.x <= _b.XMax() && _b.x <= _a.XMax() && _a.y <= _b.YMax() && _b.y <= _a.YMax();
}

}  // namespace

void Drawable::OnEnable() {
    R().Add(this);
}

void Drawable::OnDisable() {
    R().Remove(this);
}

bool Drawable::DrawsBefore(const Drawable* _a, const Drawable* _b) {
    if (_a->sortingLayer != _b->sortingLayer)
        return _a->sortingLayer < _b->sortingLayer;
    if (_a->sortingOrder != _b->sortingOrder)
        return _a->sortingOrder < _b->sortingOrder;
    float za = _a->GetNode().WorldTransform().z, zb = _b->GetNode().WorldTransform().z;
    if (za != zb)
        return za > zb;  // larger depth is further away
    return _a->GetNode().TreeOrder() < _b->GetNode().TreeOrder();
}

std::vector<Drawable*> Drawable::Visible(const Camera& _camera, const Rect& _viewRect) {
    std::vector<Drawable*> out;
    Visible(_camera, _viewRect, out);
    return out;
}

void Drawable::Visible(const Camera& _camera, const Rect& _viewRect, std::vector<Drawable*>& out) {
    World::Get().UpdateTreeOrder();
    out.clear();
    R().Compact();
    auto& enabled = R().enabled;
    out.reserve(enabled.size());
    for (auto& ref : enabled) {
        Drawable* d = ref.Get();
        if (d->m_inPicture || !d->IsActiveAndEnabled() || !_camera.Sees(d->GetNode().Layer()))
            continue;
        Rect bounds = d->WorldBounds();
        if ((bounds.width > 0.0f || bounds.height > 0.0f) && !Overlaps(bounds, _viewRect))
            continue;
        out.push_back(d);
    }
    // Ties keep the order drawables were enabled in. A stable sort would allocate a buffer
    // every frame; sorting with the position as the last key needs none.
    auto& keyed = R().sorting;
    keyed.clear();
    for (size_t i = 0; i < out.size(); ++i)
        keyed.push_back({out[i], i});
    std::sort(keyed.begin(), keyed.end(), [](const auto& _a, const auto& _b) {
        if (DrawsBefore(_a.first, _b.first))
            return true;
        if (DrawsBefore(_b.first, _a.first))
            return false;
        return _a.second < _b.second;
    });
    for (size_t i = 0; i < keyed.size(); ++i)
        out[i] = keyed[i].first;
}

namespace SortingLayers {
int Id(const std::string& _name) {
    auto& layers = R().layers;
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i] == _name)
            return static_cast<int>(i);
    }
    layers.push_back(_name);
    return static_cast<int>(layers.size()) - 1;
}
}  // namespace SortingLayers

}  // namespace Engine::Render
