/*
 * Checks the order in which a camera lists its drawables and which ones it leaves out. Sprites are
 * placed with a given layer, order and depth, and the list from Drawable::Visible is compared with
 * the expected one, so no device is needed.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

using namespace Engine;
using namespace Engine::Render;

namespace {

struct Placement {
    int layer;
    int order;
    float depth;
};

struct SortCase {
    const char* what;
    Placement a;
    Placement b;
    bool aFirst;
};

SpriteRenderer* Place(const char* _name, Placement _p) {
    Node* node = Node::Create(_name);
    node->SetLocalPosition({0.0f, 0.0f, _p.depth});
    auto* r = node->AddComponent<SpriteRenderer>();
    r->sortingLayer = _p.layer;
    r->sortingOrder = _p.order;
    return r;
}

TEST(DrawOrder, SortsByLayerThenOrderThenDepthThenTreeOrder) {
    const SortCase cases[] = {
        {"lower layer first, whatever the order", {0, 99, 0}, {1, -5, 0}, true},
        {"higher layer last", {2, 0, 0}, {1, 0, 0}, false},
        {"same layer: lower order first", {0, -1, 0}, {0, 3, 0}, true},
        {"same layer: order beats depth", {0, 1, 50}, {0, 2, -50}, true},
        {"same order: further (larger depth) first", {0, 0, 5}, {0, 0, 1}, true},
        {"same order: nearer last", {0, 0, -3}, {0, 0, 2}, false},
        {"all equal: tree order", {0, 0, 0}, {0, 0, 0}, true},
    };
    for (const SortCase& c : cases) {
        // a is created before b, which is what the row with equal values relies on: tree order
        // then puts a first.
        SpriteRenderer* a = Place("a", c.a);
        SpriteRenderer* b = Place("b", c.b);
        Camera* camera = Node::Create("camera")->AddComponent<Camera>();
        std::vector<Drawable*> list = Drawable::Visible(*camera, {});
        // Stops here on a wrong count, as the next check reads the first entry.
        ASSERT_EQ(list.size(), 2u) << c.what;
        EXPECT_EQ(list[0] == a, c.aFirst) << c.what;
        a->GetNode().Destroy();
        b->GetNode().Destroy();
        camera->GetNode().Destroy();
        // Finishes the frame after the nodes are destroyed, because the next row again expects
        // exactly two drawables in the world.
        World::Get().EndOfFrame();
    }
}

TEST(DrawOrder, NamedSortingLayersStackInRegistrationOrder) {
    EXPECT_EQ(SortingLayers::Id("Default"), 0);
    int background = SortingLayers::Id("Background");
    int front = SortingLayers::Id("Front");
    EXPECT_LT(background, front);
    // Asking for a known name again gives the same id and does not register a new layer.
    EXPECT_EQ(SortingLayers::Id("Background"), background);
}

TEST(DrawOrder, CameraSkipsLayersOutsideItsMaskAndDisabledRenderers) {
    Camera* camera = Node::Create("camera")->AddComponent<Camera>();
    // Bit n of the mask stands for layer n. The value 1 lets through layer 0 only, so the node
    // moved to layer 3 is left out.
    camera->cullingMask = 1u << 0;
    SpriteRenderer* seen = Place("seen", {0, 0, 0});
    SpriteRenderer* hidden = Place("hidden", {0, 0, 0});
    hidden->GetNode().SetLayer(3);
    SpriteRenderer* off = Place("off", {0, 0, 0});
    off->SetEnabled(false);
    SpriteRenderer* inactive = Place("inactive", {0, 0, 0});
    inactive->GetNode().SetActive(false);
    std::vector<Drawable*> list = Drawable::Visible(*camera, {});
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], seen);
}

}  // namespace
