#include "screens/progress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../characters/character_fixture.h"
#include "characters/character.h"
#include "characters/hair_mesh.h"
#include "characters/hair_mesh_pool.h"
#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/time/vesk_time.h"
#include "game/preview_level.h"

namespace {

using Menus::CharacterDot;
using Menus::Progress;
using CutTypes = Games::HairMesh::CutTypes;

void Frame() {
    Engine::Host::RunFrame(1.0f / 60.0f);
}

void Seconds(float _s) {
    for (int i = 0; i < static_cast<int>(std::lround(_s * 60.0f)); ++i)
        Frame();
}

void OpenProgress(Engine::Vector2 _screen) {
    Engine::UI::Canvas::SetScreenSize(_screen);
    Engine::Platform::SetScreenSize(static_cast<int>(_screen.x), static_cast<int>(_screen.y));
    Vesk::VeskTime::Create();
    Menus::RegisterProgressScene();
    Progress::Loader().Start();
    for (int i = 0; i < 3 && !Progress::IsLoaded(); ++i)
        Frame();
}

float CurrentAlpha(const CharacterDot* _dot) {
    return _dot->currentCanvasGroup.Get()->Alpha();
}

int FlyingLikes(const Progress* _p) {
    int n = 0;
    for (const auto* pool : {&_p->floatingPluss, &_p->floatingMoinss}) {
        for (const auto& like : *pool)
            n += like.Get() && !like.Get()->IsAvailable() ? 1 : 0;
    }
    return n;
}

class ProgressTest : public ::testing::Test {
  protected:
    void SetUp() override {
        OpenProgress({1080, 1920});
        ASSERT_TRUE(Progress::IsLoaded());
        p = Progress::instanceTyped();
    }
    Progress* p = nullptr;
};

TEST_F(ProgressTest, LoadingNamesTheLevelAndFillsBothLikePools) {
    EXPECT_EQ(p->levelNameText.Get()->GetText(), "LEVEL 1");
    EXPECT_EQ(p->floatingPluss.size(), 25u);
    EXPECT_EQ(p->floatingMoinss.size(), 25u);
    EXPECT_EQ(FlyingLikes(p), 0);
}

TEST_F(ProgressTest, ALevelOfOneCustomerShowsOnlyTheVipDotAndNoneCurrent) {
    Progress::InitializeProgressBar("LEVEL 7", 1);
    EXPECT_EQ(p->levelNameText.Get()->GetText(), "LEVEL 7");
    EXPECT_TRUE(p->characterDotInstanciateds.empty());
    ASSERT_NE(p->characterVipDotInstanciated.Get(), nullptr);
    Seconds(0.5f);
    EXPECT_EQ(CurrentAlpha(p->characterVipDotInstanciated.Get()), 0.0f);
}

TEST_F(ProgressTest, DotIndicesPastTheCustomerDotsReachTheVipDotOnce) {
    Progress::InitializeProgressBar("LEVEL 2", 3);  // two customer dots and the VIP
    ASSERT_EQ(p->characterDotInstanciateds.size(), 2u);
    CharacterDot* vip = p->characterVipDotInstanciated.Get();
    Seconds(0.3f);
    EXPECT_GT(CurrentAlpha(p->characterDotInstanciateds[0].Get()), 0.0f);  // the first is current
    Progress::ProgressBarDotCurrent(3);  // one past the VIP: nothing
    Progress::ProgressBarDotCurrent(-1);
    Seconds(0.1f);
    EXPECT_EQ(CurrentAlpha(vip), 0.0f);
    Progress::ProgressBarDotCurrent(2);
    Seconds(0.1f);
    EXPECT_GT(CurrentAlpha(vip), 0.0f);
    // Done past the customer dots marks the VIP dot and stops its pulse.
    Progress::ProgressBarDotDone(5);
    Seconds(0.6f);
    EXPECT_EQ(CurrentAlpha(vip), 0.0f);
    EXPECT_NEAR(vip->doneCanvasGroup.Get()->Alpha(), 1.0f, 1e-4f);
}

// A current dot returned to its pool by the next rebuild stops its endless pulse.
TEST_F(ProgressTest, ARebuildStopsTheLoopOfTheDotItPools) {
    Progress::InitializeProgressBar("LEVEL 2", 3);
    CharacterDot* first = p->characterDotInstanciateds[0].Get();
    Seconds(0.3f);
    ASSERT_TRUE(first->currentSequence.IsActive());
    Progress::InitializeProgressBar("LEVEL 3", 1);
    EXPECT_FALSE(first->GetNode().ActiveSelf());
    EXPECT_FALSE(first->currentSequence.IsActive());
    EXPECT_EQ(CurrentAlpha(first), 0.0f);
    // Taken again from the pool, it is the first dot of the next level, current again.
    Progress::InitializeProgressBar("LEVEL 4", 2);
    EXPECT_EQ(p->characterDotInstanciateds[0].Get(), first);
    EXPECT_TRUE(first->currentSequence.IsActive());
}

TEST_F(ProgressTest, ManyCutsInOneFrameFlyOneLikeAndTheNextComesAfterTheGap) {
    for (int i = 0; i < 20; ++i)
        Progress::AnimateFloatingPlusMinus({540, 900}, i % 2 == 0);
    EXPECT_EQ(FlyingLikes(p), 1);
    const float first = Vesk::VeskTime::Current();
    float second = -1.0f;
    for (int frame = 0; frame < 30 && second < 0.0f; ++frame) {
        Frame();
        Progress::AnimateFloatingPlusMinus({540, 900}, true);
        if (FlyingLikes(p) == 2)
            second = Vesk::VeskTime::Current();
    }
    ASSERT_GT(second, 0.0f);
    EXPECT_GE(second - first, 0.05f - 1e-4f);
    EXPECT_LE(second - first, 0.1f + 1.0f / 60.0f + 1e-4f);
}

TEST(ProgressUnloaded, DotsBeforeTheFirstRebuildAndEveryOperationAreHarmless) {
    Progress::InitializeProgressBar("LEVEL 1", 5);
    Progress::ProgressBarDotDone(0);
    Progress::ProgressBarDotCurrent(0);
    Progress::AnimateFloatingPlusMinus({0, 0}, true);
    OpenProgress({1080, 1920});
    ASSERT_TRUE(Progress::IsLoaded());
    // Loaded but not yet rebuilt: there is no VIP dot to reach.
    Progress::ProgressBarDotDone(3);
    Progress::ProgressBarDotCurrent(0);
    EXPECT_EQ(Progress::instanceTyped()->characterVipDotInstanciated.Get(), nullptr);
}

// A customer at -1 (every cut a wrong one) puts the gauge at minus half the background's
// width and the sad face pulsing twice a second; the likes its cuts send land on the gauge.
struct ScreenCase {
    const char* name;
    Engine::Vector2 size;
};

class ProgressOnScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ProgressOnScreen, AnUnhappyCustomerPullsTheGaugeAndItsLikesLandOnIt) {
    CharacterTests::UseTuning([](Games::Setting& _s) { _s._hairMeshError = 10; });
    CharacterTests::MakePool(16);
    OpenProgress(GetParam().size);
    ASSERT_TRUE(Progress::IsLoaded());
    Progress* p = Progress::instanceTyped();
    Games::Character* customer = CharacterTests::Generate(CharacterTests::Customer({}));
    Games::Levels::PreviewLevel::Install()->SetCurrentCharacter(customer);
    std::vector<Games::HairMesh*> wrong;
    for (int i = 0; i < 10; ++i) {
        Games::HairMesh* mesh = Games::HairMeshPool::Spawn();
        mesh->Set(CutTypes::No, Games::HairPattern::HairTypes::Hair, {0.3f * i, 2.0f, 0.0f},
                  {1.0f, 1.0f, 1.0f}, customer);
        wrong.push_back(mesh);
    }
    for (Games::HairMesh* mesh : wrong)
        mesh->Cut();
    ASSERT_EQ(customer->Score(), -1.0f);
    ASSERT_EQ(FlyingLikes(p), 1);  // the gate lets one through
    const Menus::FloatingLike* like = nullptr;
    for (const auto& l : p->floatingMoinss)
        like = like ? like : (!l.Get()->IsAvailable() ? l.Get() : nullptr);
    ASSERT_NE(like, nullptr);
    const Engine::Vector2 gaugeAtCut =
        p->percentGradientMaskTransform.Get()->GetNode().Position().XY();

