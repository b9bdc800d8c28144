/*
 * Builds a demonstration scene with a camera, sprites, materials, a mask, particles, a trail and
 * text. Register hands Build to the scene manager under kSceneName, and Build creates the nodes
 * from the camera through to the captions. From there three components do the work: one steers the
 * trail's node, one moves the tool with a finger, and one draws the captions in a frame pass.
 * Handlers and the pass are taken in OnEnable and given back in OnDisable. PreloadArt names the
 * same images the build functions load, so the two have to be kept in step.
 */
#include "engine/demo/demo_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/draw.h"
#include "engine/render/frame.h"
#include "engine/render/mask.h"
#include "engine/render/material.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "engine/render/texture_cache.h"
#include "engine/render/trail.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"

namespace Engine::Demo {
namespace {

using namespace Engine::Render;

// The scene's images.
constexpr const char* kWall = "art/demo/salon_wall.png";
// Used twice: for the strands of hair and as the shape of the mask.
constexpr const char* kStrand = "art/demo/strand.png";
constexpr const char* kStripes = "art/demo/stripes.png";
constexpr const char* kScissors = "art/demo/scissors.png";
constexpr const char* kDot = "art/engine_dot.png";

// Moves its node round a circle, so the trail has something to follow.
class Orbit : public Component {
  public:
    Vector2 centre;
    float radius = 3.0f;
    float speed = 2.0f;  // radians a second
    uint8_t Steps() const override { return kStepFrame; }

  protected:
    void OnFrame() override {
        // Worked out from the clock rather than from the last position, so the path does not drift
        // with the frame rate.
        float a = static_cast<float>(Time::Now()) * speed;
        // The height runs at twice the angle and 0.45 of the radius, so the path is a flat figure
        // of eight: at a = 0 the node is at the far right, and at a quarter turn it crosses the
        // centre.
        GetNode().SetPosition({centre.x + std::cos(a) * radius,
                               centre.y + std::sin(2.0f * a) * radius * 0.45f, 0.0f});
    }
};

// Keeps its node under the first finger that touches outside the interface, until it lifts;
// a touch gives the node a little punch.
class FollowFinger : public Component {
  public:
    uint8_t Steps() const override { return kStepFrame; }

  protected:
    void OnEnable() override {
        m_down = Input::AddFingerDown([this](const Finger& _f) {
            // One finger at a time: further touches are ignored until the followed one lifts.
            if (m_finger >= 0 || _f.startedOverInterface)
                return;
            m_finger = _f.id;
            Node* node = &GetNode();
            // Ends the earlier punch first, so that two do not write the scale at once.
            m_punch.Kill(true);
            // Both callbacks hold a bare pointer to the node, so the tween must not outlive it;
            // SetOwner ties it to the node.
            m_punch = Tweens::Punch([node] { return node->LocalScale().x; },
                                    [node](float _s) {
                                        // Only the x scale is read, and it is written to both
                                        // axes, so the node needs a uniform scale such as the 0.9
                                        // by 0.9 BuildTool sets.
                                        node->SetLocalScale({_s, _s});
                                    },
                                    0.25f, 0.35f, 6)
                          .SetOwner(node);
        });
        m_up = Input::AddFingerUp([this](const Finger& _f) {
            if (_f.id == m_finger)
                m_finger = -1;
        });
    }
    // Both handlers capture this, so they have to go before the component does. Forgetting the
    // finger as well lets the next enable start with none followed, since its lift would go unseen
    // while disabled.
    void OnDisable() override {
        Input::RemoveHandler(m_down);
        Input::RemoveHandler(m_up);
        m_finger = -1;
    }
    void OnFrame() override {
        const Finger* finger = Input::FindFinger(m_finger);
        Camera* camera = Camera::Main();
        if (!finger || !camera)
            return;
        Vector3 at = camera->ScreenToWorld(finger->position);
        // Only x and y follow the finger; the node keeps its own depth.
        GetNode().SetPosition({at.x, at.y, GetNode().Position().z});
    }

