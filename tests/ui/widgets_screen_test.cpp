/*
 * Builds one screen out of the UI widgets, runs it for a second and checks the result in two ways:
 * through the widgets' own state and through pixels of the drawn frame. Small helpers place, paint
 * and label nodes, WidgetsScreen::Build joins them under a safe area and keeps pointers to the
 * parts the test asks about. The test needs a headless device and is skipped without one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/host.h"
#include "engine/capture/encode.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/render_fixture.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "ui/button_animated.h"
#include "ui/fit_in_parent.h"
#include "ui/fixed_grid_layout.h"
#include "ui/pulse.h"
#include "ui/safe_area.h"
#include "ui/vertical_layout_dropdown.h"

namespace {

using Engine::Color;
using Engine::Node;
using Engine::Vector2;
using Engine::UI::RectOf;

const Color kPlum = Color::FromHex(0x3B2A4A);
const Color kPink = Color::FromHex(0xE8508F);
const Color kGold = Color::FromHex(0xFFC83D);
const Color kCream = Color::FromHex(0xFFF1E6);

// An element placed from its parent's top-left corner (y down).
Node* Element(const std::string& _name, Node* _parent, Vector2 _topLeft, Vector2 _size) {
    Node* n = Engine::UI::CreateUiNode(_name, _parent);
    auto& rt = RectOf(*n);
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(_size);
    // With the pivot in the middle the anchored position names the element's centre, and y grows
    // upwards from the top anchor. The badge at {440, 420} with size {200, 200} ends up at {540,
    // -520}.
    rt.SetAnchoredPosition({_topLeft.x + _size.x * 0.5f, -_topLeft.y - _size.y * 0.5f});
    return n;
}

// A radius of half the side gives a circle, as with the 200 wide badge and its radius of 100. The
// image is returned so that a caller can switch off its tap target.
Engine::UI::Image* Paint(Node* _node, Color _color, float _radius) {
    auto* image = _node->AddComponent<Engine::UI::Image>();
    image->SetColor(_color);
    image->SetCornerRadius(_radius);
    return image;
}

void Label(Node* _parent, const std::string& _text, float _size, Color _color) {
    Node* n = Engine::UI::CreateUiNode("Label", _parent);
    RectOf(*n).Stretch();
    auto* text = n->AddComponent<Engine::UI::Text>();
    text->SetText(_text);
    text->fontSize = _size;
    text->face = Engine::Render::FontFace::Title;
    text->SetColor(_color);
    // The label stretches over its whole parent, so as a tap target it would stand in front of the
    // button.
    text->SetTapTarget(false);
}

Vesk::ButtonAnimated* AnimatedButton(Node* _parent, Vector2 _topLeft, const std::string& _text) {
    Node* n = Element("Button", _parent, _topLeft, {400, 160});
    n->AddComponent<Engine::UI::Graphic>();
    Node* icon = Engine::UI::CreateUiNode("Icon", n);
    // Face and label both hang below the icon node, so whatever the button does to iconTransform
    // moves them together, while the Graphic on the button node stays as the area to tap.
    RectOf(*icon).Stretch();
    Paint(icon, kPink, 36)->SetTapTarget(false);
    Label(icon, _text, 72, Color::White());
    auto* button = n->AddComponent<Vesk::ButtonAnimated>();
    button->iconTransform = icon;
    return button;
}

// The widgets on one screen: a live and a dimmed button, a pulsing badge, a square grid and an
// open dropdown, all inside a safe area.
struct WidgetsScreen {
    // Plain pointers into the scene, null until Build has run; the struct frees none of them.
    Vesk::ButtonAnimated* live = nullptr;
    Vesk::ButtonAnimated* dimmed = nullptr;
    Engine::UI::GridLayout* grid = nullptr;
    Node* gridNode = nullptr;
    Vesk::VerticalLayoutDropdown* dropdown = nullptr;
    bool dropdownOpened = false;

    void Build() {
        Node* cameraNode = Node::Create("Camera");
        cameraNode->AddComponent<Engine::Render::Camera>()->backgroundColor = kPlum;
        Node* canvasNode = Node::Create("Canvas");
        canvasNode->AddComponent<Engine::UI::Canvas>();
        Node* safe = Engine::UI::CreateUiNode("Safe", canvasNode);
        RectOf(*safe).Stretch();
        safe->AddComponent<Vesk::SafeArea>();

        live = AnimatedButton(safe, {80, 160}, "Play");
        dimmed = AnimatedButton(safe, {600, 160}, "Shop");
        dimmed->SetInteractable(false);

        Node* badge = Element("Badge", safe, {440, 420}, {200, 200});
        Paint(badge, kGold, 100);
        auto* pulse = badge->AddComponent<Vesk::Pulse>();
        // Pulse leaves out an aspect whose target is not set, so the badge gets both.
        pulse->transform = badge;
        pulse->canvasGroup = badge->AddComponent<Engine::UI::CanvasGroup>();

        gridNode = Element("Grid", safe, {80, 700}, {600, 900});
        Paint(gridNode, kCream, 24);
        grid = gridNode->AddComponent<Engine::UI::GridLayout>();
        grid->fixedColumnCount = 3;
        grid->spacing = {12, 12};
        grid->padding = {24, 24, 24, 24};
        auto* fixed = gridNode->AddComponent<Vesk::FixedGridLayout>();
        // Three columns and three rows leave (600 - 48 - 24) / 3 = 176 across but (900 - 48 - 24)
        // / 3 = 276 down for a cell. Filling both directions would give oblong cells, so the
        // test's equal sides depend on this flag.
        fixed->square = true;
        for (int i = 0; i < 9; ++i) {
            Node* cell = Engine::UI::CreateUiNode("Cell", gridNode);
            Paint(cell, i % 2 ? kGold : kPink, 16);
        }

        Node* menu = Element("Settings", safe, {740, 700}, {280, 600});
        dropdown = menu->AddComponent<Vesk::VerticalLayoutDropdown>();
        dropdown->canvasGroup = menu->AddComponent<Engine::UI::CanvasGroup>();
        for (int i = 0; i < 4; ++i) {
            // Items start at 20, 170, 320 and 470; the last ends at 600, exactly the menu's
            // height.
            Node* item = Element("Item", menu, {40, 20.0f + 150.0f * i}, {200, 130});
            Paint(item, kCream, 36);
            dropdown->canvasGroups.push_back(item->AddComponent<Engine::UI::CanvasGroup>());
            Node* dot = Element("Dot", item, {60, 25}, {80, 80});
            Paint(dot, kPink, 40)->SetTapTarget(false);
            dot->AddComponent<Vesk::FitInParent>()->margin = 10;
        }
        // The callback captures this, so the screen must stay alive and in place until the
        // dropdown has opened.
        dropdown->SetState(true, false, [this] { dropdownOpened = true; });
    }
};

TEST(WidgetsScreen, DrawsTheLiveButtonFullAndTheDisabledOneDimmed) {
    RenderTests::HeadlessDevice device(540, 960, Engine::Render::Backend::OpenGL);
    if (!device.Open())
        GTEST_SKIP() << "no headless drawing here";
    // Capturing starts before Build, so errors from building, running and drawing all count in the
    // last check.
    Engine::LogCapture log;
    WidgetsScreen screen;
    screen.Build();
    for (int i = 0; i < 60; ++i)
        Engine::Host::RunFrame(1.0f / 60.0f);
    // The 60 frames above add up to one second, by which time the opening must have finished and
    // called back.
    EXPECT_TRUE(screen.dropdownOpened);
    EXPECT_FLOAT_EQ(screen.grid->cellSize.x, screen.grid->cellSize.y);

    Engine::Render::Frame::DrawNow();
    Engine::Image frame = RenderTests::ReadFrame();
    ASSERT_EQ(frame.width, 540);
    const std::string path = ::testing::TempDir() + "salon_widgets_screen.png";
    // The picture is for a person to look at; the checks below read the frame in memory.
    Engine::Capture::WriteImage(path, frame);
    std::printf("widgets screen written to %s\n", path.c_str());

    // Sample the middle of each button's left edge strip, away from the label.
    auto sample = [&frame](Vesk::ButtonAnimated* _b) {
        // Build's numbers are canvas units, not pixels of the 540 wide device, so the sample point
        // comes from the screen bounds. On the 400 wide button, 0.08 lies 32 units in, and at half
        // height the rounded corners are out of the way.
        Engine::Rect r = RectOf(_b->GetNode()).ScreenBounds();
        return frame.At(static_cast<int>(r.x + r.width * 0.08f),
                        static_cast<int>(r.y + r.height * 0.5f));
    };
    const Engine::Color32 pink = Engine::ToColor32(kPink);
    const Engine::Color32 plum = Engine::ToColor32(kPlum);
    // Half-opaque pink over the plum background is the mean of the two: red (232 + 59) / 2 = 145,
    // green 61, blue 108. Full pink is 87 away in red, so a tolerance of 12 cannot mix up the two
    // buttons.
    const Engine::Color32 half{static_cast<uint8_t>((pink.r + plum.r) / 2),
                               static_cast<uint8_t>((pink.g + plum.g) / 2),
                               static_cast<uint8_t>((pink.b + plum.b) / 2), 255};
    EXPECT_LE(RenderTests::ChannelDistance(sample(screen.live), pink), 12);
    EXPECT_LE(RenderTests::ChannelDistance(sample(screen.dimmed), half), 12);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

}  // namespace
