#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/platform.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_node.h"

// A 1080 x 1920 screen (one canvas unit per pixel) with one canvas at its root.
class UiFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::UI::Canvas::SetScreenSize({1080, 1920});
        Engine::Platform::SetScreenSize(1080, 1920);
        canvasNode = Engine::Node::Create("Canvas");
        canvas = canvasNode->AddComponent<Engine::UI::Canvas>();
    }

    // Where a finger at a point of the canvas (y down) is in the finger model (y up).
    static Engine::Vector2 FingerAt(Engine::Vector2 _canvas) {
        return {_canvas.x, 1920 - _canvas.y};
    }

    // A tap target at a point of the canvas (y down from the top, as on screen).
    Engine::Node* Box(const std::string& _name, Engine::Vector2 _topLeft, Engine::Vector2 _size,
                      Engine::Node* _parent = nullptr) {
        Engine::Node* n = Engine::UI::CreateUiNode(_name, _parent ? _parent : canvasNode);
        Engine::UI::RectOf(*n).SetAnchors({0, 1}, {0, 1});
        Engine::UI::RectOf(*n).SetPivot({0, 1});
        Engine::UI::RectOf(*n).SetSizeDelta(_size);
        Engine::UI::RectOf(*n).SetAnchoredPosition({_topLeft.x, -_topLeft.y});
        n->AddComponent<Engine::UI::Graphic>();
        return n;
    }

    // A button that writes "name:event" for each of its events.
    Engine::UI::Button* LoggingButton(const std::string& _name, Engine::Vector2 _topLeft,
                                      Engine::Vector2 _size, Engine::Node* _parent = nullptr) {
        Engine::Node* n = Box(_name, _topLeft, _size, _parent);
        auto* b = n->AddComponent<Engine::UI::Button>();
        b->onEnter.AddListener([this, _name] { events.push_back(_name + ":enter"); });
        b->onLeave.AddListener([this, _name] { events.push_back(_name + ":leave"); });
        b->onPress.AddListener([this, _name] { events.push_back(_name + ":press"); });
        b->onRelease.AddListener([this, _name] { events.push_back(_name + ":release"); });
        b->onClick.AddListener([this, _name] { events.push_back(_name + ":click"); });
        return b;
    }

    Engine::Node* canvasNode = nullptr;
    Engine::UI::Canvas* canvas = nullptr;
    std::vector<std::string> events;
};