  private:
    int m_finger = -1;
    int m_down = 0, m_up = 0;
    Tween m_punch;
};

// Screen-space captions, one in each face, drawn above the world.
class Caption : public Component {
  protected:
    void OnEnable() override {
        // The pass captures nothing and reads the target's size on each run, so the captions
        // follow a resize.
        m_pass = Frame::AddPass(100, "Demo captions", [] {
            float w = static_cast<float>(Draw::TargetWidth()),
                  h = static_cast<float>(Draw::TargetHeight());
            // Laid out at the 1080 x 1920 reference, scaled to fit either way.
            float scale = std::min(w / 1080.0f, h / 1920.0f);
            TextStyle title;
            title.face = FontFace::Title;
            // The smaller ratio wins: a 1080 x 2400 target has ratios 1 and 1.25 and keeps 140,
            // while 540 x 1920 has 0.5 and 1 and gets 70.
            title.size = static_cast<int>(140 * scale);
            title.align = TextAlign::Center;
            // At least 1, because the cast cuts off fractions: at a scale of 0.05 the outline
            // would be 0.5 and vanish.
            title.outline = std::max(1, static_cast<int>(10 * scale));
            title.color = Color::FromHex(0xF06292);
            Text::Draw(title, "Salon", {w * 0.5f, h - 150.0f * scale});
            TextStyle body;
            body.face = FontFace::Body;
            body.size = static_cast<int>(48 * scale);
            body.align = TextAlign::Center;
            body.color = Color::White();
            // Leaves 48 reference pixels free on either side of the centred text.
            body.maxWidth = w - 96.0f * scale;
            body.outline = std::max(1, static_cast<int>(4 * scale));
            Text::Draw(body, "Sprites, text, particles, a trail and a mask",
                       {w * 0.5f, h - 330.0f * scale});
        });
    }
    void OnDisable() override { Frame::RemovePass(m_pass); }

