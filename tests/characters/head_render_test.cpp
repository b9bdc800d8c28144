#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "character_fixture.h"
#include "characters/character.h"
#include "engine/capture/encode.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/render_fixture.h"

namespace {

using namespace CharacterTests;
using CutTypes = Games::HairMesh::CutTypes;

constexpr float kPpu = 20.0f;
constexpr Color32 kFace{245, 210, 180, 255};

// A 12-unit haircut: a cap over the crown down to the ears, cut on top, kept below, with a
// thin undefined band between.
Image Haircut() {
    const int size = static_cast<int>(12 * kPpu);
    return Painted(size, size, [](int x, int row) {
        float ux = (x + 0.5f) / kPpu - 6.0f, uy = (row + 0.5f) / kPpu - 6.0f;
        if (ux * ux + uy * uy > 5.8f * 5.8f || uy < -3.5f)
            return Color32{};
        if (uy > 2.2f)
            return kCut;
        return uy > 1.8f ? kUndefined : kKeep;
    });
}

TEST(HeadRender, StrandsFillTheHairEvenlyInDrawOrderAndLeaveTheFaceBare) {
    RenderTests::HeadlessDevice device(600, 600, Engine::Render::Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    Vesk::VeskTime::Create();
    MakePool(700);
    Games::CharacterData data = Customer({Pattern(Haircut(), kPpu, "cap")});
    data.faces = {Disc(3.0f, kFace)};
    data.noses = {ReadableSprite(Filled(2, 2, {}), 10.0f)};  // nothing drawn over the face
    Games::Character* c = Generate(data);
    ASSERT_NE(c, nullptr);
    auto* camera = Engine::Node::Create("camera")->AddComponent<Engine::Render::Camera>();
    camera->orthographicSize = 7.5f;
    camera->backgroundColor = Engine::Color::FromHex(0x6A8A9A);
    Frames(2);

    const auto& strands = c->HairMeshes();
    ASSERT_GT(strands.size(), 250u);
    // Draw order: strands to cut above strands to keep, all above the face.
    int yes = 0;
    for (const auto& ref : strands) {
        int order = ref->SpriteRenderer()->sortingOrder;
        EXPECT_GT(order, c->faceSpriteRenderer->sortingOrder);
        if (ref->CutType() == CutTypes::Yes) {
            ++yes;
            EXPECT_EQ(order, Games::HairMesh::kHairOrderToCut);
        }
    }
    EXPECT_GT(yes, 40);

    // Evenly: every strand has a neighbour within a jittered grid step and none sits on top of
    // another; every point of the hair area outside the face is near a strand.
    auto nearest = [&](Engine::Vector2 _p, const Games::HairMesh* _skip) {
        float best = 1e9f;
        for (const auto& ref : strands) {
            if (ref.Get() == _skip)
                continue;
            best = std::min(best, (ref->CTransform()->Position().XY() - _p).Length());
        }
        return best;
    };
    for (const auto& ref : strands) {
        float d = nearest(ref->CTransform()->Position().XY(), ref.Get());
        EXPECT_GT(d, 0.1f);
        EXPECT_LT(d, 0.75f);
    }
    Engine::PolygonCollider2D* face = c->FacePolygonCollider();
    for (float y = -3.2f; y < 5.5f; y += 0.25f) {
        for (float x = -5.5f; x < 5.5f; x += 0.25f) {
            if (x * x + y * y > 5.4f * 5.4f || face->OverlapPoint({x, y}))
                continue;
            // Near the inset face edge strands stop at the outline.
            Engine::Vector2 fromFace{x, y + 1.0f};
            if (fromFace.Length() < 2.9f)
                continue;
            EXPECT_LT(nearest({x, y}, nullptr), 0.6f) << x << ", " << y;
        }
    }

    Engine::Render::Frame::DrawNow();
    Engine::Image frame = RenderTests::ReadFrame();
    // The face shows bare around its centre (0, -1): 40 px a unit, centre of the frame at 0.
    auto pixel = [&](float _x, float _y) {
        return RenderTests::PixelFromBottom(frame, static_cast<int>(300 + _x * 40),
                                            static_cast<int>(300 + _y * 40));
    };
    for (Engine::Vector2 p :
         {Engine::Vector2{0.0f, -1.0f}, {1.4f, -1.0f}, {-1.4f, -0.6f}, {0.0f, 0.4f}, {0.8f, -2.4f}})
        EXPECT_LE(RenderTests::ChannelDistance(pixel(p.x, p.y), kFace), 6) << p.x << ", " << p.y;
    // Hair on top, in the colour to cut; at the temples, the colour to keep.
    EXPECT_GT(RenderTests::ChannelDistance(pixel(0.0f, 4.0f), kFace), 30);
    EXPECT_GT(RenderTests::ChannelDistance(pixel(-4.5f, -1.0f), kFace), 30);

    if (const char* dir = std::getenv("SALON_PREVIEW_DIR")) {
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(Engine::Capture::WriteImage(std::string(dir) + "/fixture_head.png", frame));
    }
}

}  // namespace
