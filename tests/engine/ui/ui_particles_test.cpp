#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/host.h"
#include "engine/render/frame.h"
#include "engine/render/render_fixture.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_node.h"
#include "engine/ui/ui_particles.h"

namespace {

using Engine::Color;
using Engine::Color32;
using Engine::Vector2;
using Engine::UI::RectOf;
using Engine::UI::UiParticles;

Engine::UI::Canvas* MakeCanvas(const char* _name, int _order) {
    Engine::Node* n = Engine::Node::Create(_name);
    auto* canvas = n->AddComponent<Engine::UI::Canvas>();
    canvas->SetSortingOrder(_order);
    return canvas;
}

// A full-screen or centred square of plain colour.
Engine::Node* Panel(Engine::UI::Canvas* _canvas, Color _color, float _size) {
    Engine::Node* n = Engine::UI::CreateUiNode("Panel", &_canvas->GetNode());
    if (_size <= 0.0f) {
        RectOf(*n).SetAnchors({0, 0}, {1, 1});
        RectOf(*n).SetSizeDelta({0, 0});
    } else {
        RectOf(*n).SetSizeDelta({_size, _size});
    }
    n->AddComponent<Engine::UI::Image>()->SetColor(_color);
    return n;
}

// One still particle that lives long, at the emitter's pivot.
UiParticles* StillEmitter(Engine::Node* _parent, float _size) {
    Engine::Node* n = Engine::UI::CreateUiNode("Particles", _parent);
    auto* p = n->AddComponent<UiParticles>();
    p->startSpeedMin = p->startSpeedMax = 0.0f;
    p->gravity = {0, 0};
    p->startSizeMin = p->startSizeMax = _size;
    p->endSizeFactor = 1.0f;
    p->fadeOut = false;
    p->startLifetime = 100.0f;
    return p;
}

// The particles draw with their canvas: over a lower canvas, under a higher one, at a size in
// canvas units (a 216-pixel-wide screen draws 0.2 pixels a unit).
TEST(UiParticles, DrawAtTheirCanvasOrderAndInCanvasUnits) {
    RenderTests::HeadlessDevice device(216, 384, Engine::Render::Backend::Software);
    if (!device.Open())
        GTEST_SKIP() << "no headless drawing here";
    Engine::UI::Canvas::SetScreenSize({216, 384});
    Panel(MakeCanvas("Below", 10), Color(1, 0, 0), 0.0f);
    UiParticles* particles = StillEmitter(&MakeCanvas("Particles", 20)->GetNode(), 200.0f);
    Panel(MakeCanvas("Above", 30), Color(0, 0, 1), 50.0f);  // 10 px over the centre
    particles->Emit(1);
    Engine::Host::RunFrame(1.0f / 60.0f);
    Engine::Render::Frame::DrawNow();
    Engine::Image frame = RenderTests::ReadFrame();
    // The particle is 40 px across around (108, 192); the soft dot is solid in its middle.
    EXPECT_EQ(RenderTests::PixelFromBottom(frame, 108, 192), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(RenderTests::PixelFromBottom(frame, 108 + 9, 192), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(RenderTests::PixelFromBottom(frame, 108, 192 - 9), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(RenderTests::PixelFromBottom(frame, 108 + 24, 192), (Color32{255, 0, 0, 255}));
}

struct ShapeCase {
    const char* name;
    UiParticles::Shape shape;
    float radius;
    Vector2 size;
    Vector2 expectedReach;  // the largest |x| and |y| the points should come close to
};

class UiParticleShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(UiParticleShape, StartPointsFillTheShapeAndStayInside) {
    const ShapeCase& c = GetParam();
    Engine::UI::Canvas::SetScreenSize({1080, 1920});
    UiParticles* p = StillEmitter(&MakeCanvas("Canvas", 0)->GetNode(), 10.0f);
    p->shape = c.shape;
    p->shapeRadius = c.radius;
    p->shapeSize = c.size;
    p->SetMaxParticles(2000);
    p->Emit(2000);
    ASSERT_EQ(p->ParticleCount(), 2000);
    Vector2 reach{0, 0};
    for (int i = 0; i < p->ParticleCount(); ++i) {
        Vector2 at = p->ParticleAt(i).position;
        if (c.shape == UiParticles::Shape::Circle) {
            EXPECT_LE(std::hypot(at.x, at.y), c.radius + 1e-3f);
        } else {
            EXPECT_LE(std::fabs(at.x), c.size.x * 0.5f + 1e-3f);
            EXPECT_LE(std::fabs(at.y), c.size.y * 0.5f + 1e-3f);
        }
        reach = {std::max(reach.x, std::fabs(at.x)), std::max(reach.y, std::fabs(at.y))};
    }
    EXPECT_GE(reach.x, c.expectedReach.x * 0.95f);
    EXPECT_GE(reach.y, c.expectedReach.y * 0.95f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, UiParticleShape,
    ::testing::Values(
        ShapeCase{"Circle", UiParticles::Shape::Circle, 150.0f, {}, {150, 150}},
        ShapeCase{
            "ScreenSizedRectangle", UiParticles::Shape::Rectangle, 0.0f, {1080, 1920}, {540, 960}},
        ShapeCase{"FlatRectangle", UiParticles::Shape::Rectangle, 0.0f, {800, 0}, {400, 0}}),
    [](const ::testing::TestParamInfo<ShapeCase>& _info) { return _info.param.name; });

// Bursts go out on time, particles die at their lifetime, and an emitter on real time keeps
// going while the game is paused.
TEST(UiParticles, BurstsAndLifetimesFollowTheirClock) {
    Engine::UI::Canvas::SetScreenSize({1080, 1920});
    Engine::Node* canvas = &MakeCanvas("Canvas", 0)->GetNode();
    UiParticles* scaled = StillEmitter(canvas, 10.0f);
    UiParticles* real = StillEmitter(canvas, 10.0f);
    for (UiParticles* p : {scaled, real}) {
        p->bursts = {{0.0f, 3}, {0.5f, 4}};
        p->startLifetime = 0.8f;
        p->duration = 1.0f;
    }
    real->unscaledTime = true;
    scaled->Play();
    real->Play();
    EXPECT_EQ(scaled->ParticleCount(), 3);  // the burst at 0 goes out with Play

    Engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 36; ++i)  // 0.6 s of real time
        Engine::Host::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(scaled->ParticleCount(), 3);
    EXPECT_EQ(real->ParticleCount(), 7);

    Engine::Time::SetTimeScale(1.0f);
    for (int i = 0; i < 18; ++i)  // real 0.9 s, its first three have died; scaled 0.3 s
        Engine::Host::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(real->ParticleCount(), 4);
    EXPECT_EQ(scaled->ParticleCount(), 3);
    EXPECT_TRUE(real->IsAlive());
    for (int i = 0; i < 90; ++i)
        Engine::Host::RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(real->IsAlive());
    EXPECT_FALSE(scaled->IsAlive());
}

}  // namespace
