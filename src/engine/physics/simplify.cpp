#include "engine/physics/simplify.h"

namespace Engine::Polygon {
namespace {

// Marks the points of (_first, _last) on the path (indices taken modulo n) that must stay.
void Reduce(const OutlinePath& _p, size_t _first, size_t _last, float _tolSqr,
            std::vector<char>& _keep) {
    const size_t n = _p.size();
    // An explicit stack: outlines of big sprites are long enough to make recursion deep.
    std::vector<std::pair<size_t, size_t>> stack{{_first, _last}};
    while (!stack.empty()) {
        auto [first, last] = stack.back();
        stack.pop_back();
        if (last <= first + 1)
            continue;
        Vector2 a = _p[first % n], b = _p[last % n];
        float best = -1.0f;
        size_t bestIndex = first;
        for (size_t i = first + 1; i < last; ++i) {
            float d = SqrDistanceToSegment(a, b, _p[i % n]);
            if (d > best) {
                best = d;
                bestIndex = i;
            }
        }
        if (best > _tolSqr) {
            _keep[bestIndex % n] = 1;
            stack.push_back({first, bestIndex});
            stack.push_back({bestIndex, last});
        }
    }
}

}  // namespace

OutlinePath SimplifyClosed(const OutlinePath& _path, float _tolerance) {
    OutlinePath clean;
    clean.reserve(_path.size());
    for (Vector2 p : _path) {
        if (clean.empty() || !(clean.back() == p))
            clean.push_back(p);
    }
    while (clean.size() > 1 && clean.front() == clean.back())
        clean.pop_back();
    const size_t n = clean.size();
    if (n <= 3 || _tolerance <= 0.0f)
        return clean;

    // Anchor on point 0 and the point furthest from it: both lie on the outline's extent.
    size_t far = 0;
    float farDist = -1.0f;
    for (size_t i = 1; i < n; ++i) {
        float d = (clean[i] - clean[0]).SqrLength();
        if (d > farDist) {
            farDist = d;
            far = i;
        }
    }
    std::vector<char> keep(n, 0);
    keep[0] = keep[far] = 1;
    const float tolSqr = _tolerance * _tolerance;
    Reduce(clean, 0, far, tolSqr, keep);
    Reduce(clean, far, n, tolSqr, keep);

    OutlinePath out;
    for (size_t i = 0; i < n; ++i) {
        if (keep[i])
            out.push_back(clean[i]);
    }
    if (out.size() < 3) {
        // A sliver: keep the point furthest from the chord so the outline still has an inside.
        size_t third = 0;
        float best = -1.0f;
        for (size_t i = 0; i < n; ++i) {
            float d = SqrDistanceToSegment(clean[0], clean[far], clean[i]);
            if (d > best) {
                best = d;
                third = i;
            }
        }
        out.clear();
        size_t idx[3] = {0, std::min(far, third), std::max(far, third)};
        for (size_t i : idx)
            out.push_back(clean[i]);
    }
    return out;
}

}  // namespace Engine::Polygon
