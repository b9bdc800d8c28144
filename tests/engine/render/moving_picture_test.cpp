#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/reset.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/frame.h"
#include "engine/render/moving_picture.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "render_fixture.h"

using namespace Engine;
using namespace Engine::Render;

namespace {

// A 64 x 64 frame, 2 units high (32 pixels a unit): an opaque backdrop, and a "customer"
// node with a half-transparent body, strands over it and a hat on top, in three orders.
struct Slider {
    Camera* camera = nullptr;
    Node* customer = nullptr;
    std::vector<SpriteRenderer*> parts;

    Slider() {
        Node* eye = Node::Create("camera");
        camera = eye->AddComponent<Camera>();
        camera->orthographicSize = 1.0f;
        camera->backgroundColor = Color::FromHex(0x203040);
        Place("backdrop", nullptr, {12, 12, {40, 160, 90, 255}}, -10, {0.0f, 0.0f});
        customer = Node::Create("customer");
        customer->SetLocalPosition({-0.4f, -0.1f, 0.0f});
        parts.push_back(Place("body", customer, {5, 6, {200, 120, 60, 140}}, -5, {0.0f, 0.0f}));
        for (int i = 0; i < 3; ++i)
            parts.push_back(Place("strand", customer, {2, 4, {90, 40, 20, 200}}, -2,
                                  {-0.2f + 0.23f * i, 0.3f}));
        parts.push_back(Place("hat", customer, {4, 2, {20, 20, 220, 255}}, 8, {0.05f, 0.55f}));
    }
    struct Fill {
        int w, h;
        Color32 color;
    };
    static SpriteRenderer* Place(const char* _name, Node* _parent, Fill _fill, int _order,
                                 Vector2 _at) {
        auto* r = Node::Create(_name, _parent)->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::Create(
            Texture::FromImage(RenderTests::Solid(_fill.w, _fill.h, _fill.color)), 8.0f);
        r->sortingOrder = _order;
        r->GetNode().SetLocalPosition({_at.x, _at.y, 0.0f});
        return r;
    }
    Image DrawAt(float _x) {
        customer->SetLocalPosition({_x, -0.1f, 0.0f});
        Frame::DrawNow();
        return RenderTests::ReadFrame();
    }
};

// Pixels further apart than the rounding of a picture composited over the frame.
int Differing(const Image& _a, const Image& _b) {
    if (_a.width != _b.width || _a.height != _b.height)
        return -1;
    int count = 0;
    for (size_t i = 0; i < _a.pixels.size(); ++i)
        count += RenderTests::ChannelDistance(_a.pixels[i], _b.pixels[i]) > 2;
    return count;
}

// Where the picture's target comes from: made for it, or a larger one made ahead (the picture
// then fills only a corner of it).
struct TargetCase {
    const char* name;
    int reserveWidth, reserveHeight;  // 0: none made ahead
};

class MovingPictureTarget : public ::testing::TestWithParam<TargetCase> {};

// While the customer slides, every frame looks as if each part had been drawn where it is now,
// also while the picture is still being filled; the parts are drawn once, into one picture,
// and they leave the frame's list.
TEST_P(MovingPictureTarget, ASlideLooksAsDrawnDirectlyAndDrawsThePartsOnce) {
    RenderTests::HeadlessDevice device(64, 64, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    Slider scene;
    if (GetParam().reserveWidth > 0) {
        MovingPicture::Reserve(GetParam().reserveWidth, GetParam().reserveHeight);
        ASSERT_EQ(MovingPicture::Spares(), 1u);
    }
    // Whole pixels (1/32 unit) apart, from the strip's left edge across.
    std::vector<float> xs;
    for (int i = 0; i <= 14; i += 2)
        xs.push_back(-0.45f + static_cast<float>(i) / 32.0f);
    std::vector<Image> direct;
    for (float x : xs)
        direct.push_back(scene.DrawAt(x));
    scene.customer->SetLocalPosition({xs[0], -0.1f, 0.0f});
    auto* picture = scene.customer->AddComponent<MovingPicture>();
    EXPECT_EQ(picture->Held(), scene.parts.size());
    const long redraws = MovingPicture::Redraws();
    for (size_t i = 0; i < xs.size(); ++i) {
        Image moved = scene.DrawAt(xs[i]);
        EXPECT_EQ(Differing(moved, direct[i]), 0) << "x " << xs[i];
        EXPECT_GT(Differing(moved, direct[(i + 1) % xs.size()]), 0) << "x " << xs[i];
    }
    EXPECT_EQ(MovingPicture::Redraws(), redraws + 1);
    const std::vector<Drawable*> visible =
        Drawable::Visible(*scene.camera, scene.camera->ViewRect({64.0f, 64.0f}));
    EXPECT_EQ(visible.size(), 2u) << "the backdrop and the picture";
    EXPECT_EQ(MovingPicture::Spares(), 0u) << "the picture took the one made ahead";
    picture->SetEnabled(false);
    EXPECT_EQ(MovingPicture::Spares(), 1u) << "kept for the next picture";
    MovingPicture::ReleaseSpares();
    EXPECT_EQ(MovingPicture::Spares(), 0u);
    Engine::ResetAll();
}

INSTANTIATE_TEST_SUITE_P(MovingPicture, MovingPictureTarget,
                         ::testing::Values(TargetCase{"MadeForIt", 0, 0},
                                           TargetCase{"LargerMadeAhead", 61, 50}),
                         [](const ::testing::TestParamInfo<TargetCase>& _info) {
                             return std::string(_info.param.name);
                         });

// A customer taller than the frame: the picture keeps only the frame's rows, and a move up or
// down, which would show the rows left out, draws it anew; every frame still looks as drawn
// directly.
TEST(MovingPicture, RowsOutsideTheFrameShowWhenTheCustomerMovesUpOrDown) {
    RenderTests::HeadlessDevice device(64, 64, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    Slider scene;
    // Down to 0.75 units below the frame's lower edge.
    Slider::Place("chair", scene.customer, {4, 12, {120, 200, 220, 255}}, -8, {0.1f, -0.9f});
    auto drawAt = [&scene](Vector2 _at) {
        scene.customer->SetLocalPosition({_at.x, _at.y, 0.0f});
        Frame::DrawNow();
        return RenderTests::ReadFrame();
    };
    constexpr float kPixel = 1.0f / 32.0f;
    const std::vector<Vector2> path = {{-0.4f, -0.1f},
                                       {-0.4f + 2 * kPixel, -0.1f},
                                       {-0.4f + 4 * kPixel, -0.1f + 6 * kPixel},
                                       {-0.4f + 6 * kPixel, -0.1f + 12 * kPixel},
                                       {-0.4f + 8 * kPixel, -0.1f + 12 * kPixel}};
    std::vector<Image> direct;
    for (Vector2 at : path)
        direct.push_back(drawAt(at));
    scene.customer->SetLocalPosition({path[0].x, path[0].y, 0.0f});
    scene.customer->AddComponent<MovingPicture>();
    // Filled first, so that the picture alone stands for the parts.
    for (int i = 0; i < 10; ++i)
        drawAt(path[0]);
    const long redraws = MovingPicture::Redraws();
    for (size_t i = 0; i < path.size(); ++i)
        EXPECT_EQ(Differing(drawAt(path[i]), direct[i]), 0) << "step " << i;
    EXPECT_EQ(MovingPicture::Redraws(), redraws + 2) << "anew at each move up";
    Engine::ResetAll();
}

// Once the picture ends the parts draw themselves again, with whatever changed meanwhile;
// what cannot be kept, and what is enabled after it began, is drawn directly all along.
TEST(MovingPicture, EndsIntoDirectDrawingAndLeavesWhatItCannotKeep) {
    RenderTests::HeadlessDevice device(64, 64, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    Slider scene;
    auto* sparks = Node::Create("sparks", scene.customer)->AddComponent<ParticleSystem>();
    SpriteRenderer* late =
        Slider::Place("late", scene.customer, {3, 3, {250, 250, 0, 255}}, 9, {0.3f, 0.0f});
    late->GetNode().SetActive(false);
    auto* picture = scene.customer->AddComponent<MovingPicture>();
    EXPECT_EQ(picture->Held(), scene.parts.size()) << "not the particles";
    late->GetNode().SetActive(true);  // a blink's closed eye, say
    for (int i = 0; i < 8; ++i)       // the picture is filled a share a frame
        scene.DrawAt(-0.3f);
    std::vector<Drawable*> visible =
        Drawable::Visible(*scene.camera, scene.camera->ViewRect({64.0f, 64.0f}));
    auto listed = [&visible](const Drawable* _d) {
        return std::find(visible.begin(), visible.end(), _d) != visible.end();
    };
    EXPECT_TRUE(listed(sparks));
    EXPECT_TRUE(listed(late));
    EXPECT_FALSE(listed(scene.parts[0]));

    scene.parts.back()->color = Color::FromHex(0xFF0000);  // waits for the picture's end
    const Image frozen = scene.DrawAt(-0.25f);
    picture->SetEnabled(false);
    EXPECT_EQ(picture->Held(), 0u);
    const Image ended = scene.DrawAt(-0.25f);
    EXPECT_GT(Differing(frozen, ended), 0) << "the red hat shows once the picture ended";
    visible = Drawable::Visible(*scene.camera, scene.camera->ViewRect({64.0f, 64.0f}));
    for (const SpriteRenderer* part : scene.parts)
        EXPECT_TRUE(listed(part)) << part->GetNode().Name();
    EXPECT_FALSE(listed(picture));
    Engine::ResetAll();
}

}  // namespace
