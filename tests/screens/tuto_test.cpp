/*
 * Checks the tutorial finger at three levels. A program of steps runs alone on a bare node, then
 * the curve math is tested on its own, and last the whole screen is opened over a generated
 * customer seen through a camera. The program's manager belongs to the customer's hair pattern and
 * holds the current step, while the screen starts and stops it and draws the finger and its trail.
 * That split is why several tests read the step index from the manager and the opacity or position
 * from the screen.
 */
#include "screens/tuto.h"

#include <gtest/gtest.h>

#include <cmath>

#include "characters/character.h"
#include "characters/character_fixture.h"
#include "characters/tuto_curve.h"
#include "characters/tuto_manager.h"
#include "engine/app/platform.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/trail.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_router.h"
#include "framework/time/vesk_time.h"
#include "screens/screens.h"

namespace {

using Games::TutoManager;
using Games::TutoProgramData;
using Games::TutoStepData;
using Games::TutoStepTypes;
using Menus::Tuto;

// Fills every duration with the same value, so a caller needs no case for which of them the given
// type reads.
TutoStepData Step(TutoStepTypes _type, float _duration = 1.0f) {
    TutoStepData step;
    step.tutoStepType = _type;
    step.waitDuration = step.showDuration = step.hideDuration = step.moveOnCurveDuration =
        _duration;
    return step;
}

// The step keeps the default duration of 1 s, but a jump takes no time: the chaining test below
// passes two of them within the call that starts the program.
TutoStepData SetAt(Engine::Vector2 _at, float _rotation = 0.0f) {
    TutoStepData step = Step(TutoStepTypes::SetAt);
    step.setAtPosition = _at;
    step.setAtRotation = _rotation;
    return step;
}

TutoStepData Move(std::vector<Engine::Vector2> _points, float _duration) {
    TutoStepData step = Step(TutoStepTypes::MoveOnCurve, _duration);
    step.curvePoints = std::move(_points);
    return step;
}

// The authored shape of a program: jump to the start, show, stroke, hide, pause.
TutoProgramData Typical() {
    // The indices matter to the tests: 0 is the jump, 1 the show, 2 the stroke, 3 the hide and 4
    // the pause. One round takes 0.25 + 1 + 0.25 + 0.5 = 2 s.
    return {{SetAt({-4, 5}, -12), Step(TutoStepTypes::Show, 0.25f),
             Move({{-4, 5}, {0, 5}, {4, 5}}, 1.0f), Step(TutoStepTypes::Hide, 0.25f),
             Step(TutoStepTypes::Wait, 0.5f)}};
}

void Frames(int _count, float _delta = 1.0f / 60.0f) {
    CharacterTests::Frames(_count, _delta);
}

// The program alone, on a node of its own, with no screen to show it.
class TutoProgram : public ::testing::Test {
  protected:
    void SetUp() override { Vesk::VeskTime::Create(); }
    TutoManager* Make(const TutoProgramData& _program) {
        return TutoManager::Build(_program, *Engine::Node::Create("Pattern"));
    }
};

// The comparison is strict. Steps of 0.25 s are exact in binary, so four frames add up to exactly
// 1 s and the wait goes on; the fifth makes 1.25 s and ends it.
TEST_F(TutoProgram, AWaitEndsOnTheFirstFrameItsTimeExceedsItsDuration) {
    TutoManager* manager = Make({{Step(TutoStepTypes::Wait, 1.0f), Step(TutoStepTypes::Wait)}});
    manager->PlayTuto(nullptr);
    Frames(4, 0.25f);  // exactly 1 s: not yet
    EXPECT_EQ(manager->playStepIndex, 0);
    Frames(1, 0.25f);
    EXPECT_EQ(manager->playStepIndex, 1);
}

// A run of jumps must not cost a frame each, yet a program made only of jumps would never return
// if it chained without a limit. Stopping after one pass leaves the index back at 0 with the
// program still playing.
TEST_F(TutoProgram, JumpsChainWithinOneFrameButAFrameRunsOnePassAtMost) {
    TutoManager* manager = Make({{SetAt({1, 0}), SetAt({2, 0}), Step(TutoStepTypes::Wait)}});
    manager->PlayTuto(nullptr);
    EXPECT_EQ(manager->playStepIndex, 2) << "both jumps at once, then the wait";

    // Only jumps: each frame goes round once and gives the frame back.
    TutoManager* loop = Make({{SetAt({1, 0}), SetAt({2, 0})}});
    loop->PlayTuto(nullptr);
    EXPECT_EQ(loop->playStepIndex, 0);
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        EXPECT_EQ(loop->playStepIndex, 0);
        EXPECT_TRUE(loop->play);
    }
}