  private:
    int m_pass = -1;
};

// The position is local: a strand's counts from the Hair node, while a node made without a parent
// is placed directly in the scene.
Node* SpriteNode(const char* _name, std::shared_ptr<Sprite> _sprite, Vector3 _position, int _order,
                 Node* _parent = nullptr) {
    Node* node = Node::Create(_name, _parent);
    node->SetLocalPosition(_position);
    auto* renderer = node->AddComponent<SpriteRenderer>();
    renderer->sprite = std::move(_sprite);
    renderer->sortingOrder = _order;
    return node;
}

void BuildCamera() {
    Node* node = Node::Create("Main Camera");
    // The nodes below sit at z 0 and the wall at 10, so all of them lie on the same side of the
    // camera.
    node->SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto* camera = node->AddComponent<Camera>();
    camera->orthographicSize = 15.0f;
    camera->backgroundColor = Color::FromHex(0x2B2233);
    camera->MakeMain();
}

// Sorting orders in this scene run from -100 here through 0 and 1 for the strands, 5 for the
// stripes, 20 for the tool, 25 and 26 for the trail and its dot, to 30 for the burst. Choose the
// order of a new item against these.
void BuildBackground() {
    Node* wall = SpriteNode("Background", Textures::LoadSprite(kWall, 50.0f, {0.5f, 0.5f}, true),
                            {0.0f, 0.0f, 10.0f}, -100);
    // The hue offset a level would set; a CPU re-tint when it changes.
    auto hue = std::make_shared<Material>(MaterialEffect::HueOffset, "background hue");
    hue->SetFloat("_HueOffset", 12.0f);
    wall->GetComponent<SpriteRenderer>()->material = hue;
}

void BuildStrands() {
    auto strand = Textures::LoadSprite(kStrand, 100.0f, {0.5f, 0.5f}, true);
    // Each group of strands shares one material, so changing a value on it changes the whole
    // group.
    auto toCut = std::make_shared<Material>(MaterialEffect::Pulse, "to cut");
    toCut->SetColor("_Color", Color::FromHex(0xE8B27A));
    toCut->SetColor("_PulseColor", Color::FromHex(0xFFF4D6));
    toCut->SetFloat("_PulseAmount", 0.6f);
    toCut->SetFloat("_PulseSpeed", 1.5f);
    auto toKeep = std::make_shared<Material>(MaterialEffect::Tint, "to keep");
    toKeep->SetColor("_Color", Color::FromHex(0x7A4A2A));
    Node* hair = Node::Create("Hair");
    hair->SetLocalPosition({0.0f, 3.2f, 0.0f});
    const float spacing = 0.85f, radius = 3.8f;
    int index = 0;
    // Walks a square grid and keeps the points within the circle. Each axis takes nine values,
    // -3.8 to 3.0, as the next would be 3.85. None of them is 0, so the row and column at -3.8
    // fall wholly outside.
    for (float y = -radius; y <= radius; y += spacing) {
        for (float x = -radius; x <= radius; x += spacing) {
            if (x * x + y * y > radius * radius)
                continue;
            Node* n = SpriteNode("Strand", strand, {x, y, 0.0f}, 0, hair);
            auto* r = n->GetComponent<SpriteRenderer>();
            // Picks the rows at 1.3, 2.15 and 3.0, the top three, for the pulsing material.
            r->material = y > 0.8f ? toCut : toKeep;
            // The index counts strands placed, not grid cells, so skipped corners do not upset the
            // alternation along a row.
            r->sortingOrder = index++ % 2;  // overlapping neighbours alternate
        }
    }
}

void BuildMaskedStripes() {
    Node* mask = Node::Create("Round Mask");
    mask->SetLocalPosition({-4.5f, -8.5f, 0.0f});
    mask->SetLocalScale({3.4f, 3.4f});
    mask->AddComponent<SpriteMask>()->sprite =
        Textures::LoadSprite(kStrand, 100.0f, {0.5f, 0.5f}, true);
    // Placed at the mask's position but not made its child, so the mask's scale of 3.4 does not
    // stretch the stripes.
    Node* stripes = SpriteNode("Stripes", Textures::LoadSprite(kStripes), {-4.5f, -8.5f, 0.0f}, 5);
    stripes->GetComponent<SpriteRenderer>()->maskInteraction = MaskInteraction::VisibleInsideMask;
}

void BuildTool() {
    Node* tool =
        SpriteNode(kToolNodeName, Textures::LoadSprite(kScissors), {4.2f, -8.0f, 0.0f}, 20);
    tool->SetLocalRotation(-20.0f);
    tool->SetLocalScale({0.9f, 0.9f});
    tool->AddComponent<FollowFinger>();
}

void BuildEffects() {
    Node* burst = Node::Create("Burst");
    burst->SetLocalPosition({0.0f, 6.0f, 0.0f});
    auto* particles = burst->AddComponent<ParticleSystem>();
    // Started by hand with Play() once all the settings below are in place.
    particles->playOnEnable = false;
    particles->SetMaxParticles(300);
    particles->bursts = {{0.0f, 90}};
    particles->emissionRate = 12.0f;
    particles->startColor = Color::FromHex(0xFFD166);
    particles->startLifetime = 1.8f;
    particles->startSpeedMin = 4.0f;
    particles->startSpeedMax = 11.0f;
    particles->startSize = 0.7f;
    particles->coneAngle = 150.0f;
    particles->gravity = {0.0f, -7.0f};
    particles->sortingOrder = 30;
    particles->Play();

    Node* head = Node::Create("Trail Head");
    auto* orbit = head->AddComponent<Orbit>();
    orbit->centre = {1.5f, -3.5f};
    orbit->radius = 4.0f;
    orbit->speed = 2.4f;
    // The point Orbit gives at time 0, {5.5, -3.5}, so the trail is added to a node already on the
    // path and not at the origin.
    head->SetLocalPosition({orbit->centre.x + orbit->radius, orbit->centre.y, 0.0f});
    auto* trail = head->AddComponent<Trail>();
    trail->time = 0.9f;
    trail->startWidth = 0.8f;
    trail->endWidth = 0.05f;
    trail->minVertexDistance = 0.08f;
    trail->colorGradient.colorKeys = {{Color::FromHex(0xF06292), 0.0f},
                                      {Color::FromHex(0xFFD166), 1.0f}};
    // Opacity goes from 1 at key 0 to 0 at key 1, so the trail fades out as well as changing
    // colour.
    trail->colorGradient.alphaKeys = {{1.0f, 0.0f}, {0.0f, 1.0f}};
    trail->sortingOrder = 25;
    auto* dot = head->AddComponent<SpriteRenderer>();
    dot->sprite = Textures::LoadSprite(kDot, 200.0f);
    dot->sortingOrder = 26;
}

void Build(Scene&) {
    BuildCamera();
    BuildBackground();
    BuildStrands();
    BuildMaskedStripes();
    BuildTool();
    BuildEffects();
    Node::Create("Captions")->AddComponent<Caption>();
}

}  // namespace

void Register() {
    SceneManager::Register(kSceneName, Build);
}

void PreloadArt() {
    // The flags repeat the last argument of the LoadSprite calls: true for the wall and the
    // strand, which pass it, and false for the images loaded without it.
    Textures::Preload(
        {{kWall, true}, {kStrand, true}, {kStripes, false}, {kScissors, false}, {kDot, false}});
}

}  // namespace Engine::Demo