    // The like lands where the gauge's tip was when it flew off.
    Seconds(1.1f);
    EXPECT_TRUE(like->IsAvailable());
    Engine::Vector2 landed = like->GetNode().Position().XY();
    EXPECT_NEAR(landed.x, gaugeAtCut.x, 1.0f);
    EXPECT_NEAR(landed.y, gaugeAtCut.y, 1.0f);

    Seconds(2.0f);
    const float half = p->percentBackgroundTransform.Get()->Size().x * 0.5f;
    EXPECT_NEAR(p->percentPositionTarget, -half, 1e-3f);
    EXPECT_NEAR(p->percentPosition, -half, 1.0f);
    EXPECT_NEAR(p->percentGradientMaskTransform.Get()->AnchoredPosition().x, -half, 1.0f);
    // The gradient stays put while the window over it has moved.
    EXPECT_NEAR(p->percentGradientTransform.Get()->GetNode().Position().x,
                p->percentGradientTargetTransform.Get()->GetNode().Position().x, 0.5f);
    // Two sad pulses a second: over one second the phase moves by two, the happy one by one.
    const float sad = p->sadTime, happy = p->happyTime;
    Seconds(1.0f);
    EXPECT_NEAR(p->sadTime - sad, 2.0f, 1e-3f);
    EXPECT_NEAR(p->happyTime - happy, 1.0f, 1e-3f);
    const float sadScale = p->sadIconTransform.Get()->GetNode().LocalScale().x;
    EXPECT_NEAR(sadScale, 1.0f + p->sadSinTime * 0.15f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ProgressOnScreen,
                         ::testing::Values(ScreenCase{"Phone1080x1920", {1080, 1920}},
                                           ScreenCase{"Tablet1536x2048", {1536, 2048}}),
                         [](const auto& _info) { return std::string(_info.param.name); });

}  // namespace