TEST_F(TutoProgram, AProgramWithoutStepsSaysSoAndPlaysNothing) {
    Engine::LogCapture log;
    TutoManager* manager = Make({});
    manager->PlayTuto(nullptr);
    EXPECT_FALSE(manager->play);
    // Stepping by hand is harmless too: with no steps to wrap round, the index stays at 0.
    manager->GoToNextStep();
    Frames(2);
    EXPECT_EQ(manager->playStepIndex, 0);
    EXPECT_TRUE(log.Contains("has no steps", Engine::LogLevel::Error));
}

TEST(TutoCurveMath, PlacesByShareOfLengthNotByParameter) {
    // Two segments of very different lengths: the parameter's middle is the short one's end.
    Vesk::Spline spline = Vesk::Spline::CreateSpline();
    // The parameter runs 0, 1, 2 over x = 0, 1, 10. Parameter 1 is therefore only a tenth of the
    // length, while half the length is x = 5, inside the second segment. Placing by parameter
    // would make the finger crawl over short segments and rush over long ones.
    spline.AddPoint({0, 0, 0}, 0.0f).AddPoint({1, 0, 0}, 1.0f).AddPoint({10, 0, 0}, 2.0f);
    Games::TutoCurveMath math(spline);
    EXPECT_NEAR(math.Length(), 10.0f, 1e-3f);
    for (float share : {0.0f, 0.1f, 0.5f, 0.95f, 1.0f})
        EXPECT_NEAR(spline.Evaluate(math.ParameterAt(share)).x, 10.0f * share, 1e-3f) << share;
    EXPECT_NEAR(spline.Evaluate(math.ParameterAt(2.0f)).x, 10.0f, 1e-3f) << "clamped";
    EXPECT_EQ(Games::TutoCurveMath().ParameterAt(0.5f), 0.0f) << "an empty curve";
}

// The screen over a customer whose pattern carries the program, seen through a camera of
// size 15 at the origin on a 1080 x 1920 screen (64 px a unit, the origin at the centre).
class TutoScreen : public ::testing::Test {
  protected:
    // A separate method that can run again: one test below resets the engine inside its loop and
    // calls it to rebuild the camera, the pool and the screens.
    void SetUp() override {
        Engine::UI::Canvas::SetScreenSize({1080, 1920});
        Engine::Platform::SetScreenSize(1080, 1920);
        Vesk::VeskTime::Create();
        auto* camera = Engine::Node::Create("Camera")->AddComponent<Engine::Render::Camera>();
        camera->orthographicSize = 15.0f;
        camera->MakeMain();
        CharacterTests::MakePool(600);
        Menus::RegisterScreens();
    }

    // Rows above 30 of the 40 x 40 pattern are to be cut and the rest kept. With std::nullopt the
    // pattern carries no program at all, which is not the same as a program without steps.
    Games::Character* Customer(std::optional<TutoProgramData> _program) {
        using namespace CharacterTests;
        Games::HairPatternData pattern =
            Pattern(Painted(40, 40, [](int, int _row) { return _row > 30 ? kCut : kKeep; }), 4.0f);
        pattern.tutoProgram = std::move(_program);
        return Generate(CharacterTests::Customer({pattern}));
    }

