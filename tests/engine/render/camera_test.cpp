/*
 * Checks how a camera maps world points to screen pixels and back, how a view offset changes that
 * mapping without touching the node, how layers are masked, and how the main camera and the live
 * rig are chosen. Most tests build a camera on its own node and compare its answers with numbers
 * worked out by hand. The rig test adds a brain to the camera's node and steps it by hand, so time
 * passes only through the values given to Advance. Camera::Main and VirtualCamera::Live are looked
 * up globally, so those tests count on no enabled camera or rig being left over.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/node.h"

using namespace Engine;
using namespace Engine::Render;

namespace {

// The node sits at depth -10, a value the rig test relies on when it checks that a blend leaves
// depth alone.
Camera* MakeCamera(float _size, Vector2 _position) {
    Node* node = Node::Create("camera");
    node->SetLocalPosition({_position.x, _position.y, -10.0f});
    auto* camera = node->AddComponent<Camera>();
    camera->orthographicSize = _size;
    return camera;
}

struct RoundTripCase {
    float size;
    Vector2 position;
    Vector2 screen;
};

TEST(Camera, WorldToScreenRoundTripsForSizesAndScreenShapes) {
    const RoundTripCase cases[] = {
        {15.0f, {0.0f, 0.0f}, {540.0f, 960.0f}},   {15.0f, {3.0f, -7.0f}, {1080.0f, 1920.0f}},
        {5.0f, {-2.5f, 1.0f}, {1920.0f, 1080.0f}}, {0.5f, {100.0f, 40.0f}, {100.0f, 100.0f}},
        {30.0f, {0.0f, 12.0f}, {720.0f, 1600.0f}},
    };
    // Some points lie far outside the view, as all four do for the camera of size 0.5 at (100,
    // 40), so the mapping must not clamp to the screen.
    const Vector2 points[] = {{0.0f, 0.0f}, {1.25f, -3.5f}, {-8.0f, 14.0f}, {40.0f, 40.0f}};
    for (const RoundTripCase& c : cases) {
        Camera* camera = MakeCamera(c.size, c.position);
        for (Vector2 p : points) {
            Vector2 screen = camera->WorldToScreen(Vector3{p.x, p.y, 0.0f}, c.screen);
            Vector3 back = camera->ScreenToWorld(screen, c.screen);
            // The tolerance grows with the view because a pixel then spans more world: size 30 on
            // 1600 rows gives 60 / 1600 = 0.0375 units a pixel, and 0.03 is allowed.
            EXPECT_NEAR(back.x, p.x, 1e-3f * std::max(1.0f, c.size)) << "size " << c.size;
            EXPECT_NEAR(back.y, p.y, 1e-3f * std::max(1.0f, c.size)) << "size " << c.size;
        }
        // The camera's position is the centre of the screen, its size the half-height.
        Vector2 centre = camera->WorldToScreen(Vector3{c.position.x, c.position.y, 0.0f}, c.screen);
        EXPECT_NEAR(centre.x, c.screen.x * 0.5f, 1e-2f);
        EXPECT_NEAR(centre.y, c.screen.y * 0.5f, 1e-2f);
        Vector2 top =
            camera->WorldToScreen(Vector3{c.position.x, c.position.y + c.size, 0.0f}, c.screen);
        EXPECT_NEAR(top.y, c.screen.y, 1e-2f);
        Rect view = camera->ViewRect(c.screen);
        EXPECT_NEAR(view.width / view.height, c.screen.x / c.screen.y, 1e-4f);
        camera->GetNode().Destroy();
    }
}

TEST(Camera, ViewShakeMovesTheViewNotTheNodeAndFollowsTheNode) {
    Camera* camera = MakeCamera(10.0f, {1.0f, 2.0f});
    const Vector2 screen{500.0f, 1000.0f};
    Transform2D offset;
    offset.tx = -0.5f;  // view space: the world slides left, the view looks further right
    camera->SetViewShake(offset);
    // 1.5 less the node's 1.0 less the offset's 0.5 is 0, the middle of a screen 500 wide.
    EXPECT_NEAR(camera->WorldToScreen(Vector3{1.5f, 2.0f, 0.0f}, screen).x, 250.0f, 1e-3f);
    EXPECT_NEAR(camera->ViewPosition().x, 1.5f, 1e-5f);
    EXPECT_EQ(camera->GetNode().Position().x, 1.0f);
    // Whatever moves the node afterwards is composed with the offset when it is read.
    camera->GetNode().SetPosition({3.0f, 2.0f, -10.0f});
    EXPECT_NEAR(camera->WorldToScreen(Vector3{3.5f, 2.0f, 0.0f}, screen).x, 250.0f, 1e-3f);
    camera->ClearViewShake();
    EXPECT_NEAR(camera->WorldToScreen(Vector3{3.0f, 2.0f, 0.0f}, screen).x, 250.0f, 1e-3f);
}

TEST(Camera, TurnedViewRoundTripsAndCullsByItsBounds) {
    Camera* camera = MakeCamera(10.0f, {0.0f, 0.0f});
    const Vector2 screen{500.0f, 1000.0f};
    Rect upright = camera->ViewRect(screen);
    camera->SetViewShake(Transform2D::Compose({}, 3.0f, {1.0f, 1.0f}));
    const Vector2 points[] = {{0.0f, 0.0f}, {4.0f, 9.0f}, {-4.5f, -8.0f}};
    for (Vector2 p : points) {
        Vector3 back =
            camera->ScreenToWorld(camera->WorldToScreen(Vector3{p.x, p.y, 0.0f}, screen), screen);
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
    // A point on the upright top edge moves off the edge's line once turned.
    Vector2 top = camera->WorldToScreen(Vector3{4.0f, 10.0f, 0.0f}, screen);
    // The view is 20 units over 1000 pixels, so 5 pixels is a shift of 0.1 unit.
    EXPECT_GT(std::fabs(top.y - 1000.0f), 5.0f);
    // The rectangle stays axis-aligned and encloses the turned view, so it outgrows the upright 10
    // by 20 on both sides while keeping its centre.
    Rect turned = camera->ViewRect(screen);
    EXPECT_GT(turned.width, upright.width);
    EXPECT_GT(turned.height, upright.height);
    EXPECT_NEAR(turned.x + turned.width * 0.5f, 0.0f, 1e-3f);
}

TEST(Camera, WindowPixelsFlipToTheLowerLeftOrigin) {
    Vector2 s = Camera::ScreenFromWindow({10.0f, 0.0f}, 960.0f);
    EXPECT_EQ(s, Vector2(10.0f, 960.0f));
}

TEST(Camera, CullingMaskSelectsLayers) {
    Camera* camera = MakeCamera(5.0f, {});
    camera->cullingMask = (1u << 0) | (1u << 5);
    EXPECT_TRUE(camera->Sees(0));
    EXPECT_TRUE(camera->Sees(5));
    EXPECT_FALSE(camera->Sees(4));
    // A layer beyond the mask's bits must answer false; shifting a 32-bit 1u by 40 is undefined.
    EXPECT_FALSE(camera->Sees(40));
}

TEST(Camera, MainIsTheExplicitOneOrTheFirstEnabled) {
    Camera* first = MakeCamera(5.0f, {});
    Camera* second = MakeCamera(5.0f, {});
    EXPECT_EQ(Camera::Main(), first);
    second->MakeMain();
    EXPECT_EQ(Camera::Main(), second);
    // A disabled camera loses its explicit claim, and the choice falls back to the first enabled
    // one.
    second->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), first);
}

TEST(VirtualCamera, LiveRigDrivesTheCameraAndBlendsOnChange) {
    Camera* camera = MakeCamera(5.0f, {});
    auto* brain = camera->GetNode().AddComponent<CameraBrain>();
    brain->defaultBlend = 1.0f;

    Node* wide = Node::Create("wide");
    wide->SetLocalPosition({0.0f, 0.0f, 0.0f});
    auto* wideRig = wide->AddComponent<VirtualCamera>();
    wideRig->orthographicSize = 15.0f;
    brain->Advance(0.1f);
    // The first rig cuts.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 15.0f);
    EXPECT_FALSE(brain->IsBlending());

    Node* close = Node::Create("close");
    close->SetLocalPosition({4.0f, 2.0f, 0.0f});
    auto* closeRig = close->AddComponent<VirtualCamera>();
    closeRig->orthographicSize = 5.0f;
    closeRig->priority = 20;
    // The blend starts within this call and already counts its 0.5 of 1.0, giving 15 + (5 - 15) *
    // 0.5 = 10.
    brain->Advance(0.5f);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_GT(camera->orthographicSize, 5.0f);
    EXPECT_LT(camera->orthographicSize, 15.0f);
    EXPECT_NEAR(camera->orthographicSize, 10.0f, 1e-3f);  // ease in-out is half-way at half time
    // The total of 1.1 runs past the blend's length, so the values must stop exactly on the rig's.
    brain->Advance(0.6f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
    EXPECT_FLOAT_EQ(camera->GetNode().Position().x, 4.0f);
    EXPECT_FLOAT_EQ(camera->GetNode().Position().z, -10.0f);  // depth is kept

    // Disabling the live rig hands back to the other one.
    closeRig->SetEnabled(false);
    // No Advance is needed first: Live reflects the disabled rig at once.
    EXPECT_EQ(VirtualCamera::Live(), wideRig);
}

}  // namespace
