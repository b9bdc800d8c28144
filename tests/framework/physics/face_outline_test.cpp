/*
 * Runs the real face art through the same collider call that a node with a sprite renderer uses.
 * Each face must trace to one shape, and the collider must be one simple path lying inside it at
 * the chosen offset. When SALON_PREVIEW_DIR is set, both outlines are also painted over the art
 * and written as PNG files to look at.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/assets/image_loader.h"
#include "engine/assets/paths.h"
#include "engine/physics/outline_tracer.h"
#include "engine/render/sprite_renderer.h"
#include "framework/physics/node_extensions_physics.h"

namespace {

using Engine::OutlinePaths;
using Engine::Vector2;
namespace Polygon = Engine::Polygon;

// The customers' face art: 100 pixels per unit, pivot at the centre. The customer shrinks the
// outline by the strand radius and simplifies it with 0.05.
const Engine::SpriteFrame kFaceFrame{{0.5f, 0.5f}, 100.0f};
// In units: at 100 pixels per unit the offset is 50 pixels and the simplification 5.
constexpr float kOffset = 0.5f;
constexpr float kSimplify = 0.05f;

// Draws the closed paths onto the image with round pens of the given radius in pixels.
void DrawPaths(Engine::Image& _img, const OutlinePaths& _paths, Engine::Color32 _colour,
               float _pen) {
    // Undoes the sprite frame: scales units to pixels, adds the pivot and turns y over, since
    // image rows count downwards. In an image of 400 by 400, the point (1, 1) lands on pixel (300,
    // 100).
    auto toPixel = [&](Vector2 p) {
        return Vector2{
            p.x * kFaceFrame.pixelsPerUnit + kFaceFrame.pivot.x * _img.width,
            _img.height - (p.y * kFaceFrame.pixelsPerUnit + kFaceFrame.pivot.y * _img.height)};
    };
    auto stamp = [&](Vector2 c) {
        // int() cuts off the fraction, so the box is widened by one pixel on each side; the
        // distance test on pixel centres below then decides which pixels belong to the round pen.
        for (int y = int(c.y - _pen) - 1; y <= int(c.y + _pen) + 1; ++y) {
            for (int x = int(c.x - _pen) - 1; x <= int(c.x + _pen) + 1; ++x) {
                if (x < 0 || y < 0 || x >= _img.width || y >= _img.height)
                    continue;
                if ((Vector2{x + 0.5f, y + 0.5f} - c).SqrLength() <= _pen * _pen) {
                    _img.At(x, y) = _colour;
                }
            }
        }
    };
    for (const auto& path : _paths) {
        for (size_t i = 0; i < path.size(); ++i) {
            Vector2 a = toPixel(path[i]), b = toPixel(path[(i + 1) % path.size()]);
            // Stamps end up less than 2 pixels apart, which the pens used here cover without gaps:
            // a length of 10.7 gives 10 steps of 1.07. The minimum of 1 avoids dividing by zero
            // when two points coincide.
            int steps = std::max(1, int((b - a).Length()));
            for (int s = 0; s <= steps; ++s)
                stamp(Vector2::Lerp(a, b, float(s) / steps));
        }
        for (Vector2 p : path)
            stamp(toPixel(p));  // vertices a little bolder
    }
}

TEST(FaceOutline, EachFaceGivesOneSimpleInsetInsideItsArt) {
    const char* faces[] = {"face_oval", "face_round", "face_long"};
    const char* previewDir = std::getenv("SALON_PREVIEW_DIR");
    for (const char* face : faces) {
        Engine::Image img;
        const std::string path = Engine::Paths::Data(std::string("art/faces/") + face + ".png");
        ASSERT_TRUE(Engine::Images::Load(path, img)) << path;
        auto texture = Engine::Render::Texture::FromImage(img, {true, true, face});
        Engine::Node* node = Engine::Node::Create(face);
        node->AddComponent<Engine::Render::SpriteRenderer>()->sprite =
            Engine::Render::Sprite::Create(texture, kFaceFrame.pixelsPerUnit, kFaceFrame.pivot);

        auto* collider = Vesk::NodeExtensions::AddPolygonCollider2D(*node, kOffset, kSimplify);
        ASSERT_NE(collider, nullptr);
        const OutlinePaths& inset = collider->GetPaths();
        OutlinePaths traced = Engine::Outline::Trace(img, kFaceFrame, 0.005f);
        // Also guards the checks below, which treat the art as a single shape; stopping here keeps
        // inset[0] from being read when there is no path.
        ASSERT_EQ(traced.size(), 1u) << face << ": one solid shape";
        ASSERT_EQ(inset.size(), 1u) << face;
        EXPECT_TRUE(Polygon::IsSimple(inset[0])) << face;
        EXPECT_GT(Polygon::SignedArea(inset[0]), 0.0f) << face;
        EXPECT_LT(inset[0].size(), 60u) << face << ": simplified";
        for (Vector2 p : inset[0]) {
            EXPECT_TRUE(Polygon::Contains(traced, p)) << face;
            // The margin is the 0.05 of simplification plus a little for the traced outline, which
            // is itself slightly simplified.
            EXPECT_NEAR(Polygon::DistanceToBoundary(traced, p), kOffset, 0.06f) << face;
        }

        // Painting changes img, so it has to come after the trace and the collider have been made
        // from it.
        if (previewDir) {
            DrawPaths(img, traced, {40, 160, 255, 255}, 1.5f);
            DrawPaths(img, inset, {255, 40, 120, 255}, 2.5f);
            std::filesystem::create_directories(previewDir);
            std::string out = std::string(previewDir) + "/" + face + "_outline.png";
            // Four bytes per pixel, rows packed without padding. stb returns 0 when it cannot
            // write, which fails the test.
            ASSERT_TRUE(stbi_write_png(out.c_str(), img.width, img.height, 4, img.pixels.data(),
                                       img.width * 4));
        }
    }
}

}  // namespace