    static void Open(Games::Character* _customer) {
        // The callback runs later, during loading, so it holds a Ref rather than the raw pointer.
        // The character is set at init, before the screen counts as loaded.
        Engine::Ref<Games::Character> ref(_customer);
        Tuto::Loader().AtInit([ref] { Tuto::SetCharacter(ref.Get()); }).Start();
        for (int i = 0; i < 5 && !Tuto::IsLoaded(); ++i)
            Frames(1);
        ASSERT_TRUE(Tuto::IsLoaded());
    }

    static TutoManager* ManagerOf(Games::Character* _customer) {
        return _customer->GetHairPattern()->GetTutoManager().Get();
    }
    static Tuto* Screen() { return Tuto::instanceTyped(); }
    static float Opacity() { return Screen()->FingerCanvasGroup()->Alpha(); }
    static Engine::Vector2 Finger() { return Screen()->FingerTransform()->Position().XY(); }
    static Engine::Vector2 ScreenOf(Engine::Vector3 _world) {
        return Engine::Render::Camera::Main()->WorldToScreen(_world);
    }
    // Frames until the program is in the step at _index.
    static void RunTo(TutoManager* _manager, int _index) {
        // Runs no frame if the program is already at that step. The limit of 600 frames is 10 s,
        // or five rounds of the typical program.
        for (int i = 0; i < 600 && _manager->playStepIndex != _index; ++i)
            Frames(1);
        ASSERT_EQ(_manager->playStepIndex, _index);
    }
};

TEST_F(TutoScreen, TheFingerFollowsTheStrokeAndKeepsItsTiltUnlessOriented) {
    for (bool orient : {false, true}) {
        Engine::ResetAll();
        SetUp();
        Games::Character* customer = Customer(Typical());
        // Opened without a customer, so the orientation flag can be set before SetCharacter starts
        // the program. The jump then happens inside that call, and its tilt can be read before
        // another frame runs.
        Tuto::Loader().AtInit([] { Screen()->orientDuringTuto = false; }).Start();
        Frames(3);
        Screen()->orientDuringTuto = orient;
        Tuto::SetCharacter(customer);
        Engine::Node* pattern = &customer->GetHairPattern()->GetNode();
        EXPECT_NEAR(Screen()->FingerTransform()->Rotation(), -12.0f, 1e-3f) << "the jump's tilt";
        TutoManager* manager = ManagerOf(customer);
        RunTo(manager, 2);
        Frames(31);  // half the stroke: the middle of the curve's length
        Engine::Vector2 middle = ScreenOf({pattern->TransformPoint({0, 5}), 0});
        // The horizontal tolerance is 5% of the stroke: 8 units at 64 px are 512 px, so 25.6 px,
        // or about three frames of movement. The stroke is level, so the height is held to one
        // pixel.
        EXPECT_NEAR(Finger().x, middle.x, 0.05f * 8 * 64) << orient;
        EXPECT_NEAR(Finger().y, middle.y, 1.0f) << orient;
        // The stroke runs to the right: pointing along it is a quarter turn clockwise.
        EXPECT_NEAR(Screen()->FingerTransform()->Rotation(), orient ? -90.0f : -12.0f, 1.0f)
            << orient;
    }
}

TEST_F(TutoScreen, TheTrailHasNoLengthWheneverTheFingerIsFullyTransparent) {
    Games::Character* customer = Customer(Typical());
    Open(customer);
    int transparent = 0, shown = 0;
    for (int i = 0; i < 60 * 5; ++i) {  // twice round the program
        Frames(1);
        const Engine::Render::Trail* trail = Screen()->trailRenderer.Get();
        if (Opacity() == 0.0f) {
            ++transparent;
            // One point is allowed because a single point draws no line. Anything longer would
            // leave a streak behind, or draw one across the screen when the next round jumps back
            // to the start.
            ASSERT_LE(trail->PointCount(), 1) << "frame " << i;
        } else if (Opacity() == 1.0f && trail->PointCount() > 3) {
            ++shown;
            // Finger positions count y upwards and the pointer router counts it downwards, hence
            // the flip. The finger and its trail must not catch the touch, since the player cuts
            // through them.
            const Engine::Vector2 tapAt{Finger().x, 1920.0f - Finger().y};  // y down
            ASSERT_FALSE(Engine::UI::PointerRouter::IsOverInterface(tapAt)) << "cut through it";
        }
    }
    EXPECT_GT(transparent, 30);
    EXPECT_GT(shown, 30) << "the stroke does leave a trail";
}

