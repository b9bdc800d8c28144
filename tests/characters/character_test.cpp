/*
 * Builds customers, mostly with Generate from the data that Customer returns, and checks what
 * their renderers, materials, strands and states show from creation through moods, blinks and a
 * second try to destruction. The tests move the clock themselves with Frames and send the Ready,
 * Start and Finish signals by hand, so a result depends on how many frames ran and in what order.
 * Strands come from one shared HairMeshPool, filled before each fixture test, and go back to it
 * when a customer is destroyed. Where a random draw matters, it is pinned by a seed, by a range
 * with equal ends or by a rate of 0 or 1.
 */
#include "characters/character.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "character_fixture.h"
#include "characters/hair_material.h"
#include "economy/player_progress.h"
#include "engine/assets/temp_folder.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/time/time.h"
#include "framework/signals/signal_hub.h"
#include "game/common.h"
#include "game/game.h"
#include "game/preview_level.h"

namespace {

using namespace CharacterTests;
using Games::Character;
using Games::HairMesh;
using Games::Levels::Common;
using CutTypes = Games::HairMesh::CutTypes;

constexpr float kPpu = 10.0f;
// The step Frames takes when no length is given. The mood test adds it to the clock to tell
// whether one more frame would reach the end of the buffer.
constexpr float kFrame = 1.0f / 60.0f;

class CharacterTest : public ::testing::Test {
  protected:
    // The clock is created before the pool, and each test starts with 700 strands. Tests rely on
    // that number: the destroy test expects 700 back, and the second-try test expects a regrown
    // head to need no new ones.
    void SetUp() override {
        Vesk::VeskTime::Create();
        MakePool(700);
    }
};

// Its face is traced on a frame of its own first: it is made on the next.
TEST_F(CharacterTest, AppearsOnceReadyAfterInstantiateFromWhereItWasAsked) {
    auto tmpl = Games::MakeCharacterTemplate("fixture", Customer({}));
    std::vector<Character*> made;
    // The request returns before a customer exists. Each call of the callback adds to the list, so
    // its length tells both when the customer came and how often.
    Character::InstantiateFrom(tmpl, {14.0f, 0.0f, 0.0f},
                               [&](Character* _c) { made.push_back(_c); });
    EXPECT_TRUE(made.empty());
    Frames(1);
    EXPECT_TRUE(made.empty());
    Frames(1);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->GetNode().Position().x, 14.0f);
    EXPECT_EQ(made[0]->State(), Character::States::Loading);
    // Two more frames would show a request that was served twice.
    Frames(2);
    EXPECT_EQ(made.size(), 1u);
}

TEST_F(CharacterTest, ShowsItsPicksAndTheNormalMood) {
    Character* c = Generate(Customer({}));
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c->faceSpriteRenderer->sprite, nullptr);
    // One drawn hand picture serves both hand renderers, so they must not get separate draws.
    EXPECT_EQ(c->handSpriteRenderer->sprite, c->handFrontSpriteRenderer->sprite);
    EXPECT_EQ(c->eyeLeftClosedSpriteRenderer->sprite, c->GetEye()->Closed());
    EXPECT_EQ(MoodOf(c->eyeLeftSpriteRenderer->sprite), 0);
    EXPECT_EQ(MoodOf(c->eyebrowRightSpriteRenderer->sprite), 0);
    EXPECT_EQ(MoodOf(c->mouthSpriteRenderer->sprite), 0);
    EXPECT_EQ(c->MouthPosition(), c->mouthSpriteRenderer->GetNode().Position());
    // The two colours are the ends of the chosen gradient.
    EXPECT_EQ(c->ColorToCut(), c->HairColor().Evaluate(0.0f));
    EXPECT_EQ(c->ColorToKeep(), c->HairColor().Evaluate(1.0f));
    EXPECT_EQ(c->MaterialToCut()->GetColor(Games::HairMaterials::kColor), c->ColorToCut());
    EXPECT_EQ(c->MaterialToCut()->GetColor(Games::HairMaterials::kLightColor), c->ColorToCut());
    EXPECT_EQ(c->MaterialToKeep()->GetColor(Games::HairMaterials::kColor), c->ColorToKeep());
    // Read before the test runs a frame: once frames run, a customer that is not ready holds this
    // value at 0, as the pulse test shows.
    EXPECT_FLOAT_EQ(Games::HairMaterials::GridIntensity(*c->MaterialToCut()), 0.165f);
    // Two separate materials are needed because the pulse changes the one to cut; a shared one
    // would make the strands to keep pulse as well.
    EXPECT_NE(c->MaterialToCut(), c->MaterialToKeep());
}

