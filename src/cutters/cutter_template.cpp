/*
 * Reads cutting tool templates from JSON and builds tool nodes from them. Load looks in a cache
 * first, then reads and parses the file and stores the result under its path. Instantiate builds a
 * node tree: a root carrying the tool component, a visual node holding the sprite parts, and
 * optional trail and particle nodes beside it. While the parts are built, their renderers and
 * named roles are collected, and the tool component is then wired to them.
 */
#include "cutters/cutter_template.h"

#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "cutters/ak_cutter.h"
#include "cutters/katana_cutter.h"
#include "cutters/saw_cutter.h"
#include "cutters/scissor_cutter.h"
#include "cutters/tondeuse_cutter.h"
#include "engine/assets/files.h"
#include "engine/assets/json.h"
#include "engine/assets/paths.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/render/trail.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/animator.h"
#include "framework/core/node_extensions.h"
#include "game/data_reader.h"
#include "game/names/layers.h"

namespace Games {
namespace {

using Json = Engine::OrderedJson;
using Engine::Node;
using Engine::Ref;
using Engine::Render::SpriteRenderer;

// Holds the templates by data path. The transparent comparison lets Load search with a
// string_view, and the unique_ptr keeps each template at a fixed address while the map grows. A
// reset clears the map, so a pointer from Load must not be used after one.
std::map<std::string, std::unique_ptr<CutterTemplate>, std::less<>>& Cache() {
    static std::map<std::string, std::unique_ptr<CutterTemplate>, std::less<>> cache;
    // The static initialiser registers the reset once, on first use. Its inner lambda calls Cache
    // again only when the reset runs, when both statics are already set up.
    static bool registered = [] {
        Engine::RegisterReset("Games::CutterTemplate", [] { Cache().clear(); });
        return true;
    }();
    (void)registered;
    return cache;
}

// ---- reading ----

bool ReadVector(const DataReader& _r, const char* _key, Engine::Vector2& _value) {
    // A missing key leaves the value as it was and still counts as success; only a malformed pair
    // returns false.
    const Json* j = _r.Find(_key);
    if (!j)
        return true;
    float x = 0.0f, y = 0.0f;
    using Engine::Json::NumberRead;
    // The array and size tests come first because the elements are indexed after them. Both
    // numbers go into locals, so a pair with one bad half, such as [1, "a"], changes nothing.
    if (!j->is_array() || j->size() != 2 || Engine::Json::ToFloat((*j)[0], x) != NumberRead::Ok ||
        Engine::Json::ToFloat((*j)[1], y) != NumberRead::Ok) {
        _r.Warn(_key, "should be a pair of numbers [x, y]");
        return false;
    }
    _value = {x, y};
    return true;
}

// A missing key keeps the colour already in place without a warning.
void ReadColor(const DataReader& _r, const char* _key, Engine::Color& _value) {
    const Json* j = _r.Find(_key);
    if (j && !DataReader::ParseColor(*j, _value))
        _r.Warn(_key, "should be a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b]");
}

// Calls itself for the children, so parts can nest to whatever depth the JSON has.
void ReadPart(const Json& _json, const std::string& _source, CutterPartData& _part) {
    DataReader r(_json, _source);
    r.Read("name", _part.name);
    r.Read("sprite", _part.sprite);
    ReadVector(r, "position", _part.position);
    r.Read("rotation", _part.rotation);
    r.Read("scale", _part.scale);
    r.Read("order", _part.order);
    r.Read("alpha", _part.alpha);
    r.Read("role", _part.role);
    if (const Json* children = r.Find("children"); children && children->is_array()) {
        for (const Json& child : *children) {
            // The child is added first and filled in place. The reference stays valid because the
            // nested call only grows the child's own list, not this one.
            _part.children.emplace_back();
            ReadPart(child, _source, _part.children.back());
        }
    }
}

// Without a trail object, present stays false and BuildTrail later makes no node.
void ReadTrail(const Json* _json, const std::string& _source, CutterTrailData& _trail) {
    if (!_json)
        return;
    DataReader r(*_json, _source + " trail");
    _trail.present = true;
    ReadVector(r, "position", _trail.position);
    r.Read("time", _trail.time);
    r.Read("startWidth", _trail.startWidth);
    r.Read("endWidth", _trail.endWidth);
    ReadColor(r, "startColor", _trail.startColor);
    ReadColor(r, "endColor", _trail.endColor);
    r.Read("order", _trail.order);
}

// Serves both the cut effect and the explode effect; the caller's source text tells them apart.
void ReadParticles(const Json* _json, const std::string& _source, CutterParticlesData& _p) {
    if (!_json)
        return;
    DataReader r(*_json, _source);
    _p.present = true;
    r.Read("sprite", _p.sprite);
    r.Read("emissionRate", _p.emissionRate);
    r.Read("duration", _p.duration);
    r.Read("lifetime", _p.lifetime);
    r.Read("speedMin", _p.speedMin);
    r.Read("speedMax", _p.speedMax);
    r.Read("size", _p.size);
    r.Read("endSizeFactor", _p.endSizeFactor);
    ReadVector(r, "gravity", _p.gravity);
    r.Read("shapeRadius", _p.shapeRadius);
    r.Read("maxParticles", _p.maxParticles);
    r.Read("order", _p.order);
}

// ---- building ----

struct Built {
    // Filled depth first, a part before its children. The first entry matters: the gun's fade
    // reads its starting alpha from it.
    std::vector<Ref<SpriteRenderer>> renderers;
    // When two parts share a role, the one built later replaces the earlier one.
    std::map<std::string, Node*> roles;
};

// Position, rotation and scale are local to the parent part, so they compound: a child of scale
// 0.5 under a part of scale 2 appears at scale 1.
void BuildPart(const CutterPartData& _part, Node* _parent, int _baseOrder, Built& _built) {
    Node* node = Node::Create(_part.name.empty() ? "Part" : _part.name, _parent);
    node->SetLocalPosition({_part.position.x, _part.position.y, 0.0f});
    node->SetLocalRotation(_part.rotation);
    node->SetLocalScale({_part.scale, _part.scale});
    // A part without a sprite is still a node, so it can act as a pivot for its children or carry
    // a role.
    if (!_part.sprite.empty()) {
        auto* renderer = node->AddComponent<SpriteRenderer>();
        renderer->sprite = Engine::Render::Textures::LoadSprite(_part.sprite);
        // Each part's order is added to the tool's base, not to its parent's order. With a base of
        // 100, a part of order -1 sorts at 99 wherever it is nested.
        renderer->sortingOrder = _baseOrder + _part.order;
        renderer->SetAlpha(_part.alpha);
        _built.renderers.emplace_back(renderer);
    }
    if (!_part.role.empty())
        _built.roles[_part.role] = node;
    for (const CutterPartData& child : _part.children)
        BuildPart(child, node, _baseOrder, _built);
}

// Returns null when the template has no such effect, and Build then stores an empty reference in
// the tool.
Engine::Render::ParticleSystem* BuildParticles(const CutterParticlesData& _p, const char* _name,
                                               Node* _parent, int _baseOrder) {
    if (!_p.present)
        return nullptr;
    Node* node = Node::Create(_name, _parent);
    auto* particles = node->AddComponent<Engine::Render::ParticleSystem>();
    if (!_p.sprite.empty())
        particles->sprite = Engine::Render::Textures::LoadSprite(_p.sprite);
    particles->emissionRate = _p.emissionRate;
    particles->duration = _p.duration;
    // The effect neither loops nor plays when enabled, so it stays idle until something starts it.
    particles->looping = false;
    particles->playOnEnable = false;
    particles->startLifetime = _p.lifetime;
    particles->startSpeedMin = _p.speedMin;
    particles->startSpeedMax = _p.speedMax;
    particles->startSize = _p.size;
    particles->endSizeFactor = _p.endSizeFactor;
    particles->gravity = _p.gravity;
    particles->shapeRadius = _p.shapeRadius;
    particles->coneAngle = 360.0f;
    particles->SetMaxParticles(_p.maxParticles);
    particles->sortingOrder = _baseOrder + _p.order;
    return particles;
}

// Returns null when no trail was read. With the default order of -1 and a base of 100 the trail
// sorts at 99, one below parts of order 0.
Engine::Render::Trail* BuildTrail(const CutterTrailData& _t, Node* _parent, int _baseOrder) {
    if (!_t.present)
        return nullptr;
    Node* node = Node::Create("Trail", _parent);
    node->SetLocalPosition({_t.position.x, _t.position.y, 0.0f});
    auto* trail = node->AddComponent<Engine::Render::Trail>();
    trail->time = _t.time;
    trail->startWidth = _t.startWidth;
    trail->endWidth = _t.endWidth;
    trail->colorGradient = Engine::ColorGradient::Between(_t.startColor, _t.endColor);
    trail->sortingOrder = _baseOrder + _t.order;
    return trail;
}

// A role that no part claims gives an empty reference instead of an error, so a template may leave
// roles out.
Ref<Node> Role(const Built& _built, const char* _role) {
    auto it = _built.roles.find(_role);
    return it == _built.roles.end() ? Ref<Node>() : Ref<Node>(it->second);
}

// The gun's firing: while "Fire" is true its sprites fade in and the visual node kicks back
// and forth, the muzzle flash pulsing with it; when it turns false they fade out.
void AddFireAnimation(Node* _root, Node* _visual, const Built& _built,
                      const CutterFireData& _fire) {
    auto* animator = _root->AddComponent<Engine::Animator>();
    struct Firing {
        std::vector<Ref<SpriteRenderer>> renderers;
        Ref<Node> visual, muzzle;
        Engine::Vector3 rest;
        Engine::Tween fade;
    };
    // The animator's callbacks run long after this function has returned, so they share this state
    // by shared pointer. It holds Refs, which are checked at each use.
    auto firing = std::make_shared<Firing>();
    firing->renderers = _built.renderers;
    firing->visual = Ref<Node>(_visual);
    firing->muzzle = Role(_built, "muzzle");
    // The recoil is measured from this position as it was at build time, and stopping puts the
    // node back there.
    firing->rest = _visual->LocalPosition();
    Ref<Node> root(_root);
    auto fadeTo = [firing, root](float _alpha, float _duration) {
        // A fade still running must end first, or two tweens would set the same alpha in opposite
        // directions.
        firing->fade.Kill();
        // Starts from the present alpha, so letting go halfway through a fade in at 0.4 fades out
        // from 0.4. The first renderer stands for all, since the fade sets them to one value.
        float from = 0.0f;
        if (!firing->renderers.empty())
            if (auto* r = firing->renderers.front().Get())
                from = r->color.a;
        firing->fade = Engine::Tweens::FromTo(from, _alpha, _duration, [firing](float _a) {
                           for (const auto& ref : firing->renderers)
                               if (auto* r = ref.Get())
                                   r->SetAlpha(_a);
                       }).SetOwner(root.Get());
    };
    // A copy, so the callbacks do not depend on the template's data staying alive.
    CutterFireData fire = _fire;
    animator->AddBool(
        AkCutter::kFire,
        [firing, root, fadeTo, fire] {
            fadeTo(1.0f, fire.fadeDuration);
            // One pass takes half the period and the yoyo brings it back: a period of 0.06 gives
            // 0.03 seconds back and 0.03 forth. It repeats without end while the state is on.
            return Engine::Tweens::FromTo(
                       0.0f, 1.0f, fire.recoilPeriod * 0.5f,
                       [firing, fire](float _p) {
                           // Back along the barrel, whichever way it points.
                           if (Node* v = firing->visual.Get()) {
                               float a = v->LocalRotation() * Engine::kDegToRad;
                               // This is the opposite of the node's up axis: at 0 degrees it is
                               // (0, -1), at 90 degrees (1, 0). The angle is read on each update,
                               // so the kick follows the gun as it turns.
                               Engine::Vector3 back{std::sin(a), -std::cos(a), 0.0f};
                               v->SetLocalPosition(firing->rest + back * (fire.recoil * _p));
                           }
                           if (Node* m = firing->muzzle.Get()) {
                               // The muzzle is largest at rest and smallest at full recoil: scale
                               // 1.2 when _p is 0, and 0.7 when it is 1.
                               float s = 0.7f + 0.5f * (1.0f - _p);
                               m->SetLocalScale({s, s});
                           }
                       })
                .SetEase(Engine::Ease::OutSine)
                .SetLoops(-1, Engine::LoopType::Yoyo)
                .SetOwner(root.Get());
        },
        [firing, fadeTo, fire] {
            fadeTo(0.0f, fire.fadeDuration);
            // Firing can stop at any point of a kick, so the node is put back at rest.
            if (Node* v = firing->visual.Get())
                v->SetLocalPosition(firing->rest);
            // The fade runs in its own tween, so the off state has none to hand to the animator.
            return Engine::Tween();
        });
}

template <class T>
T* AddTool(Node* _root) {
    return _root->AddComponent<T>();
}

}  // namespace

// The kinds that Parse accepts. A kind added here also needs its own branch in Build, or its root
// node would be made without a tool component.
const std::vector<std::string_view>& CutterTemplate::Kinds() {
    static const std::vector<std::string_view> kinds = {
        TondeuseCutter::kClassName, ScissorCutter::kClassName, KatanaCutter::kClassName,
        SawCutter::kClassName, AkCutter::kClassName};
    return kinds;
}

// Fails only on unreadable JSON, a root that is not an object, or an unknown kind; a bad colour or
// position is just a warning. On failure _data may be partly filled, so the caller should discard
// it, as Load does.
bool CutterTemplate::Parse(const std::string& _source, const std::string& _text,
                           CutterData& _data) {
    std::string error;
    std::optional<Json> parsed = Engine::Json::Parse(_text, _source, &error);
    if (!parsed) {
        Engine::Log::Error("Tool template " + error);
        return false;
    }
    const Json& json = *parsed;
    if (!json.is_object()) {
        Engine::Log::Error("Tool template " + _source + " is not a JSON object: write it as {…}");
        return false;
    }
    DataReader r(json, _source);
    r.Read("kind", _data.kind);
    // Both spellings work: "SawCutter" becomes "Games.SawCutter", and a name that already starts
    // with the prefix is left alone. The checks here and in Build compare the full form.
    if (_data.kind.rfind("Games.", 0) != 0)
        _data.kind = "Games." + _data.kind;
    bool known = false;
    // The match is exact, so a different letter case makes the kind unknown.
    for (std::string_view kind : Kinds())
        known = known || kind == _data.kind;
    if (!known) {
        Engine::Log::Error("Tool template " + _source + " has the unknown kind \"" + _data.kind +
                           "\": use TondeuseCutter, ScissorCutter, KatanaCutter, SawCutter or "
                           "AkCutter");
        return false;
    }
    r.Read("planValue", _data.planValue);
    r.Read("sortingOrder", _data.sortingOrder);
    r.Read("displayAnimationDuration", _data.displayAnimationDuration);
    r.Read("orientationSmoothTime", _data.orientationSmoothTime);
    r.Read("influenceMovement", _data.influenceMovement);
    r.Read("rotationDuration", _data.rotationDuration);
    r.Read("rotationAngle", _data.rotationAngle);
    r.Read("rotationDurationA", _data.rotationDurationA);
    r.Read("rotationDurationB", _data.rotationDurationB);
    // If "parts" is absent or not an array, the tool simply has no sprite parts.
    if (const Json* parts = r.Find("parts"); parts && parts->is_array()) {
        for (const Json& part : *parts) {
            _data.parts.emplace_back();
            ReadPart(part, _source, _data.parts.back());
        }
    }
    ReadTrail(r.Find("trail"), _source, _data.trail);
    ReadParticles(r.Find("particleSystem"), _source + " particleSystem", _data.particles);
    ReadParticles(r.Find("particleSystemExplode"), _source + " particleSystemExplode",
                  _data.particlesExplode);
    // Read for every kind, but Build uses these values only for the gun.
    if (const Json* fire = r.Find("fire")) {
        DataReader f(*fire, _source + " fire");
        f.Read("fadeDuration", _data.fire.fadeDuration);
        f.Read("recoil", _data.fire.recoil);
        f.Read("recoilPeriod", _data.fire.recoilPeriod);
    }
    return true;
}

// Only successes are cached. A path that failed is read again on the next call, and logs again, so
// a corrected file is picked up without a reset.
const CutterTemplate* CutterTemplate::Load(std::string_view _dataPath) {
    auto& cache = Cache();
    if (auto it = cache.find(_dataPath); it != cache.end())
        return it->second.get();
    std::string path(_dataPath);
    if (path.empty()) {
        Engine::Log::Error("A tool has no template path: point its \"cutter\" at data/cutters/");
        return nullptr;
    }
    std::string text;
    std::string error;
    Engine::ReadResult read = Engine::Files::Read(Engine::Paths::Data(path), text,
                                                  Engine::Files::kDefaultMaxBytes, &error);
    // Handled apart from other read failures so that the message can tell the author to add the
    // file.
    if (read == Engine::ReadResult::Missing) {
        Engine::Log::Error("Tool template " + path + " is missing: add it to data/cutters/");
        return nullptr;
    }
    if (read != Engine::ReadResult::Ok) {
        Engine::Log::Error("Tool template " + path + " cannot be read: " + error);
        return nullptr;
    }
    CutterData data;
    if (!Parse(path, text, data))
        return nullptr;
    auto made = std::make_unique<CutterTemplate>(path, std::move(data));
    // Taken before the move below, which leaves made empty.
    const CutterTemplate* raw = made.get();
    cache.emplace(path, std::move(made));
    return raw;
}

CutterTemplate::CutterTemplate(std::string _path, CutterData _data)
    : m_template(std::move(_path), std::move(_data), &CutterTemplate::Build) {}

// Passes on a null when the template yields no node. The lookup by base type works for every kind.
Cutter* CutterTemplate::Instantiate() const {
    Node* node = m_template.Instantiate();
    return node ? node->GetComponent<Cutter>() : nullptr;
}

// Builds parts, trail and particles first, because the tool's fields are filled from them. The
// layer is set last, since it is applied recursively and has to reach every node made before it.
Node* CutterTemplate::Build(const CutterData& _data, Node* _parent) {
    // Names the node by what follows the dot, so "Games.SawCutter" gives "SawCutter".
    std::string name = _data.kind.substr(_data.kind.find('.') + 1);
    Node* root = Node::Create(name, _parent);
    root->SetLocalPosition({0.0f, 0.0f, _data.planValue});
    // Separate from the root so that the recoil can move the sprites without shifting the trail
    // and particle nodes, which hang from the root.
    Node* visual = Node::Create("Visual", root);
    Built built;
    for (const CutterPartData& part : _data.parts)
        BuildPart(part, visual, _data.sortingOrder, built);
    Engine::Render::Trail* trail = BuildTrail(_data.trail, root, _data.sortingOrder);
    auto* particles = BuildParticles(_data.particles, "Particles", root, _data.sortingOrder);
    auto* explode =
        BuildParticles(_data.particlesExplode, "ParticlesExplode", root, _data.sortingOrder);

    // Sets the fields shared by every kind. A missing effect ends up as an empty reference.
    auto common = [&](DisplayCutter* _tool) {
        _tool->planValue = _data.planValue;
        _tool->particleSystem = Ref<Engine::Render::ParticleSystem>(particles);
        _tool->particleSystemExplode = Ref<Engine::Render::ParticleSystem>(explode);
        _tool->spriteRenderers = built.renderers;
        _tool->transformSaw = Ref<Node>(visual);
        _tool->displayAnimationDuration = _data.displayAnimationDuration;
    };
    // Adds the orientation smoothing that the pointing tools have; the saw takes only the common
    // fields.
    auto pointing = [&](PointingCutter* _tool) {
        common(_tool);
        _tool->orientationSmoothTime = _data.orientationSmoothTime;
    };
    if (_data.kind == TondeuseCutter::kClassName) {
        auto* tool = AddTool<TondeuseCutter>(root);
        pointing(tool);
        tool->trail = Ref<Engine::Render::Trail>(trail);
    } else if (_data.kind == ScissorCutter::kClassName) {
        auto* tool = AddTool<ScissorCutter>(root);
        pointing(tool);
        tool->rotationDuration = _data.rotationDuration;
        tool->rotationAngle = _data.rotationAngle;
        // The turning parts are found by role, so the template decides which sprites rotate,
        // whatever their names or depth.
        tool->transformRotationA = Role(built, "rotationA");
        tool->transformRotationB = Role(built, "rotationB");
    } else if (_data.kind == KatanaCutter::kClassName) {
        auto* tool = AddTool<KatanaCutter>(root);
        pointing(tool);
        tool->influenceMovement = _data.influenceMovement;
    } else if (_data.kind == SawCutter::kClassName) {
        auto* tool = AddTool<SawCutter>(root);
        common(tool);
        tool->rotationDurationA = _data.rotationDurationA;
        tool->rotationDurationB = _data.rotationDurationB;
        tool->transformRotationA = Role(built, "rotationA");
        tool->transformRotationB = Role(built, "rotationB");
        tool->trail = Ref<Engine::Render::Trail>(trail);
    } else if (_data.kind == AkCutter::kClassName) {
        // Must come before the animator is fetched from the root below, because this call adds it.
        AddFireAnimation(root, visual, built, _data.fire);
        auto* tool = AddTool<AkCutter>(root);
        pointing(tool);
        // The same node whose scale the firing animation pulses.
        tool->particleNode = Role(built, "muzzle");
        tool->akAnimator = Ref<Engine::Animator>(root->GetComponent<Engine::Animator>());
    }
    // The tool, its trail and the strands' cut particles stay out of the photo.
    Vesk::NodeExtensions::SetLayer(*root, Layers::HiddenOnPicture.Get(), /*_recursively=*/true);
    return root;
}

}  // namespace Games
