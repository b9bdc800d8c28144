/*
 * Builds a pattern node and turns its image into strands on a jittered square grid. Generate first
 * rejects unreadable images and grids that are empty or too dense, then samples one pixel per grid
 * point and borrows a strand from HairMeshPool for each hair pixel outside the face. Strands are
 * appended to hairMeshes, so DestroyGenerateHair has to run before a pattern is laid out afresh.
 */
#include "characters/hair_pattern.h"

#include <algorithm>
#include <cmath>

#include "characters/character.h"
#include "characters/hair_mesh.h"
#include "characters/hair_mesh_pool.h"
#include "characters/tuto_manager.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "game/setting.h"

namespace Games {
namespace {

// A uniform point inside the unit circle from the global generator: always two draws.
Engine::Vector2 InsideUnitCircle() {
    // The square root spreads points evenly by area: a draw of 0.25 gives radius 0.5, the circle
    // that holds a quarter of the area. Without it points would crowd the centre.
    float radius = std::sqrt(Engine::Random::Value());
    float angle = Engine::Random::Value() * 2.0f * Engine::kPi;
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

// Nearest integer, ties to even (the default rounding mode).
int RoundHalfEven(float _value) {
    return static_cast<int>(std::nearbyint(_value));
}

// In bytes, 0 to 12 is No, 13 to 242 is Undefined and 243 to 255 is Yes.
HairMesh::CutTypes CutTypeFromRed(uint8_t _red) {
    float r = _red / 255.0f;
    if (r < 0.05f)
        return HairMesh::CutTypes::No;
    if (r > 0.95f)
        return HairMesh::CutTypes::Yes;
    return HairMesh::CutTypes::Undefined;
}

}  // namespace

HairPattern* HairPattern::Build(const HairPatternData& _data, Engine::Node* _parent) {
    Engine::Node* node =
        Engine::Node::Create(_data.name.empty() ? "HairPattern" : _data.name, _parent);
    node->SetLocalPosition(_data.position);
    auto* renderer = node->AddComponent<Engine::Render::SpriteRenderer>();
    renderer->sprite = _data.patternImage;
    auto* pattern = node->AddComponent<HairPattern>();
    pattern->spriteRenderer = renderer;
    pattern->patternImage = _data.patternImage;
    pattern->wantedImage = _data.wantedImage;
    for (size_t i = 0; i < _data.hatAnchors.size(); ++i) {
        Engine::Node* anchor = Engine::Node::Create("HatAnchor" + std::to_string(i), node);
        anchor->SetLocalPosition({_data.hatAnchors[i].position, 0.0f});
        anchor->SetLocalRotation(_data.hatAnchors[i].rotation);
        pattern->hatTransforms.emplace_back(anchor);
    }
    if (_data.tutoProgram)
        pattern->tutoManager = TutoManager::Build(*_data.tutoProgram, *node);
    node->SetActive(_data.active);
    return pattern;
}

float HairPattern::GridStep() {
    const float d = 2.0f * Setting::HairDotRadius();
    // A square cell whose diagonal is one strand diameter, less the jitter of two neighbours
    // moving towards each other. Radius 0.5 and jitter 0.05 give 0.707 - 0.1 = 0.607.
    return std::sqrt(d * d / 2.0f) - 2.0f * Setting::HairDotDistanceRandom();
}

int64_t HairPattern::GridPoints(float _width) {
    const float s = GridStep();
    // Written as negated comparisons so that NaN also yields 0.
    if (!(s > 0.0f) || !(_width >= s))
        return 0;
    // Counted in double so that a width of many steps saturates instead of overflowing.
    const double n = std::floor(static_cast<double>(_width) / s) + 1.0;
    // Both edges of the square carry points, hence the + 1 above: width 10 at step 0.6 gives 17 a
    // side, 289 in all. The cap sits just under the int64_t limit, past which the cast is
    // undefined.
    return n * n >= 9e18 ? INT64_MAX : static_cast<int64_t>(n * n);
}

void HairPattern::Generate(Character* _character, HairTypes _hairType) {
    Engine::Render::SpriteRenderer* renderer = spriteRenderer.Get();
    const std::shared_ptr<Engine::Render::Sprite>& sprite =
        renderer && renderer->sprite ? renderer->sprite : patternImage;
    const std::string& name = GetNode().Name();
    if (!sprite) {
        Engine::Log::Warning("Hair pattern " + name + " has no image: it grows no strands");
        return;
    }
    const Engine::Image* pixels = sprite->GetTexture() ? sprite->GetTexture()->Pixels() : nullptr;
    const Engine::RectInt region = sprite->Region();
    // An empty region would put lastColumn or lastRow at -1, below the lower bound given to
    // std::clamp.
    if (!pixels || region.width <= 0 || region.height <= 0) {
        Engine::Log::Warning("Hair pattern " + name +
                             " is not readable: load its image as a readable RGBA texture");
        return;
    }

    const float W = sprite->Size().x;
    const float Wpx = W * sprite->PixelsPerUnit();
    const float d = 2.0f * Setting::HairDotRadius();
    const float jitter = Setting::HairDotDistanceRandom();
    const float s = GridStep();
    if (!(s > 0.0f)) {
        Engine::Log::Warning("Hair pattern " + name + " grows no strands: the strand jitter " +
                             std::to_string(jitter) + " leaves no room between strands of " +
                             std::to_string(d) + " (grid step " + std::to_string(s) + ")");
        return;
    }
    const int64_t points = GridPoints(W);
    if (points <= 0) {
        Engine::Log::Warning("Hair pattern " + name + " is narrower than one grid step (" +
                             std::to_string(s) + " units): it grows no strands");
        return;
    }
    if (points > kMaxGridPoints) {
        Engine::Log::Warning("Hair pattern " + name + " would lay out " + std::to_string(points) +
                             " strands, more than the " + std::to_string(kMaxGridPoints) +
                             " a head may have: it grows none");
        return;
    }
    // At least 1, since GridPoints returned 0 for anything narrower than a step; pixelStep divides
    // by it.
    const int n = static_cast<int>(std::floor(W / s));

    const Engine::Vector3 scale{d, d, d};
    const Engine::Vector2 extents = sprite->Size() * 0.5f;
    const Engine::Vector3 nodePosition = GetNode().Position();
    // The grid starts at the sprite's lower left corner, taking the node as its centre; the node's
    // rotation and scale do not enter.
    const Engine::Vector2 origin{nodePosition.x - extents.x, nodePosition.y - extents.y};
    const int tw = region.width;
    const int lastColumn = tw - 1;
    // Rows count from the bottom; an image shorter than it is wide stops at its top row.
    const int lastRow = std::min(tw, region.height) - 1;
    // The steps span the whole image width: 500 pixels over 16 steps is 31.25 each, and the last
    // one, at 500, is clamped to column 499.
    const float pixelStep = Wpx / static_cast<float>(n);
    // Only hair is kept off the face; for a beard, or without a character, this stays null and no
    // point is filtered.
    Engine::PolygonCollider2D* face =
        _hairType == HairTypes::Hair && _character ? _character->FacePolygonCollider() : nullptr;

    for (int e = 0; e <= n; ++e) {
        for (int i = 0; i <= n; ++i) {
            Engine::Vector2 j = InsideUnitCircle() * jitter;
            int px = std::clamp(RoundHalfEven(pixelStep * e + j.x), 0, lastColumn);
            int py = std::clamp(RoundHalfEven(pixelStep * i + j.y), 0, lastRow);
            // Flips the row, as py counts from the bottom: in a region 100 high starting at 0, py
            // 0 reads row 99.
            Engine::Color32 pixel = pixels->At(region.x + px, region.y + region.height - 1 - py);
            if (pixel.a / 255.0f <= 0.5f)
                continue;
            // The position has its own jitter, drawn only for hair pixels, so how many random
            // values a head uses depends on its image.
            Engine::Vector2 position =
                origin + Engine::Vector2{s * e, s * i} + InsideUnitCircle() * jitter;
            if (face && face->OverlapPoint(position))
                continue;
            HairMesh* hairMesh = HairMeshPool::Spawn();
            // Strands already placed stay in the list for DestroyGenerateHair.
            if (!hairMesh)
                return;
            hairMeshes.emplace_back(hairMesh);
            hairMesh->SetParent(&GetNode());
            hairMesh->Set(CutTypeFromRed(pixel.r), _hairType, {position, 0.0f}, scale, _character);
        }
    }
}

void HairPattern::Disable() {
    // Only the renderer goes off; the node stays active because the strands are its children.
    if (auto* renderer = spriteRenderer.Get())
        renderer->SetEnabled(false);
}

void HairPattern::DestroyGenerateHair() {
    for (const Engine::Ref<HairMesh>& ref : hairMeshes) {
        // A strand destroyed meanwhile resolves to null and is skipped.
        if (HairMesh* hairMesh = ref.Get())
            HairMeshPool::Despawn(hairMesh);
    }
    hairMeshes.clear();
}

}  // namespace Games
