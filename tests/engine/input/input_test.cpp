/*
 * Drives finger input through whole engine frames and checks what the handlers and Fingers()
 * report. Injected, pushed and SDL events wait for the next frame, whose walk updates the fingers
 * and calls the handlers. The fixture logs downs and ups as text, so one string comparison covers
 * order, ids and missing or extra calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/core/reset.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace {

using Engine::Finger;
using Engine::Vector2;
namespace Input = Engine::Input;

// Shared by the probes and the fixture's down handler, so it shows how their calls interleave;
// SetUp clears it because it outlives each test.
std::string g_order;

// Writes its own execution order on each frame step, which makes the place of the event handlers
// in the walk visible.
class OrderProbe : public Engine::Component {
  public:
    explicit OrderProbe(int _order) : m_order(_order) {}
    int ExecutionOrder() const override { return m_order; }
    uint8_t Steps() const override { return Engine::kStepFrame; }
    void OnFrame() override { g_order += "[" + std::to_string(m_order) + "]"; }

  private:
    int m_order;
};

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_order.clear();
        Input::AddFingerDown([this](const Finger& f) {
            log += "down" + std::to_string(f.id) + " ";
            g_order += "(down)";
        });
        Input::AddFingerUp([this](const Finger& f) { log += "up" + std::to_string(f.id) + " "; });
    }
    void Frame() { Engine::Host::RunFrame(0.25f); }
    std::string log;
};

TEST_F(InputTest, FingerDeltasFollowInjectedMoves) {
    Input::InjectDown(0, {10, 20});
    EXPECT_TRUE(Input::Fingers().empty());  // nothing happens before the next walk
    Frame();
    ASSERT_EQ(Input::Fingers().size(), 1u);
    EXPECT_EQ(Input::FindFinger(0)->position, Vector2(10, 20));
    EXPECT_EQ(Input::FindFinger(0)->delta, Vector2(0, 0));
    Input::InjectMove(0, {15, 20});
    Input::InjectMove(0, {18, 26});
    Frame();
    // From (10, 20) at the end of the last frame to (18, 26) now.
    EXPECT_EQ(Input::FindFinger(0)->delta, Vector2(8, 6));  // both moves of the frame
    EXPECT_EQ(Input::FindFinger(0)->startPosition, Vector2(10, 20));
    Frame();
    EXPECT_EQ(Input::FindFinger(0)->delta, Vector2(0, 0));  // still: no movement this frame
    Input::InjectUp(0, {20, 26});
    Frame();
    EXPECT_TRUE(Input::Fingers().empty());
    EXPECT_EQ(log, "down0 up0 ");
}

TEST_F(InputTest, EventsComeAfterTheClockAndBeforeOrdinaryComponents) {
    Engine::Node* n = Engine::Node::Create("probes");
    n->AddComponent<OrderProbe>(0);
    // Added out of order, so the expected text holds only if the walk goes by ExecutionOrder,
    // lowest first.
    n->AddComponent<OrderProbe>(-2000);
    n->AddComponent<OrderProbe>(-1100);
    Frame();  // the probes join the walk
    g_order.clear();
    Input::InjectDown(3, {1, 1});
    Frame();
    EXPECT_EQ(g_order, "[-2000](down)[-1100][0]");
}

TEST_F(InputTest, OddSequencesOfEvents) {
    struct Case {
        const char* name;
        std::vector<Engine::FingerEvent> events;  // all in one frame
        const char* expected;
        size_t fingersAfter;
    };
    using K = Engine::FingerEventKind;
    const Case cases[] = {
        {"down and up in one frame", {{K::Down, 0, {1, 1}}, {K::Up, 0, {2, 2}}}, "down0 up0 ", 0},
        {"up without down", {{K::Up, 4, {1, 1}}}, "", 0},
        {"move without down", {{K::Move, 4, {1, 1}}}, "", 0},
        {"second down of one finger", {{K::Down, 1, {1, 1}}, {K::Down, 1, {5, 5}}}, "down1 ", 1},
        {"two fingers",
         {{K::Down, 1, {1, 1}}, {K::Down, 2, {3, 3}}, {K::Up, 1, {1, 1}}},
         "down1 down2 up1 ",
         1},
    };
    for (const auto& c : cases) {
        // ResetAll drops the handlers and fingers of the previous case, so SetUp has to register
        // again; without the reset an event would be logged more than once.
        Engine::ResetAll();
        log.clear();
        SetUp();
        for (const auto& e : c.events)
            Input::Push(e);
        Frame();
        EXPECT_EQ(log, c.expected) << c.name;
        EXPECT_EQ(Input::Fingers().size(), c.fingersAfter) << c.name;
    }
}

TEST_F(InputTest, OverInterfaceIsAskedOnceWhenTheFingerTouches) {
    int asked = 0;
    Input::SetOverInterfaceQuery([&](Vector2 p) {
        ++asked;
        return p.y > 100;  // a bar along the bottom
    });
    bool seenOver = false;
    Input::AddFingerDown([&](const Finger& f) { seenOver = f.startedOverInterface; });
    Input::InjectDown(0, {10, 150});
    Frame();
    EXPECT_TRUE(seenOver);
    Input::InjectMove(0, {10, 10});
    Frame();
    // The finger is now at y = 10, where the query would say false; the answer from the touch at y
    // = 150 is kept.
    EXPECT_TRUE(Input::FindFinger(0)->startedOverInterface);
    EXPECT_EQ(asked, 1);
}

TEST_F(InputTest, HandlersMayRemoveThemselvesAndInjectDuringEvents) {
    int once = 0;
    int id = 0;
    // id is captured by reference because its value arrives only after the handler has been built.
    id = Input::AddFingerDown([&](const Finger& f) {
        ++once;
        Input::RemoveHandler(id);
        Input::InjectUp(f.id, f.position);  // raised next frame, not now
    });
    Input::InjectDown(0, {1, 1});
    Frame();
    EXPECT_EQ(log, "down0 ");
    Frame();
    EXPECT_EQ(log, "down0 up0 ");
    Input::InjectDown(0, {1, 1});
    Frame();
    EXPECT_EQ(once, 1);
}

// Motion and button events keep their fields in different members of the SDL union, so the type
// decides which are filled; whatever is not a motion is treated as a left button event.
SDL_Event Mouse(Uint32 _type, int _x, int _y, Uint32 _which = 0) {
    SDL_Event e{};
    e.type = _type;
    if (_type == SDL_MOUSEMOTION) {
        e.motion.x = _x;
        e.motion.y = _y;
        e.motion.which = _which;
    } else {
        e.button.x = _x;
        e.button.y = _y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = _which;
    }
    return e;
}

// SDL gives touch positions as fractions of the window, from 0 to 1 with y downwards. The default
// device is an ordinary id, not the special one SDL uses for touches made from the mouse.
SDL_Event Touch(Uint32 _type, SDL_FingerID _finger, float _x, float _y, SDL_TouchID _device = 7) {
    SDL_Event e{};
    e.type = _type;
    e.tfinger.touchId = _device;
    e.tfinger.fingerId = _finger;
    e.tfinger.x = _x;
    e.tfinger.y = _y;
    return e;
}

TEST_F(InputTest, DeviceEventsBecomeFingers) {
    Engine::Platform::SetScreenSize(200, 400);
    // The mouse as finger 0, moving only while pressed; mouse events made from touches dropped.
    Input::HandleSdlEvent(Mouse(SDL_MOUSEMOTION, 5, 5));
    Input::HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    Input::HandleSdlEvent(Mouse(SDL_MOUSEMOTION, 12, 24));
    Input::HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_TOUCH_MOUSEID));
    // Screen positions count from the bottom. Two touches in normalised coordinates take ids 1 and
    // 2; a touch made from the mouse is dropped.
    Input::HandleSdlEvent(Touch(SDL_FINGERDOWN, 901, 0.5f, 0.25f));
    Input::HandleSdlEvent(Touch(SDL_FINGERDOWN, 902, 0.1f, 0.1f));
    Input::HandleSdlEvent(Touch(SDL_FINGERDOWN, 903, 0.9f, 0.9f, SDL_MOUSE_TOUCHID));
    Frame();
    ASSERT_EQ(Input::Fingers().size(), 3u);
    // Window y 24 in a height of 400 becomes 376; the press at y 20 was 380, so the delta is (2,
    // -4).
    EXPECT_EQ(Input::FindFinger(0)->position, Vector2(12, 376));
    EXPECT_EQ(Input::FindFinger(0)->delta, Vector2(2, -4));
    // 0.5 of the width 200 is 100, and 0.25 of the height 400 from the top is 300 from the bottom.
    EXPECT_EQ(Input::FindFinger(1)->position, Vector2(100, 300));
    EXPECT_EQ(Input::FindFinger(2)->position, Vector2(20, 360));
    Input::HandleSdlEvent(Touch(SDL_FINGERUP, 901, 0.5f, 0.5f));
    Input::HandleSdlEvent(Touch(SDL_FINGERDOWN, 904, 0.0f, 0.0f));  // reuses the free id 1
    Input::HandleSdlEvent(Mouse(SDL_MOUSEBUTTONUP, 12, 24));
    Frame();
    // Events within a frame keep the order in which they were handed in, so id 1 goes up before it
    // comes down again.
    EXPECT_EQ(log, "down0 down1 down2 up1 down1 up0 ");
    // While a replay plays, the device is ignored.
    Input::SetDeviceInputIgnored(true);
    Input::HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1));
    Frame();
    EXPECT_EQ(Input::FindFinger(0), nullptr);
}

}  // namespace
