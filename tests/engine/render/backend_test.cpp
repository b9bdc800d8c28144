#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/capture/encode.h"
#include "engine/core/reset.h"
#include "engine/demo/demo_scene.h"
#include "engine/log/log.h"
#include "engine/render/frame.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "render_fixture.h"

using namespace Engine;
using namespace Engine::Render;

namespace {

// The demo scene after a few fixed frames, drawn on one back-end.
Image DrawDemo(Backend _backend, LogCapture& _log) {
    ResetAll();
    Time::Reset();  // both runs see the same clock
    RenderTests::HeadlessDevice device(270, 480, _backend);
    EXPECT_TRUE(device.Open());
    Demo::Register();
    SceneManager::LoadAsync(Demo::kSceneName, LoadMode::Replace);
    Time::BeginFrame(1.0f / 60.0f);  // a load completes on a later frame
    SceneManager::CompletePending();
    // Masks exist only on the OpenGL path; compare the rest.
    std::vector<SpriteRenderer*> renderers;
    for (Scene* scene : SceneManager::OpenScenes()) {
        for (int i = 0; i < scene->RootCount(); ++i)
            scene->Root(i)->GetComponentsInChildren(renderers);
    }
    for (SpriteRenderer* r : renderers)
        r->maskInteraction = MaskInteraction::None;
    for (int frame = 0; frame < 20; ++frame) {
        Time::BeginFrame(1.0f / 60.0f);
        World::Get().FrameWalk();
        World::Get().LateWalk();
    }
    Frame::DrawNow();
    Image image = RenderTests::ReadFrame();
    EXPECT_FALSE(_log.Contains("could not", LogLevel::Error)) << "a demo asset failed to load";
    ResetAll();
    return image;
}

TEST(Backends, SoftwareFallbackDrawsTheDemoSceneLikeOpenGl) {
    LogCapture log;
    Image gl = DrawDemo(Backend::OpenGL, log);
    Image sw = DrawDemo(Backend::Software, log);
    ASSERT_EQ(gl.width, sw.width);
    ASSERT_EQ(gl.height, sw.height);
    ASSERT_FALSE(gl.Empty());
    double total = 0.0;
    int far = 0;
    for (size_t i = 0; i < gl.pixels.size(); ++i) {
        int d = RenderTests::ChannelDistance(gl.pixels[i], sw.pixels[i]);
        total += d;
        if (d > 48)
            ++far;
    }
    if (std::getenv("SALON_RENDER_DUMP")) {
        Capture::WriteImage("/tmp/backend_gl.png", gl);
        Capture::WriteImage("/tmp/backend_sw.png", sw);
    }
    double mean = total / static_cast<double>(gl.pixels.size());
    // Edges are sampled a little differently (small antialiased text most of all); the
    // picture is the same.
    EXPECT_LT(mean, 5.0);
    EXPECT_LT(far, static_cast<int>(gl.pixels.size() / 20));
    // And the frame is a picture, not a cleared screen.
    int distinct = 0;
    for (size_t i = 1; i < gl.pixels.size(); ++i)
        distinct += gl.pixels[i] != gl.pixels[i - 1];
    EXPECT_GT(distinct, 1000);
}

}  // namespace