TEST_F(CharacterTest, AnEmptyChoiceListIsReportedAndLeavesThatPartEmpty) {
    Games::CharacterData data = Customer({});
    data.mouths.clear();
    data.eyes.clear();
    // The capture must exist before Generate, since the error is logged while the parts are drawn.
    Engine::LogCapture log;
    Character* c = Generate(data);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(
        log.Contains("Can't get a random item from an empty list !", Engine::LogLevel::Error));
    EXPECT_EQ(c->mouthSpriteRenderer->sprite, nullptr);
    EXPECT_EQ(c->eyeLeftSpriteRenderer->sprite, nullptr);
    // The closed lid belongs to the eye set, so an empty eye list empties this renderer too.
    EXPECT_EQ(c->eyeLeftClosedSpriteRenderer->sprite, nullptr);
    Frames(3);  // moods, pulse and blinks run without the sets
    // No check follows: the test passes if a blink asked for directly also gets through without an
    // eye set.
    c->BlinkLeft(0.1f);
}

// No Game component is created here, so there is no count of served customers to choose by. The
// pattern must still come out, with a warning in place of a failure.
TEST_F(CharacterTest, WithoutPlayerRecordsTheHairUsesSeedZeroAndSaysSo) {
    Engine::LogCapture log;
    Character* c = Generate(Customer({Pattern(Filled(40, 40, kKeep), kPpu)}));
    EXPECT_TRUE(log.Contains("No player records", Engine::LogLevel::Warning));
    EXPECT_NE(c->GetHairPattern(), nullptr);
}