TEST_F(TutoScreen, APatternWithoutAProgramShowsNoFinger) {
    Engine::LogCapture log;
    Games::Character* customer = Customer(std::nullopt);
    Open(customer);
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        ASSERT_EQ(Opacity(), 0.0f);
    }
    // A pattern with no program is a normal case and logs no error, unlike an empty program, which
    // does.
    for (const Engine::LogEntry& entry : log.Entries())
        EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.message;
}

TEST_F(TutoScreen, AProgramStartedAgainResumesAtItsStep) {
    Games::Character* customer = Customer(Typical());
    Open(customer);
    TutoManager* manager = ManagerOf(customer);
    // Step 2 is the stroke, so the screen closes in the middle of a movement.
    RunTo(manager, 2);
    Frames(10);
    Tuto::HideTuto();
    Tuto::HideTuto();  // once is enough
    for (int i = 0; i < 60 && Tuto::IsLoaded(); ++i)
        Frames(1);
    ASSERT_FALSE(Tuto::IsLoaded());
    EXPECT_FALSE(manager->play) << "stopped when the screen closed";
    EXPECT_EQ(manager->playStepIndex, 2);
    Tuto::SetCharacter(customer);  // not loaded: nothing happens
    Tuto::HideTuto();
    EXPECT_FALSE(manager->play);

    customer->ResetCharacter();
    Open(customer);
    EXPECT_TRUE(manager->play);
    // The step index lives with the customer's pattern and survives both the closed screen and
    // ResetCharacter. The show step is behind index 2, so the resumed stroke runs with the finger
    // hidden.
    EXPECT_EQ(manager->playStepIndex, 2) << "the screen never rewinds the program";
    EXPECT_EQ(Opacity(), 0.0f) << "a fresh screen starts with the finger hidden";
}

TEST_F(TutoScreen, TheFingerRidesAlongWithTheCustomer) {
    // A jump and a long wait: the finger stays on its target while the customer slides in.
    Games::Character* customer =
        Customer(TutoProgramData{{SetAt({2, 5}), Step(TutoStepTypes::Wait, 10.0f)}});
    customer->GetNode().SetPosition({14, 0, 0});
    Open(customer);
    Engine::Node* pattern = &customer->GetHairPattern()->GetNode();
    // The jump ran once, when the program started, so a screen position stored at that moment
    // would be stale after each move. The finger has to be projected again from the pattern every
    // frame.
    for (float x : {14.0f, 9.0f, 3.0f, 0.0f}) {
        customer->GetNode().SetPosition({x, 0, 0});
        Frames(1);
        Engine::Vector2 target = ScreenOf({pattern->TransformPoint({2, 5}), 0});
        EXPECT_NEAR(Finger().x, target.x, 0.5f) << x;
        EXPECT_NEAR(Finger().y, target.y, 0.5f) << x;
    }
}

TEST_F(TutoScreen, TheScreenForgetsACustomerThatLeft) {
    Games::Character* customer = Customer(Typical());
    Open(customer);
    Frames(5);
    // The customer goes while the screen still shows its program. The frames that follow and the
    // hide must work without it, and the raw pointer is not used again here.
    customer->DestroyCharacter();
    Frames(2);
    Tuto::HideTuto();
    for (int i = 0; i < 60 && Tuto::IsLoaded(); ++i)
        Frames(1);
    EXPECT_FALSE(Tuto::IsLoaded());
}

}  // namespace
