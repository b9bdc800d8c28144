#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "render_fixture.h"

using namespace Engine;
using namespace Engine::Render;

namespace {

// A frame wider than the portrait game shows bars at its sides; the world (a sprite larger
// than the whole view, like a particle flying off) stays inside the game's viewport.
TEST(WorldViewport, TheWorldIsClippedToThePortraitViewport) {
    struct Case {
        const char* what;
        int width, height;
        int insideX;   // a column the world covers
        int outsideX;  // a column of the bars, or -1 when the world fills the frame
    };
    const Case cases[] = {
        {"landscape window", 200, 100, 100, 5},
        {"portrait frame", 100, 200, 2, -1},
    };
    const Color32 background{10, 20, 30, 255};
    for (Backend backend : {Backend::OpenGL, Backend::Software}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " on " + RenderTests::BackendLabel(backend));
            RenderTests::HeadlessDevice device(c.width, c.height, backend);
            ASSERT_TRUE(device.Open());
            Rect viewport =
                Frame::WorldViewport({static_cast<float>(c.width), static_cast<float>(c.height)});
            EXPECT_FLOAT_EQ(viewport.height, static_cast<float>(c.height));
            EXPECT_FLOAT_EQ(viewport.x + viewport.width * 0.5f, c.width * 0.5f) << "centred";

            Node* cameraNode = Node::Create("camera");
            Camera* camera = cameraNode->AddComponent<Camera>();
            camera->backgroundColor = Color::FromHex(0x0A141E);
            Node* big = Node::Create("big");
            big->SetLocalScale({100.0f, 100.0f});
            big->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(
                Texture::FromImage(RenderTests::Solid(8, 8, {255, 0, 0, 255})), 8.0f);
            Frame::DrawNow();
            Image frame = RenderTests::ReadFrame();
            const int y = c.height / 2;
            EXPECT_LE(RenderTests::ChannelDistance(
                          RenderTests::PixelFromBottom(frame, c.insideX, y), {255, 0, 0, 255}),
                      2);
            if (c.outsideX >= 0) {
                EXPECT_LE(RenderTests::ChannelDistance(
                              RenderTests::PixelFromBottom(frame, c.outsideX, y), background),
                          2)
                    << "the world drew over the bars";
            }
            cameraNode->Destroy();
            big->Destroy();
            World::Get().EndOfFrame();
        }
    }
}

}  // namespace