TEST(CharacterMood, LevelsRoundHalfToEven) {
    const struct {
        float score;
        int level;
    } cases[] = {{0.0f, 0}, {0.5f, 2},   {5.0f / 6.0f, 2}, {1.0f / 6.0f, 0}, {-0.5f, -2},
                 {1.0f, 3}, {-1.0f, -3}, {0.3f, 1},        {-1.0f / 6.0f, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Character::MoodLevel(c.score), c.level) << c.score;
}

TEST_F(CharacterTest, AMoodChangeInsideTheBufferWaitsForTheFirstFrameAfterIt) {
    UseTuning([](Games::Setting& _s) {
        _s._hairMeshErrorBuffer = 0;
        _s._changeBufferDuration = 0.1f;
    });
    Character* c = Generate(Customer({}));
    // Both tests that cut strands make the customer the level's current one before the first cut.
    Games::Levels::PreviewLevel::Install()->SetCurrentCharacter(c);
    std::vector<HairMesh*> strands;
    // The customer was given no hair pattern, so these three strands are its whole head and each
    // right cut is worth a third.
    for (int i = 0; i < 3; ++i) {
        HairMesh* mesh = Games::HairMeshPool::Spawn();
        mesh->Set(CutTypes::Yes, Games::HairPattern::HairTypes::Hair, {0, 8, 0}, {1, 1, 1}, c);
        strands.push_back(mesh);
    }
    strands[0]->Cut();  // 1/3: level 1
    Frames(1);
    ASSERT_EQ(c->CurrentState(), 1);
    EXPECT_EQ(MoodOf(c->mouthSpriteRenderer->sprite), 1);
    EXPECT_EQ(MoodOf(c->eyeRightSpriteRenderer->sprite), 1);
    // Taken after the frame that showed the change, so the buffer is measured from the clock value
    // that frame had.
    const float changedAt = Vesk::VeskTime::Current();

    strands[1]->Cut();  // 2/3: level 2, asked for inside the buffer
    int frames = 0;
    // Stops one frame short of the buffer's end. At 0.1 s and 1/60 s a frame the end is six frames
    // away, so about five frames run here with the level held at 1, and the frame after the loop
    // is the first that may show level 2.
    while (Vesk::VeskTime::Current() + kFrame <
           changedAt + Games::Setting::ChangeBufferDuration()) {
        Frames(1);
        ++frames;
        ASSERT_EQ(c->CurrentState(), 1) << "changed early, at frame " << frames;
    }
    Frames(1);
    EXPECT_GE(Vesk::VeskTime::Current(), changedAt + 0.1f);
    EXPECT_EQ(c->CurrentState(), 2);
    EXPECT_EQ(MoodOf(c->eyebrowLeftSpriteRenderer->sprite), 2);
    // Without this, a loop that ended at once would pass without having shown any waiting.
    EXPECT_GE(frames, 4);
}

TEST_F(CharacterTest, FollowsTheThreeStepsWhileEnabled) {
    Character* c = Generate(Customer({}));
    auto* ready = Vesk::Signals::Get<Common::SignalStepReady>();
    auto* start = Vesk::Signals::Get<Common::SignalStepStart>();
    auto* finish = Vesk::Signals::Get<Common::SignalStepFinish>();
    EXPECT_TRUE(c->OnStateLoading());
    ready->Dispatch();
    EXPECT_TRUE(c->OnStateReady());
    EXPECT_TRUE(c->HairBlink());
    start->Dispatch();
    EXPECT_TRUE(c->OnStateCutStarted());
    finish->Dispatch();
    EXPECT_TRUE(c->OnStateCutFinished());
    // Disabling must drop the listeners: the count falls to 0, and a Ready sent afterwards, which
    // would otherwise change the state, leaves CutFinished in place.
    c->SetEnabled(false);
    EXPECT_EQ(ready->ListenerCount(), 0);
    ready->Dispatch();
    EXPECT_TRUE(c->OnStateCutFinished());
}

TEST_F(CharacterTest, StrandsToCutPulseFromTheCurveOnlyOnceReady) {
    Character* c = Generate(Customer({}));
    auto intensity = [&] { return Games::HairMaterials::GridIntensity(*c->MaterialToCut()); };
    // These forty frames prove the pulse is off and also move the clock on, which the phase worked
    // out below has to count.
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        ASSERT_EQ(intensity(), 0.0f) << "no pulse before the customer is ready";
    }
    Vesk::Signals::Get<Common::SignalStepReady>()->Dispatch();
    Frames(1);
    EXPECT_EQ(c->ValueBlinkMax(), 0.5f) << "smoothing time 0 reaches the target at once";
    float seen = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // The phase follows the running clock, not the time since Ready: 40 frames before it and
        // one after make 41. At i = 0 the curve is read at 42/60 = 0.7, and at i = 18 at 60/60,
        // which wraps to 0. The factor 0.5 is the ValueBlinkMax checked above.
        float expected = 0.5f * Games::Setting::HairBlinkAnimationCurve().Evaluate(
                                    std::fmod(41.0f / 60.0f + (i + 1) / 60.0f, 1.0f));
        EXPECT_NEAR(intensity(), expected, 0.02f) << i;
        seen = std::max(seen, intensity());
    }
    // Sixty frames cover one full turn of the curve, so its top must have been met; a pulse that
    // stays near 0 cannot pass.
    EXPECT_GT(seen, 0.45f);
    c->ResetCharacter();
    Frames(1);
    EXPECT_EQ(intensity(), 0.0f) << "a reset customer stops pulsing until it is ready again";
}

