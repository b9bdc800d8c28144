/*
 * Renders one strand with the customer's material to cut into a 32 × 32 frame and compares its
 * centre pixel over time. The colour must hold still until SignalStepReady is dispatched and
 * lighten afterwards. The strand is a plain sprite, not generated hair, so the material alone is
 * tested.
 */
#include <gtest/gtest.h>

#include "character_fixture.h"
#include "characters/character.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/render_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "framework/signals/signal_hub.h"
#include "game/common.h"

namespace {

using namespace CharacterTests;

// The strand drawn with the customer's material to cut, filling a small frame.
Engine::Color32 DrawnCentre() {
    Engine::Render::Frame::DrawNow();
    Engine::Image frame = RenderTests::ReadFrame();
    return frame.At(frame.width / 2, frame.height / 2);
}

TEST(HairPulse, StrandsToCutChangeInPixelsOnlyOnceTheCustomerIsReady) {
    RenderTests::HeadlessDevice device(32, 32, Engine::Render::Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    Vesk::VeskTime::Create();
    Games::Character* c = Generate(Customer({}));
    c->GetNode().SetPosition({100.0f, 0.0f, 0.0f});  // out of the picture
    Engine::Node::Create("camera")->AddComponent<Engine::Render::Camera>()->orthographicSize = 0.5f;
    auto* strand = Engine::Node::Create("strand")->AddComponent<Engine::Render::SpriteRenderer>();
    // 8 pixels at 4 a unit make 2 units, while the camera sees 1 unit of height, so the strand
    // covers the whole square frame.
    strand->sprite = ReadableSprite(Filled(8, 8, {255, 255, 255, 255}), 4.0f);
    strand->material = c->MaterialToCut();

    Frames(5);
    Engine::Color32 still = DrawnCentre();
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        ASSERT_EQ(RenderTests::ChannelDistance(DrawnCentre(), still), 0) << i;
    }
    EXPECT_LE(RenderTests::ChannelDistance(still, Engine::ToColor32(c->ColorToCut())), 2)
        << "no pulse: the strand shows the colour to cut";

    Vesk::Signals::Get<Games::Levels::Common::SignalStepReady>()->Dispatch();
    int brightest = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // Keeps the largest change, since a single frame may fall at a faint point of the pulse.
        brightest = std::max(brightest, RenderTests::ChannelDistance(DrawnCentre(), still));
    }
    EXPECT_GT(brightest, 20) << "the pulse lightens the strands to cut";
}

}  // namespace
