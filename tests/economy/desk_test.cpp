/*
 * Builds the desk without the level flow and drives it frame by frame, checking where the pig, the
 * calendar and the VIP's carpet stand and what they show once their animations are over. The
 * fixture sets up the screen, the clock and the cameras first, because the desk is placed from the
 * camera's framing. Each test then starts an animation, runs enough frames to outlast it and
 * compares positions, scales, texts or alphas. One parameterised suite repeats the placement for
 * several screen shapes, and one test draws real frames and reads a pixel back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "characters/character_camera.h"
#include "economy/calendar.h"
#include "economy/desk.h"
#include "economy/piggy_bank.h"
#include "economy/table_placement.h"
#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/core/reset.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/particles.h"
#include "engine/render/render_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/cameras/vesk_camera.h"
#include "framework/device/device.h"
#include "framework/time/vesk_time.h"
#include "game/names/layers.h"

namespace {

using Economy::Calendar;
using Economy::PiggyBank;
using Engine::Vector3;

// Frame counts in the tests are times at 60 frames a second: Frames(15) is 0.25 s and Frames(40)
// about 0.67 s. Change the step and the waits no longer fit the animation lengths next to them.
constexpr float kStep = 1.0f / 60.0f;
void Frames(int _count, float _dt = kStep) {
    for (int i = 0; i < _count; ++i)
        Engine::Host::RunFrame(_dt);
}

// The desk as the game scene builds it, on a screen of the given shape, with the main camera
// and the customer framing it sits under.
class DeskTest : public ::testing::Test {
  protected:
    void SetUp() override { Open(1080, 1920); }

    // The order matters: the screen size, the clock and the device come first, then the main
    // camera, then the framing, and the desk last, since it takes the framing as its argument.
    void Open(int _width, int _height) {
        Engine::Platform::SetScreenSize(_width, _height);
        Engine::UI::Canvas::SetScreenSize(
            {static_cast<float>(_width), static_cast<float>(_height)});
        Vesk::VeskTime::Create();
        Vesk::Device::Create();
        Engine::Node* camera = Engine::Node::Create("Main Camera");
        camera->SetLocalPosition({0.0f, 0.0f, -10.0f});
        camera->AddComponent<Engine::Render::Camera>()->MakeMain();
        // No blend, so the main camera takes over the virtual camera's view at once and is not
        // still travelling while positions are compared.
        camera->AddComponent<Engine::Render::CameraBrain>()->defaultBlend = 0.0f;
        camera->AddComponent<Vesk::VeskCamera>();
        // Lives until Open returns, so the framing's fields are filled in and the desk is built
        // within the one batch.
        Engine::CreationBatch batch;
        Engine::Node* rig = Engine::Node::Create("Character Camera");
        auto* framing = rig->AddComponent<Games::CharacterCamera>();
        framing->virtualCamera = rig->AddComponent<Engine::Render::VirtualCamera>();
        // The three ranges belong together, end by end: ratio 0.45 goes with size 15.5 and height
        // -4, ratio 0.75 with size 11.5 and height 0. A narrow screen thus gets the larger view.
        framing->ratioRange = {0.45f, 0.75f};
        framing->sizeRange = {15.5f, 11.5f};
        framing->heightRange = {-4.0f, 0.0f};
        desk = Economy::BuildDesk(framing);
    }

    PiggyBank* Pig() const { return desk.piggyBank; }
    Calendar* Sheet() const { return desk.calendar; }
    // An unset text gives "(none)", so the comparison fails with a readable message instead of
    // dereferencing an empty reference.
    std::string Text(const Engine::Ref<Engine::UI::Text>& _text) const {
        return _text.Get() ? _text->GetText() : std::string("(none)");
    }

    Economy::Desk desk;
};

TEST_F(DeskTest, EverythingIsOnTheLayerThePhotoHides) {
    Frames(2);
    const int hidden = Games::Layers::HiddenOnPicture.Get();
    ASSERT_GE(hidden, 0);
    int drawables = 0;
    for (Engine::Node* root : {desk.root, &desk.vipDecor->GetNode()}) {
        std::vector<Engine::Render::Drawable*> all;
        root->GetComponentsInChildren<Engine::Render::Drawable>(all, true);
        for (auto* d : all) {
            ++drawables;
            EXPECT_EQ(d->GetNode().Layer(), hidden) << d->GetNode().Name();
        }
    }
    // Guards the loop above: with few or no drawables found, its checks would pass without testing
    // much.
    EXPECT_GT(drawables, 30);
}

TEST_F(DeskTest, AGainOfNothingWritesPlusZeroAndLeavesTheCount) {
    Frames(1);
    // The arguments are the coins gained, the fill to reach and the duration in seconds.
    Pig()->AddMoneyAnimation(0, 0.0f, 0.5f);
    EXPECT_EQ(Text(Pig()->moneyAddText), "+0");
    // Checked after each of 40 frames, past the 0.5 s animation, so a count that flickers on the
    // way is caught as well as a wrong end value.
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        ASSERT_EQ(Text(Pig()->moneyText), "0") << i;
    }
    Pig()->AddMoneyAnimation(120, 0.5f, 0.5f);
    EXPECT_EQ(Text(Pig()->moneyAddText), "+120");
    Frames(40);
    EXPECT_EQ(Text(Pig()->moneyText), "120");
    EXPECT_EQ(Pig()->valueDisplayed, 120);
}

TEST_F(DeskTest, AFillAboveOneDrivesTheShineOnButStopsTheCoinLevelAtTheTop) {
    Frames(1);
    // The fill of 1.5 is used in two ways: the shine's rate is the maximum times 1.5, while the
    // coin level and the material value stop where a fill of 1 puts them.
    Pig()->AddMoneyAnimation(500, 1.5f, 0.3f);
    Frames(40);
    EXPECT_FLOAT_EQ(Pig()->shiningParticleSystem->rateMultiplier,
                    Pig()->particlesRateOverTimeMax * 1.5f);
    EXPECT_FLOAT_EQ(Pig()->MaterialValue(), static_cast<float>(Pig()->materialPercentageFactor));
    EXPECT_FLOAT_EQ(Pig()->fillLevel->LocalScale().y, 1.0f);
    // No frame runs between the reset and the checks, so it has to take effect at once, not as an
    // animation.
    Pig()->ResetMoney();
    EXPECT_EQ(Text(Pig()->moneyText), "0");
    EXPECT_FLOAT_EQ(Pig()->fillLevel->LocalScale().y, 0.0f);
    EXPECT_FLOAT_EQ(Pig()->shiningParticleSystem->rateMultiplier, 0.0f);
}

TEST_F(DeskTest, GoingToTheTableFromTheTableStillAnimatesBackWithoutANewPig) {
    Frames(1);
    Vector3 home = Pig()->defaultPositionOnTable;
    // Moved by hand, so the state is still OnTheTable. GoToTable must judge by position here and
    // not skip the move because the state already matches.
    Pig()->GetNode().SetPosition({home.x + 3.0f, home.y + 1.0f, home.z});
    Pig()->GoToTable(1.0f);
    Frames(15);  // 0.25 s: the move waits for its delay
    EXPECT_NEAR(Pig()->GetNode().Position().x, home.x + 3.0f, 1e-3f);
    Frames(60);
    EXPECT_NEAR(Pig()->GetNode().Position().x, home.x, 1e-3f);
    EXPECT_NEAR(Pig()->GetNode().Position().y, home.y, 1e-3f);
    EXPECT_EQ(Pig()->State(), PiggyBank::States::OnTheTable);
    EXPECT_FLOAT_EQ(Pig()->cochonouTransform->LocalScale().x, 10.0f);
}

TEST_F(DeskTest, TheWholeCeremonyCentresBurstsShakesAndRollsANewPigInAfterRealTime) {
    Frames(1);
    Engine::Render::Camera* camera = Vesk::VeskCamera::Camera();
    ASSERT_NE(camera, nullptr);
    Pig()->GoToScreenCenter(1.0f);
    EXPECT_EQ(Pig()->State(), PiggyBank::States::ScreenCentered);
    // One second is 60 frames; the two extra absorb rounding at the end of the move.
    Frames(62);
    Vector3 c = camera->GetNode().Position();
    EXPECT_NEAR(Pig()->GetNode().Position().x, c.x, 1e-3f);
    // The target follows the camera, 3.5 units below its centre, and the pig is shown at twice its
    // table scale.
    EXPECT_NEAR(Pig()->GetNode().Position().y, c.y - 3.5f, 1e-3f);
    EXPECT_NEAR(Pig()->GetNode().LocalScale().x, 2.0f, 1e-3f);
    EXPECT_TRUE(Pig()->goldRainParticleSystem->IsPlaying());

    Pig()->Explode();
    Frames(2);
    EXPECT_TRUE(camera->HasViewShake()) << "the burst shakes the view";
    Frames(20);
    EXPECT_FALSE(Pig()->cochonouTransform->ActiveSelf()) << "the body is gone";

    // The game clock stands still: the new pig still comes after a second of real time.
    Engine::Time::SetTimeScale(0.0f);
    Pig()->GoToTable(1.0f);
    EXPECT_FALSE(Pig()->goldRainParticleSystem->IsPlaying());
    // 50 frames are 0.83 s, just short of the one-second delay; the next 15 bring it to 1.08 s,
    // just past it. Together they pin down when the new pig appears.
    Frames(50);
    EXPECT_FALSE(Pig()->cochonouTransform->ActiveSelf());
    Frames(15);
    ASSERT_TRUE(Pig()->cochonouTransform->ActiveSelf());
    EXPECT_FLOAT_EQ(Pig()->cochonouTransform->LocalScale().x, 10.0f);
    // At most a few frames into its roll-in, the new pig must still be well to the right of its
    // place.
    EXPECT_GT(Pig()->GetNode().Position().x, Pig()->defaultPositionOnTable.x + 5.0f);
    // The time scale is still 0, so the roll-in itself has to run on real time too, not only the
    // wait before it.
    Frames(40);
    EXPECT_NEAR(Pig()->GetNode().Position().x, Pig()->defaultPositionOnTable.x, 1e-3f);
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(DeskTest, ARollInDueAfterThePigIsDestroyedIsLeftAlone) {
    Frames(1);
    Pig()->GoToScreenCenter(0.2f);
    Frames(15);
    Pig()->Explode();
    Pig()->GoToTable(0.5f);
    // The roll-in is due 0.5 s after GoToTable, and the root goes before a single frame has run,
    // so the delayed step is still pending when its pig disappears.
    desk.root->Destroy();
    Frames(60);  // the due roll-in finds no pig and does nothing
    EXPECT_EQ(Economy::CurrentDesk().piggyBank, nullptr);
}

TEST_F(DeskTest, APlainGoToTableAfterCentringBringsNoNewPig) {
    Frames(1);
    // Centred but never exploded: the same body has to travel back, and its scale has to return
    // from 2 to 1.
    Pig()->GoToScreenCenter(0.4f);
    Frames(30);
    Pig()->GoToTable(0.4f);
    Frames(60);
    EXPECT_EQ(Pig()->State(), PiggyBank::States::OnTheTable);
    EXPECT_NEAR(Pig()->GetNode().Position().x, Pig()->defaultPositionOnTable.x, 1e-3f);
    EXPECT_FLOAT_EQ(Pig()->GetNode().LocalScale().x, 1.0f);
}

// A screen shape and the world x expected for each object; the name becomes the suffix of the
// test's name.
struct PlacementCase {
    const char* name;
    int width, height;
    float pigX, calendarX;
};

class DeskPlacement : public DeskTest, public ::testing::WithParamInterface<PlacementCase> {
  protected:
    // Replaces the base SetUp, which would already build a desk at 1080 x 1920. The test body
    // calls Open with its own size instead.
    void SetUp() override {}
};

// At and beyond both ends of the ratio range; the counter stays along the view's bottom.
TEST_P(DeskPlacement, PlacesAcrossByRatioAndAlongTheViewBottom) {
    const PlacementCase& c = GetParam();
    Open(c.width, c.height);
    Frames(2);
    EXPECT_NEAR(Pig()->GetNode().Position().x, c.pigX, 1e-3f);
    // The stored home must match as well, because GoToTable brings the pig back there.
    EXPECT_NEAR(Pig()->defaultPositionOnTable.x, c.pigX, 1e-3f);
    EXPECT_NEAR(Sheet()->GetNode().Position().x, c.calendarX, 1e-3f);
    Engine::Render::Camera* camera = Vesk::VeskCamera::Camera();
    Engine::Rect view =
        camera->ViewRect({static_cast<float>(c.width), static_cast<float>(c.height)});
    EXPECT_NEAR(desk.root->Position().y, view.y, 1e-3f)
        << "the counter stands on the view's bottom";
    // Both objects are wholly inside the strip the world is drawn in.
    Engine::Rect strip = Engine::Render::Frame::WorldViewport(
        {static_cast<float>(c.width), static_cast<float>(c.height)});
    // Half the strip's width in world units: the view's width times the strip's share of the
    // screen's pixels, halved. A view 10 units wide with a strip over 80% of the screen gives 4.
    float half = view.width * (strip.width / static_cast<float>(c.width)) * 0.5f;
    float centre = view.x + view.width * 0.5f;
    // Half widths in world units, in the order of the loop below: the pig, then the calendar.
    const float halfWidths[] = {1.8f, 2.3f};
    int i = 0;
    for (Engine::Node* n : {&Pig()->GetNode(), &Sheet()->GetNode()}) {
        EXPECT_GT(n->Position().x - halfWidths[i], centre - half) << n->Name();
        EXPECT_LT(n->Position().x + halfWidths[i], centre + half) << n->Name();
        ++i;
    }
    // The VIP's carpet, rolled out, is inside the strip and on the counter, at every shape.
    desk.vipDecor->ShowVip(0.0f);
    // With a roll-in of zero seconds, two frames are enough for the bounds to be those of the
    // resting carpet.
    Frames(2);
    Engine::Rect carpet = desk.vipDecor->carpetSpriteRenderer->Bounds();
    EXPECT_GT(carpet.x, centre - half);
    EXPECT_LT(carpet.x + carpet.width, centre + half);
    EXPECT_GT(carpet.y, view.y);
    EXPECT_LT(carpet.y + carpet.height, view.y + 2.6f) << "not up over the customer";
}

// Positions run linearly between the ends of the ratio range. For Phone, 1080 / 1920 = 0.5625 lies
// 0.375 of the way from 0.45 to 0.75, so the pig stands at 4.9 - 0.375 * 0.35 = 4.76875 and the
// calendar at -4.5 + 0.375 * 0.45 = -4.33125. Square has ratio 1 and is held at the 0.75 end.
INSTANTIATE_TEST_SUITE_P(Ratios, DeskPlacement,
                         ::testing::Values(PlacementCase{"Tall", 1080, 2400, 4.9f, -4.5f},
                                           PlacementCase{"Narrowest", 900, 2000, 4.9f, -4.5f},
                                           PlacementCase{"Phone", 1080, 1920, 4.76875f, -4.33125f},
                                           PlacementCase{"Widest", 1500, 2000, 4.55f, -4.05f},
                                           PlacementCase{"Tablet", 1536, 2048, 4.55f, -4.05f},
                                           PlacementCase{"Square", 2000, 2000, 4.55f, -4.05f}),
                         [](const auto& _info) { return std::string(_info.param.name); });

TEST_F(DeskTest, ARatioChangeMovesNeitherACentredPigNorAHiddenSheet) {
    Frames(2);
    Pig()->GoToScreenCenter(0.2f);
    Sheet()->GoToHide(0.2f);
    Frames(30);
    Vector3 pigAt = Pig()->GetNode().Position();
    // The stored home, not the current position, since the sheet is hidden by now.
    float sheetHome = Sheet()->defaultPositionOnTable.x;
    // The ratio goes from 0.5625 to 0.75, which would put a sheet on the table at -4.05 instead of
    // -4.33125. That gap is far wider than the tolerances below.
    Engine::Platform::SetScreenSize(1536, 2048);
    Frames(2);
    EXPECT_NEAR(Pig()->GetNode().Position().x, pigAt.x, 1e-3f);
    EXPECT_NEAR(Sheet()->defaultPositionOnTable.x, sheetHome, 1e-4f);
    Sheet()->GoToTable(0.3f);
    Frames(40);
    EXPECT_NEAR(Sheet()->GetNode().Position().x, sheetHome, 1e-3f) << "back to its old place";
}

// -1 for an unset sprite matches neither a hidden mark (0) nor a shown one (1), so both kinds of
// check fail on it.
float Alpha(const Engine::Ref<Engine::Render::SpriteRenderer>& _s) {
    return _s.Get() ? _s->color.a : -1.0f;
}

TEST_F(DeskTest, CalendarClampsItsIndexAndAMarkPopsOverTheOthers) {
    Frames(2);
    ASSERT_EQ(Sheet()->Count(), 6);
    // Out-of-range indices go to the nearest box: -3 marks the first and 99 the last.
    Sheet()->SetToggle(-3, Calendar::ToggleStates::Vip);
    Sheet()->SetToggle(99, Calendar::ToggleStates::Failed);
    Frames(40);
    EXPECT_NEAR(Alpha(Sheet()->calendarToggles.front()->vipSpriteRenderer), 1.0f, 1e-3f);
    EXPECT_NEAR(Alpha(Sheet()->calendarToggles.back()->failedSpriteRenderer), 1.0f, 1e-3f);

    Economy::CalendarToggle* box = Sheet()->calendarToggles[2].Get();
    Sheet()->SetToggle(2, Calendar::ToggleStates::Selected);
    // One frame leaves the selected mark in the middle of its fade when the next mark is set over
    // it.
    Frames(1);
    Sheet()->SetToggle(2, Calendar::ToggleStates::Validated);
    Frames(35);
    EXPECT_NEAR(Alpha(box->validatedSpriteRenderer), 1.0f, 1e-3f);
    EXPECT_NEAR(Alpha(box->selectedSpriteRenderer), 0.0f, 1e-3f)
        << "the selected fade-in was stopped, not left to finish";
    EXPECT_NEAR(box->validatedSpriteRenderer->GetNode().LocalScale().x, 1.0f, 1e-3f);

    // Clears every mark at once: no frame runs before the alphas are compared.
    Sheet()->ResetSheet();
    for (auto& t : Sheet()->calendarToggles)
        for (auto* s : {&t->selectedSpriteRenderer, &t->vipSpriteRenderer,
                        &t->validatedSpriteRenderer, &t->failedSpriteRenderer})
            EXPECT_FLOAT_EQ(Alpha(*s), 0.0f);
}

TEST_F(DeskTest, TheCarpetRollsInAndOut) {
    Frames(2);
    auto carpet = desk.vipDecor->carpetSpriteRenderer;
    EXPECT_FLOAT_EQ(carpet->color.a, 0.0f);
    desk.vipDecor->ShowVip(0.5f);
    Frames(2);
    // The carpet enters from the right and, as the end of the test shows, leaves to the left at
    // -15, so it does not go back the way it came.
    EXPECT_GT(carpet->GetNode().LocalPosition().x, 5.0f);
    Frames(40);
    EXPECT_NEAR(carpet->color.a, 1.0f, 1e-3f);
    EXPECT_NEAR(carpet->GetNode().LocalPosition().x, 0.0f, 1e-3f);
    desk.vipDecor->HideVip(0.5f);
    Frames(40);
    EXPECT_NEAR(carpet->color.a, 0.0f, 1e-3f);
    EXPECT_NEAR(carpet->GetNode().LocalPosition().x, -15.0f, 1e-3f);
}

// The fill shows in pixels: the belly window is dark glass when empty, gold when full.
TEST(PigFill, TheCoinLevelFillsTheBellyWindowInPixels) {
    RenderTests::HeadlessDevice device(90, 160, Engine::Render::Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    Engine::Platform::SetScreenSize(90, 160);
    Vesk::VeskTime::Create();
    Vesk::Device::Create();
    Engine::Node* camera = Engine::Node::Create("Main Camera");
    auto* main = camera->AddComponent<Engine::Render::Camera>();
    // The size is half the view's height, so 4 units cover the 160 pixels.
    main->orthographicSize = 2.0f;  // 40 px a unit
    main->MakeMain();
    // Built without a customer framing; the test aims the camera itself.
    Economy::Desk desk = Economy::BuildDesk(nullptr);
    Frames(2);
    PiggyBank* pig = desk.piggyBank;
    // The window's lower half, in the middle of the frame.
    Engine::Node* level = pig->fillLevel.Get();
    Vector3 at = level->Position();
    // The sampled pixel (45, 80) is the middle of the frame, so this offset puts it 0.2 units, or
    // 8 pixels, above the fill node's origin. The coins must cover that point when the level is
    // full.
    camera->SetPosition({at.x, at.y + 0.2f, -10.0f});
    auto sample = [&] {
        Engine::Render::Frame::DrawNow();
        Engine::Image frame = RenderTests::ReadFrame();
        return RenderTests::PixelFromBottom(frame, 45, 80);
    };
    Engine::Color32 empty = sample();
    pig->AddMoneyAnimation(300, 1.0f, 0.1f);
    Frames(20);
    Engine::Color32 full = sample();
    // Bounds instead of exact colours. Low blue beside high red and green tells gold from a white
    // highlight.
    EXPECT_LT(empty.r, 120) << "dark glass";
    EXPECT_GT(full.r, 200) << "gold";
    EXPECT_GT(full.g, 140);
    EXPECT_LT(full.b, 120);
}

// Equal ends give a range of zero width, where interpolating would divide by zero. The first
// position, 2, is the answer even though the ratio 0.9 lies past the range.
TEST(TablePosition, AnEmptyRatioRangeStandsAtItsFirstEnd) {
    EXPECT_FLOAT_EQ(Economy::TablePosition({0.5f, 0.5f}, {2.0f, 6.0f}, 0.9f), 2.0f);
}

}  // namespace