TEST_F(CharacterTest, IdleBlinksCloseBothEyesAndReopenInRealTime) {
    Games::CharacterData data = Customer({});
    // Ranges with equal ends leave the random draw one outcome, so the blink times can be worked
    // out beforehand.
    data.blinkEvery = {1.0f, 1.0f};
    data.blinkDuration = {0.2f, 0.2f};
    Character* c = Generate(data);
    EXPECT_FLOAT_EQ(c->NextBlinkAt(), Vesk::VeskTime::Current() + 1.0f);
    // Half speed: the blink comes after 1 s of game time, the eye reopens after 0.2 s of
    // real time.
    Engine::Time::SetTimeScale(0.5f);
    // Looks at the open and closed nodes of both eyes, so it turns false as soon as one of them
    // changes. That is why the checks after the loop name a node of each eye.
    auto open = [&] {
        return c->eyeLeftNode->ActiveSelf() && c->eyeLeftRetinaNode->ActiveSelf() &&
               !c->eyeLeftClosedNode->ActiveSelf() && c->eyeRightNode->ActiveSelf() &&
               !c->eyeRightClosedNode->ActiveSelf();
    };
    ASSERT_TRUE(open());
    int frames = 0;
    // The cap keeps a blink that does not come from hanging the test; the assertion after the loop
    // then fails.
    while (open() && frames < 400) {
        Frames(1, 0.05f);
        ++frames;
    }
    ASSERT_FALSE(open());
    // Each frame is 0.05 s of real time and 0.025 s of game time, so 1 s of game time takes 40
    // frames, or 2.0 s of real time. The margin of 0.06 allows one frame either way.
    EXPECT_NEAR(frames * 0.05f, 2.0f, 0.06f);
    EXPECT_FALSE(c->eyeLeftNode->ActiveSelf());
    EXPECT_TRUE(c->eyeRightClosedNode->ActiveSelf());
    Frames(3, 0.05f);  // 0.15 s of real time
    EXPECT_FALSE(open());
    Frames(2, 0.05f);  // 0.25 s: open again, though only 0.125 s of game time went by
    EXPECT_TRUE(open());
}

TEST_F(CharacterTest, ACustomerThatCannotBlinkKeepsItsEyesOpen) {
    Games::CharacterData data = Customer({});
    // The thirty frames below last 0.5 s, enough for about five blinks at this spacing if they
    // were allowed.
    data.blinkEvery = {0.1f, 0.1f};
    data.canBlink = false;
    Character* c = Generate(data);
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        ASSERT_TRUE(c->eyeLeftNode->ActiveSelf());
    }
    EXPECT_GT(c->NextBlinkAt(), Vesk::VeskTime::Current()) << "the schedule still moves on";
}

TEST_F(CharacterTest, CutsLandWhereTheStrandsAreDrawnAfterTheSlide) {
    Games::CharacterData data = Customer({Pattern(Filled(120, 120, kKeep), kPpu)});
    data.hatRate = 0.0f;
    // Created 25 × ratio to the right, as the level does, then slid to x = 0.
    Character* c = Generate(data, {25.0f * 0.5625f, 0.0f, 0.0f});
    // Makes sure the loop in check has strands to look at; on an empty head it would pass without
    // testing anything.
    ASSERT_GT(c->HairMeshes().size(), 300u);
    // The two lists run in parallel: entry i of the cache must describe strand i. ToWorldSpace has
    // to answer for where the customer stands now; a position fixed at creation would pass the
    // first check and fail after the slide. The last line keeps strands off the face.
    auto check = [&](const char* _when) {
        const auto& strands = c->HairMeshes();
        const auto& cache = c->HairMeshCache();
        ASSERT_EQ(strands.size(), cache.size()) << _when;
        for (size_t i = 0; i < strands.size(); ++i) {
            Engine::Vector2 drawn = strands[i]->CTransform()->Position().XY();
            Engine::Vector2 cached = c->ToWorldSpace(cache[i].position);
            EXPECT_NEAR(drawn.x, cached.x, 1e-4f) << _when << " " << i;
            EXPECT_NEAR(drawn.y, cached.y, 1e-4f) << _when << " " << i;
            EXPECT_FALSE(c->FacePolygonCollider()->OverlapPoint(drawn)) << _when << " " << i;
        }
    };
    check("created off-screen");
    c->GetNode().SetPosition({0.0f, 0.0f, 0.0f});
    check("after the slide");
    // The second try regenerates at x = 0.
    size_t before = c->HairMeshes().size();
    c->ResetCharacter();
    check("after a reset");
    // A head grown at x = 0 may get a few more or fewer strands than the one grown at x = 14.0625,
    // hence a margin of 20 and not equality.
    EXPECT_NEAR(static_cast<float>(c->HairMeshes().size()), static_cast<float>(before), 20.0f);
}

