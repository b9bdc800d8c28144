#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/template.h"

namespace Games {

class Cutter;

// One sprite of a tool, on its own node under the tool's visual node (or under another part).
// "role" marks the nodes a tool drives: "rotationA", "rotationB" (the parts that turn) and
// "muzzle" (the gun's effect, shown while it fires).
struct CutterPartData {
    std::string name;
    std::string sprite;  // data path of a PNG, or empty for a bare node
    Engine::Vector2 position;
    float rotation = 0.0f;
    float scale = 1.0f;
    int order = 0;  // sorting order above the tool's base order
    float alpha = 1.0f;
    std::string role;
    std::vector<CutterPartData> children;
};

struct CutterTrailData {
    bool present = false;
    Engine::Vector2 position;
    float time = 0.15f;
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    Engine::Color startColor = Engine::Color::White().WithAlpha(0.4f);
    Engine::Color endColor = Engine::Color::White().WithAlpha(0.0f);
    int order = -1;
};

// A cut effect; its colour is set by the tool at every cut.
struct CutterParticlesData {
    bool present = false;
    std::string sprite;
    float emissionRate = 0.4f;  // per second, times the tool's random multiplier
    float duration = 0.1f;
    float lifetime = 0.5f;
    float speedMin = 2.0f;
    float speedMax = 6.0f;
    float size = 0.4f;
    float endSizeFactor = 0.3f;
    Engine::Vector2 gravity{0.0f, -12.0f};
    float shapeRadius = 1.0f;
    int maxParticles = 200;
    int order = 10;
};

// The gun's authored firing: the body fades in and kicks back and forth while "Fire" is true.
struct CutterFireData {
    float fadeDuration = 0.08f;
    float recoil = 0.2f;         // world units
    float recoilPeriod = 0.06f;  // seconds of one kick
};

// A tool template's data, from data/cutters/*.json.
struct CutterData {
    std::string kind;  // "TondeuseCutter", "ScissorCutter", "KatanaCutter", "SawCutter", "AkCutter"
    float planValue = 0.0f;
    int sortingOrder = 100;  // above the customer and the hair
    float displayAnimationDuration = 0.1f;
    float orientationSmoothTime = 0.1f;
    float influenceMovement = 0.5f;
    float rotationDuration = 0.5f;
    float rotationAngle = 30.0f;
    float rotationDurationA = 0.5f;
    float rotationDurationB = 0.5f;
    std::vector<CutterPartData> parts;  // under the visual node that shows, turns and flips
    CutterTrailData trail;
    CutterParticlesData particles;
    CutterParticlesData particlesExplode;
    CutterFireData fire;
};

// A tool template: its data and the builder of a fresh tool from it.
class CutterTemplate {
  public:
    // What LoadCutter equips when the shop cannot say.
    static constexpr std::string_view kDefaultPath = "cutters/Clippers.json";
    static const std::vector<std::string_view>& Kinds();

    // The template at this data path, read once and kept; none (after one log line naming the
    // file and what is wrong) when it is missing or unusable.
    static const CutterTemplate* Load(std::string_view _dataPath);
    // Reads a template from its JSON; false (after logging why) when it cannot make a tool.
    static bool Parse(const std::string& _source, const std::string& _text, CutterData& _data);

    explicit CutterTemplate(std::string _path, CutterData _data);

    const std::string& Path() const { return m_template.Path(); }
    const CutterData& Data() const { return m_template.GetData(); }
    // A new tool in the active scene.
    Cutter* Instantiate() const;

  private:
    static Engine::Node* Build(const CutterData& _data, Engine::Node* _parent);
    Engine::Template<CutterData> m_template;
};

}  // namespace Games
