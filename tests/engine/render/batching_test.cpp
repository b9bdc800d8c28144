/*
 * Checks how a frame is put together: sprites are merged into submissions, drawing happens on
 * request when headless, and extra passes run by their order number. The device has to be open
 * before anything is drawn, and the counters are read after the draw.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "render_fixture.h"

using namespace Engine;
using namespace Engine::Render;

namespace {

std::shared_ptr<Sprite> SolidSprite(Color32 _c) {
    return Sprite::Create(Texture::FromImage(RenderTests::Solid(8, 8, _c)), 8.0f);
}

// The rising sortingOrder fixes the draw order. With _alternate, odd sprites are blue and even
// ones red, so neighbours never share a texture; without it, only the red one is used.
void Scene(int _count, bool _alternate) {
    Node::Create("camera")->AddComponent<Camera>()->orthographicSize = 5.0f;
    auto red = SolidSprite({255, 0, 0, 255});
    auto blue = SolidSprite({0, 0, 255, 255});
    for (int i = 0; i < _count; ++i) {
        auto* r = Node::Create("s")->AddComponent<SpriteRenderer>();
        r->sprite = _alternate && i % 2 ? blue : red;
        r->sortingOrder = i;
    }
}

TEST(Batching, SpritesOfOneTextureGoOutInOneSubmission) {
    RenderTests::HeadlessDevice device(64, 64, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    Scene(100, false);
    Frame::DrawNow();
    EXPECT_EQ(Device::Stats().geometrySubmissions, 1);
    EXPECT_EQ(Device::Stats().drawables, 100);
    // Four corners for each of the 100 sprites.
    EXPECT_EQ(Device::Stats().vertices, 400);
}

TEST(Batching, ATextureChangeStartsANewSubmission) {
    RenderTests::HeadlessDevice device(64, 64, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    Scene(10, true);
    Frame::DrawNow();
    // The order red, blue, red and so on must be kept, so none of the ten sprites can join the one
    // before it, though only two textures are in use.
    EXPECT_EQ(Device::Stats().geometrySubmissions, 10);
}

TEST(Frame, HeadlessDrawsOnlyWhenAskedUnlessEveryFrame) {
    RenderTests::HeadlessDevice device(32, 32, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    EXPECT_FALSE(Frame::ShouldDraw());
    Frame::DrawIfNeeded();
    EXPECT_FALSE(Frame::DrewThisFrame());
    Frame::RequestDraw();
    Frame::DrawIfNeeded();
    EXPECT_TRUE(Frame::DrewThisFrame());
    Frame::DrawIfNeeded();  // the request was for one frame
    EXPECT_FALSE(Frame::DrewThisFrame());
    Frame::SetDrawEveryFrame(true);
    Frame::DrawIfNeeded();
    EXPECT_TRUE(Frame::DrewThisFrame());
}

TEST(Frame, PassesRunInOrderAfterTheWorld) {
    RenderTests::HeadlessDevice device(32, 32, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    std::vector<std::string> ran;
    // Added in the order late, early, mid, so the expected result can only come from sorting by
    // number: -5, 10, 200.
    int late = Frame::AddPass(200, "late", [&] { ran.push_back("late"); });
    int early = Frame::AddPass(-5, "early", [&] { ran.push_back("early"); });
    int mid = Frame::AddPass(10, "mid", [&] { ran.push_back("mid"); });
    Frame::DrawNow();
    // The passes hold a reference to the local list, so they must be removed before the test ends,
    // or a later frame would write to a dead object.
    Frame::RemovePass(late);
    Frame::RemovePass(early);
    Frame::RemovePass(mid);
    EXPECT_EQ(ran, (std::vector<std::string>{"early", "mid", "late"}));
    // A second frame adds nothing to the list, which shows that removal took effect.
    Frame::DrawNow();
    EXPECT_EQ(ran.size(), 3u);
}

}  // namespace