TEST_F(CharacterTest, ASecondTryStartsAFreshHeadFromTheSamePattern) {
    // Columns 0 to 59 are to keep and 60 to 119 to cut, so the head has strands of both kinds:
    // some to cut wrongly and some to count.
    Games::CharacterData data = Customer({Pattern(
        Painted(120, 120, [](int x, int) { return x < 60 ? kKeep : kCut; }), kPpu, "half")});
    data.tears = {{}, {}};
    Character* c = Generate(data);
    Games::Levels::PreviewLevel::Install()->SetCurrentCharacter(c);
    Vesk::Signals::Get<Common::SignalStepReady>()->Dispatch();
    // Read after the first head has grown, so a later rise could come only from the second one.
    const int created = Games::HairMeshPool::CreatedCount();
    const int toCut = c->HairMeshToCut();
    ASSERT_GT(toCut, 100);
    // The strands are gathered first and cut afterwards, so no cut happens while the customer's
    // list is being walked. Up to 60 strands to keep are cut, which must be enough to lose.
    std::vector<HairMesh*> wrong;
    for (const auto& ref : c->HairMeshes()) {
        if (ref->CutType() == CutTypes::No && wrong.size() < 60)
            wrong.push_back(ref.Get());
    }
    for (HairMesh* mesh : wrong)
        mesh->Cut();
    ASSERT_TRUE(c->Lose());
    c->Cry();
    EXPECT_TRUE(c->tears[0]->IsPlaying());
    Vesk::Signals::Get<Common::SignalStepFinish>()->Dispatch();

    c->ResetCharacter();
    // From here on the checks ask that nothing of the first try is left: score, loss, cut count,
    // pulse and tears.
    EXPECT_EQ(c->Score(), 0.0f);
    EXPECT_FALSE(c->Lose());
    EXPECT_TRUE(c->Perfect());
    EXPECT_FALSE(c->HairCutDone());
    EXPECT_FALSE(c->HairBlink());
    EXPECT_EQ(c->HairMeshToCutCutted(), 0);
    // The head is grown anew, not restored, so the number to cut may differ by up to 15.
    EXPECT_NEAR(c->HairMeshToCut(), toCut, 15);
    EXPECT_FALSE(c->tears[0]->IsPlaying());
    // After a reset the state is CutStarted, not Loading, until Ready comes again.
    EXPECT_TRUE(c->OnStateCutStarted());
    // Strands of the first head left behind in only one of the lists would make the sizes differ.
    EXPECT_EQ(c->GetHairPattern()->HairMeshes().size(), c->HairMeshes().size());
    for (const auto& ref : c->HairMeshes())
        EXPECT_TRUE(ref->GetNode().ActiveSelf());
    EXPECT_EQ(Games::HairMeshPool::CreatedCount(), created) << "the pool had room";
    Vesk::Signals::Get<Common::SignalStepReady>()->Dispatch();
    EXPECT_TRUE(c->OnStateReady());
}

TEST_F(CharacterTest, TheBeardGrowsOnlyOnASecondTry) {
    Games::CharacterData data = Customer({Pattern(Filled(40, 40, kKeep), kPpu)});
    data.hasBeardRoot = true;
    data.beardPattern = Pattern(Filled(40, 40, kCut), kPpu, "beard");
    Character* c = Generate(data);
    ASSERT_NE(c->BeardPattern(), nullptr);
    // The beard's pattern is made together with the customer, but its root is off and it holds no
    // strands, so the first try has no beard.
    EXPECT_FALSE(c->beardRoot->ActiveSelf());
    EXPECT_TRUE(c->BeardPattern()->HairMeshes().empty());
    c->ResetCharacter();
    EXPECT_FALSE(c->BeardPattern()->HairMeshes().empty());
    EXPECT_FALSE(c->BeardPattern()->spriteRenderer->Enabled()) << "the pattern image stays hidden";
    // The list was checked not to be empty, or this loop would prove nothing. The beard image is
    // filled with kCut, hence the sorting order for strands to cut.
    for (const auto& ref : c->BeardPattern()->HairMeshes()) {
        EXPECT_EQ(ref->SpriteRenderer()->sortingOrder, HairMesh::kBeardOrderToCut);
        EXPECT_TRUE(ref->GetNode().ActiveInHierarchy()) << "the beard shows";
    }
}

