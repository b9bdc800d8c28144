/*
 * Sends presses, moves and releases to the interface and compares the exact order of button events
 * with the expected list. Most tests call PointerRouter directly, where events arrive during the
 * call itself. Others enter one level higher, through injected fingers or SDL mouse events, to
 * check how those feed the router. Buttons made by LoggingButton write "name:event" into a shared
 * list, which tests clear when they reuse the same buttons. Further cases cover what decides the
 * target of a tap: sibling and canvas order, groups, clipping and tap targets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/host.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "ui_fixture.h"

namespace {

using Engine::Vector2;
namespace Router = Engine::UI::PointerRouter;
using Events = std::vector<std::string>;

class PointerRouting : public UiFixture {
  protected:
    // Press and release happen at one point with no frame in between, so the full series of events
    // is recorded by the time this returns.
    void Tap(Vector2 _at, int _id = 1) {
        Router::Down(_id, _at);
        Router::Up(_id, _at);
    }
};

TEST_F(PointerRouting, ATapReachesOnlyTheTopmostButton) {
    LoggingButton("back", {100, 100}, {400, 400});
    LoggingButton("front", {200, 200}, {100, 100});
    Tap({250, 250});  // inside both: the later sibling is drawn on top
    Tap({150, 150});  // only the back one
    // A leave follows each click because a lifted finger no longer hovers over anything.
    EXPECT_EQ(events,
              (Events{"front:enter", "front:press", "front:release", "front:click", "front:leave",
                      "back:enter", "back:press", "back:release", "back:click", "back:leave"}));
}

TEST_F(PointerRouting, AHigherCanvasIsOnTopWhateverTheTreeOrder) {
    Engine::Node* overlayNode = Engine::Node::Create("Overlay");
    overlayNode->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(10);
    LoggingButton("overlay", {0, 0}, {1080, 1920}, overlayNode);
    // Created after the overlay and covering the same area, so it would win if tree order alone
    // decided.
    Engine::Node* late = Engine::Node::Create("Late");
    late->AddComponent<Engine::UI::Canvas>();
    LoggingButton("late", {0, 0}, {1080, 1920}, late);
    Tap({500, 500});
    // Index 3 is the click, after enter, press and release.
    EXPECT_EQ(events.at(3), "overlay:click");
}

TEST_F(PointerRouting, PressReleaseClickAndWhatCancelsTheClick) {
    struct Case {
        const char* what;
        std::vector<Vector2> path;  // down at the first point, moves, up at the last
        Events expected;
    };
    // The button spans 100 to 300 on both axes, so x = 400 is off it. A press keeps its button
    // while the finger is away: the release is still reported there, but a click also needs the
    // finger to be back on it. A slide that began outside only enters and leaves.
    const Case cases[] = {
        {"tap in place", {{150, 150}}, {"b:enter", "b:press", "b:release", "b:click", "b:leave"}},
        {"small wobble stays a tap",
         {{150, 150}, {155, 152}, {152, 150}},
         {"b:enter", "b:press", "b:release", "b:click", "b:leave"}},
        {"slide off and release outside",
         {{150, 150}, {400, 150}},
         {"b:enter", "b:press", "b:leave", "b:release"}},
        {"slide off and back on still clicks",
         {{150, 150}, {400, 150}, {150, 160}},
         {"b:enter", "b:press", "b:leave", "b:enter", "b:release", "b:click", "b:leave"}},
        {"press outside and slide on does not click",
         {{400, 150}, {150, 150}},
         {"b:enter", "b:leave"}},
    };
    LoggingButton("b", {100, 100}, {200, 200});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One button serves all cases, so events from the previous case must not carry over.
        events.clear();
        Router::Down(3, c.path.front());
        for (size_t i = 1; i < c.path.size(); ++i)
            Router::Move(3, c.path[i]);
        Router::Up(3, c.path.back());
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(PointerRouting, ANonInteractableGroupStopsTapsToItsChildrenAndToWhatIsBehind) {
    LoggingButton("behind", {0, 0}, {1080, 1920});
    Engine::Node* panel = Box("panel", {100, 100}, {400, 400});
    auto* group = panel->AddComponent<Engine::UI::CanvasGroup>();
    group->SetInteractable(false);
    // Its position is relative to the panel, which puts it at (150, 150) to (250, 250) on screen,
    // under the tap at (200, 200).
    Engine::UI::Button* child = LoggingButton("child", {50, 50}, {100, 100}, panel);

    Tap({200, 200});
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(events.empty()) << events.front();
    EXPECT_FALSE(child->IsInteractable());
    EXPECT_EQ(child->CurrentState(), Engine::UI::Button::State::Disabled);

    group->SetInteractable(true);
    Tap({200, 200});
    EXPECT_EQ(events, (Events{"child:enter", "child:press", "child:release", "child:click",
                              "child:leave"}));

    // A group that lets taps through hands them to what lies behind.
    events.clear();
    // The group is still interactable here; letting taps through is a separate setting that takes
    // its children out of the search as well.
    group->SetBlocksTaps(false);
    Tap({200, 200});
    EXPECT_EQ(events.at(3), "behind:click");
}

TEST_F(PointerRouting, InteractabilityChangesAreRaisedOncePerChange) {
    Engine::Node* panel = Box("panel", {0, 0}, {500, 500});
    auto* group = panel->AddComponent<Engine::UI::CanvasGroup>();
    Engine::UI::Button* button = LoggingButton("b", {0, 0}, {100, 100}, panel);
    std::vector<bool> seen;
    button->onInteractableChanged.AddListener([&](bool _now) { seen.push_back(_now); });
    // This frame lets the button take in its starting state, so the list shows only later changes.
    Engine::Host::RunFrame(1.0f / 60);
    group->SetInteractable(false);
    Engine::Host::RunFrame(1.0f / 60);
    Engine::Host::RunFrame(1.0f / 60);
    // The button's own flag goes off before the group comes back on, so it is not interactable at
    // any point in between and no event is due. Both must be on before the second event, true, is
    // raised.
    button->SetInteractable(false);
    group->SetInteractable(true);  // still off through its own flag
    Engine::Host::RunFrame(1.0f / 60);
    button->SetInteractable(true);
    Engine::Host::RunFrame(1.0f / 60);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(PointerRouting, AFingerThatStartsOverAButtonCountsAsOverTheInterface) {
    LoggingButton("b", {100, 100}, {200, 200});
    struct Case {
        Vector2 down;
        Vector2 movedTo;
        bool startedOver;
    };
    const Case cases[] = {
        {{150, 150}, {900, 1500}, true},   // leaving the button later does not change it
        {{900, 1500}, {150, 150}, false},  // nor does sliding onto one
    };
    for (const Case& c : cases) {
        Router::Down(7, c.down);
        Router::Move(7, c.movedTo);
        EXPECT_EQ(Router::StartedOverInterface(7), c.startedOver);
        // This query is about a point and not a finger, so it is asked at the place of the press
        // and must agree with what the finger remembers.
        EXPECT_EQ(Router::IsOverInterface(c.down), c.startedOver);
        Router::Up(7, c.movedTo);
        // The memory of where a finger started ends with its release, so the id can be used again.
        EXPECT_FALSE(Router::StartedOverInterface(7));
    }
}

TEST_F(PointerRouting, FingersFromTheFingerModelTapButtonsAndKnowWhereTheyStarted) {
    LoggingButton("b", {100, 100}, {200, 200});
    // Injected input takes effect when a frame runs, so each step below is followed by RunFrame.
    // The second finger stays on empty space throughout and must add no events.
    Engine::Input::InjectDown(1, FingerAt({150, 150}));
    Engine::Input::InjectDown(2, FingerAt({900, 1500}));
    Engine::Host::RunFrame(1.0f / 60);
    ASSERT_NE(Engine::Input::FindFinger(1), nullptr);
    EXPECT_TRUE(Engine::Input::FindFinger(1)->startedOverInterface);
    EXPECT_FALSE(Engine::Input::FindFinger(2)->startedOverInterface);
    // Moving away and back between frames, then lifting on the button, clicks it.
    Engine::Input::InjectMove(1, FingerAt({600, 150}));
    // A frame for each move keeps the positions apart; the leave and the second enter depend on
    // the router seeing both.
    Engine::Host::RunFrame(1.0f / 60);
    Engine::Input::InjectMove(1, FingerAt({160, 160}));
    Engine::Host::RunFrame(1.0f / 60);
    Engine::Input::InjectUp(1, FingerAt({160, 160}));
    Engine::Input::InjectUp(2, FingerAt({900, 1500}));
    Engine::Host::RunFrame(1.0f / 60);
    EXPECT_EQ(events, (Events{"b:enter", "b:press", "b:leave", "b:enter", "b:release", "b:click",
                              "b:leave"}));
}

TEST_F(PointerRouting, AMouseWithoutButtonsEntersAndLeavesButtonsOnly) {
    LoggingButton("b", {100, 100}, {200, 200});
    auto motion = [](int _x, int _y, Uint32 _buttons) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = _x;
        e.motion.y = _y;
        e.motion.state = _buttons;
        Engine::UI::UiSystem::HandleSdlEvent(e);
    };
    motion(150, 150, 0);
    // A move within the button raises nothing, as enter is reported only on crossing its edge.
    motion(160, 150, 0);
    motion(500, 150, 0);
    // If this motion were handled as hovering, the list would end with a second "b:enter".
    motion(150, 150, SDL_BUTTON_LMASK);  // a held button is the finger model's business
    EXPECT_EQ(events, (Events{"b:enter", "b:leave"}));
}

TEST_F(PointerRouting, ASecondPressWithoutReleaseEndsTheFirstWithoutAClick) {
    LoggingButton("a", {100, 100}, {200, 200});
    LoggingButton("b", {500, 100}, {200, 200});
    Router::Down(4, {150, 150});
    // A new press under an id that is still down first closes the old one: the first button gets
    // release and leave but no click, and only then does the second get its enter.
    Router::Down(4, {550, 150});  // the release of the first press was lost
    Router::Up(4, {550, 150});
    EXPECT_EQ(events, (Events{"a:enter", "a:press", "a:release", "a:leave", "b:enter", "b:press",
                              "b:release", "b:click", "b:leave"}));
    // One release is enough after two presses, since the id holds a single press at a time.
    EXPECT_FALSE(Router::IsDown(4));
}

TEST_F(PointerRouting, ClippedChildrenCannotBeTappedOutsideTheClip) {
    Engine::Node* viewport = Box("viewport", {100, 100}, {200, 200});
    viewport->AddComponent<Engine::UI::RectClip>();
    // With the viewport's own graphic out of the search, only the button inside can make the
    // points below count as interface.
    viewport->GetComponent<Engine::UI::Graphic>()->SetTapTarget(false);
    LoggingButton("wide", {0, 0}, {600, 200}, viewport);
    EXPECT_TRUE(Router::IsOverInterface({150, 150}));
    // The button reaches from x = 100 to 700, while the clip ends at 300.
    EXPECT_FALSE(Router::IsOverInterface({450, 150}));  // on the button but outside the clip
}

TEST_F(PointerRouting, AToggleFlipsOnEachClickAndReportsTheNewValue) {
    Engine::Node* n = Box("toggle", {100, 100}, {100, 100});
    auto* toggle = n->AddComponent<Engine::UI::Toggle>();
    Engine::Node* mark = Engine::UI::CreateUiNode("mark", n);
    toggle->SetMark(mark);
    std::vector<bool> values;
    toggle->onValueChanged.AddListener([&](bool _on) { values.push_back(_on); });
    // Setting the mark applies the current value at once, so it is hidden before the first tap.
    EXPECT_FALSE(mark->ActiveSelf());
    Tap({150, 150});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(mark->ActiveSelf());
    Tap({150, 150});
    // The second argument holds back the event: the toggle ends up on, yet the list keeps just the
    // two values from the taps.
    toggle->SetIsOn(true, false);  // silent
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle->IsOn());
}

}  // namespace