TEST_F(CharacterTest, DestroyingGivesEveryStrandBack) {
    Games::CharacterData data = Customer({Pattern(Filled(120, 120, kKeep), kPpu)});
    Character* c = Generate(data);
    ASSERT_GT(c->HairMeshes().size(), 100u);
    auto* ready = Vesk::Signals::Get<Common::SignalStepReady>();
    c->DestroyCharacter();
    // The strands are back as soon as DestroyCharacter returns, while the listeners are checked
    // only after a frame has run.
    EXPECT_EQ(Games::HairMeshPool::NumberOfInstance(), 700);
    Frames(1);
    EXPECT_EQ(ready->ListenerCount(), 0);
    // A strand still hanging from the customer's node would be destroyed along with it and leave a
    // dead reference in the pool.
    for (const auto& ref : Games::HairMeshPool::FreeHairMeshes())
        EXPECT_TRUE(ref.Alive());
}

TEST_F(CharacterTest, AHatSitsAtAnAnchorOnlyWhenTheDrawAllowsIt) {
    // The template carries the function that builds the hat's node, so the test can supply a bare
    // Hat without art.
    auto hatTemplate = std::make_shared<Games::HatTemplate>(
        "hat", Games::HatData{}, [](const Games::HatData& _data, Engine::Node* _parent) {
            Engine::Node* node = Engine::Node::Create("Hat", _parent);
            auto* hat = node->AddComponent<Games::Hat>();
            hat->flyDistance = _data.flyDistance;
            return node;
        });
    Games::HairPatternData pattern = Pattern(Filled(40, 40, kKeep), kPpu);
    pattern.position = {0.5f, 3.0f, 0.0f};
    pattern.hatAnchors = {{{1.0f, 2.0f}, 30.0f}};
    struct Case {
        float rate;
        bool hats, anchors, expectHat;
    };
    // A hat needs three things at once: a rate that lets the draw succeed, a hat to choose and an
    // anchor to sit on. The first case has them all and each other case lacks one; rates of 1 and
    // 0 take chance out of the draw.
    const Case cases[] = {{1.0f, true, true, true},
                          {0.0f, true, true, false},
                          {1.0f, false, true, false},
                          {1.0f, true, false, false}};
    for (const Case& k : cases) {
        Games::CharacterData data = Customer({pattern});
        if (!k.anchors)
            data.hairPatterns[0].hatAnchors.clear();
        data.hatRate = k.rate;
        if (k.hats)
            data.hats = {hatTemplate};
        Character* c = Generate(data, {3.0f, 0.0f, 0.0f});
        auto* hat = c->GetHairPattern()->GetNode().GetComponentInChildren<Games::Hat>();
        EXPECT_EQ(hat != nullptr, k.expectHat) << k.rate << k.hats << k.anchors;
        EXPECT_EQ(c->GetHat() != nullptr, k.expectHat);
        if (hat) {
            Engine::Vector3 anchor = c->GetHairPattern()->HatTransforms()[0]->Position();
            EXPECT_NEAR(hat->GetNode().Position().x, anchor.x, 1e-4f);
            EXPECT_NEAR(hat->GetNode().Position().y, anchor.y, 1e-4f);
            EXPECT_NEAR(hat->GetNode().Rotation(), 30.0f, 1e-4f);
            EXPECT_NEAR(anchor.x, 3.0f + 0.5f + 1.0f, 1e-4f);
        }
        // Gives the strands back before the next case grows its own head.
        c->DestroyCharacter();
    }
}

// Two customers created for the same number of customers served share pattern and colours.
TEST_F(CharacterTest, TheCustomersServedChooseThePatternAndTheColours) {
    TestSupport::TempFolder folder;
    Engine::Node::Create("Game")->AddComponent<Games::Game>();
    Saves::PlayerProgress* progress = Games::Game::PlayerProgress();
    ASSERT_NE(progress, nullptr);
    Games::CharacterData data = Customer({Pattern(Filled(40, 40, kKeep), kPpu, "a"),
                                          Pattern(Filled(40, 40, kKeep), kPpu, "b"),
                                          Pattern(Filled(40, 40, kKeep), kPpu, "c")});
    // The check at the end wants three different colours from three customers, so the list must
    // hold at least three gradients.
    data.hairColors.push_back(Engine::ColorGradient::Between(Engine::Color::FromHex(0xD04030),
                                                             Engine::Color::FromHex(0x601810)));
    std::set<std::string> blockPatterns;
    std::set<uint32_t> blockColors;
    for (int served = 0; served < 6; ++served) {
        progress->ResetNumberCutDone(served);
        Character* first = Generate(data);
        Character* second = Generate(data);
        EXPECT_EQ(first->GetHairPattern()->GetNode().Name(),
                  second->GetHairPattern()->GetNode().Name())
            << served;
        EXPECT_EQ(first->ColorToCut(), second->ColorToCut()) << served;
        EXPECT_EQ(first->ColorToKeep(), second->ColorToKeep()) << served;
        // Served counts 0, 1 and 2 form one round in which each of the three patterns must come
        // once; counts 3 to 5 only check that two customers agree.
        if (served < 3) {
            blockPatterns.insert(first->GetHairPattern()->GetNode().Name());
            // Only the red channel is kept as the colour's mark, so the gradients must start with
            // different reds; the added one starts at 0xD0, which is 208.
            blockColors.insert(Engine::ToColor32(first->ColorToCut()).r);
        }
        first->DestroyCharacter();
        second->DestroyCharacter();
    }
    EXPECT_EQ(blockPatterns.size(), 3u) << "three customers in a row see every pattern once";
    EXPECT_EQ(blockColors.size(), 3u);
}

}  // namespace

namespace {

// With --seed the same customer comes out: one global draw per part, in a fixed order.
TEST_F(CharacterTest, PartsAreDrawnFromTheGlobalGeneratorInOrder) {
    Games::CharacterData data = Customer({});
    // The width of a picture tells which list and place it came from: three(40) makes widths 40,
    // 41 and 42, so a face 42 wide is entry 2 of the faces.
    auto three = [](int _base) {
        std::vector<SpritePtr> out;
        for (int i = 0; i < 3; ++i)
            out.push_back(ReadableSprite(Filled(_base + i, 1, {255, 255, 255, 255}), 10.0f));
        return out;
    };
    data.clothes = three(10);
    data.torsos = three(20);
    data.cranes = three(30);
    data.faces = three(40);
    data.noses = three(50);
    data.arms = three(60);
    data.hands = three(70);
    data.eyes = {MoodSet<Games::Eye>(), MoodSet<Games::Eye>(), MoodSet<Games::Eye>()};
    data.eyebrows = {MoodSet<Games::Default>(), MoodSet<Games::Default>(),
                     MoodSet<Games::Default>()};
    data.mouths = {MoodSet<Games::Default>(), MoodSet<Games::Default>(), MoodSet<Games::Default>()};
    for (uint32_t seed : {1u, 7u, 1234u}) {
        // The test makes the ten draws itself, then sets the seed again so that Generate starts
        // from the same state. Range(0, 3) gives 0, 1 or 2. An extra draw before or between the
        // parts would shift the later ones; draws after the tenth do not matter here.
        Engine::Random::SetSeed(seed);
        int expected[10];
        for (int& e : expected)
            e = Engine::Random::Range(0, 3);
        Engine::Random::SetSeed(seed);
        Character* c = Generate(data);
        auto index = [](const Engine::Ref<Engine::Render::SpriteRenderer>& _r, int _base) {
            return _r->sprite->GetTexture()->Width() - _base;
        };
        // The index into expected is the draw order: eyes and eyebrows come between face and nose,
        // and the mouth before the arm. Mood sets are compared with the list entry itself, not by
        // width.
        EXPECT_EQ(index(c->clothSpriteRenderer, 10), expected[0]) << seed;
        EXPECT_EQ(index(c->torsoSpriteRenderer, 20), expected[1]) << seed;
        EXPECT_EQ(index(c->craneSpriteRenderer, 30), expected[2]) << seed;
        EXPECT_EQ(index(c->faceSpriteRenderer, 40), expected[3]) << seed;
        EXPECT_EQ(c->GetEye(), data.eyes[expected[4]]) << seed;
        EXPECT_EQ(c->Eyebrow(), data.eyebrows[expected[5]]) << seed;
        EXPECT_EQ(index(c->noseSpriteRenderer, 50), expected[6]) << seed;
        EXPECT_EQ(c->Mouth(), data.mouths[expected[7]]) << seed;
        EXPECT_EQ(index(c->armSpriteRenderer, 60), expected[8]) << seed;
        EXPECT_EQ(index(c->handSpriteRenderer, 70), expected[9]) << seed;
        c->DestroyCharacter();
    }
}

}  // namespace
