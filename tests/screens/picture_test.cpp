/*
 * Checks the photo screen in two layers. The PictureRules tests call its static rules directly,
 * without a scene. The PictureTest tests seat a customer in a preview level, load the screen and
 * step frames by hand until it takes clicks, then press a button or hand it a video result and
 * step on until the callback has run. The click gate, the count of unclaimed photos and the
 * callback list are reached through static calls and exist apart from any one screen. Seat, and
 * WithCapture where a photo is wanted, come before OpenAndPresent.
 */
#include "screens/picture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../characters/character_fixture.h"
#include "characters/character.h"
#include "economy/player_progress.h"
#include "economy/vip_photos.h"
#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/assets/temp_folder.h"
#include "engine/capture/capture.h"
#include "engine/render/frame.h"
#include "engine/render/render_fixture.h"
#include "engine/ui/canvas.h"
#include "framework/device/event_system_manager.h"
#include "framework/screenshots/vesk_screen_shot.h"
#include "framework/time/vesk_time.h"
#include "game/game.h"
#include "game/preview_level.h"
#include "screens/screens.h"
#include "shop/catalogue.h"

namespace {

using Menus::Picture;
using Vesk::EventSystemManager;

// The cases at 0.33f and -0.33f pin the precision: compared as floats with 0.33f they would be
// equal to the bound, and a strict test would call both Default.
TEST(PictureRules, TheMoodIsReadWithStrictBoundsInDoublePrecision) {
    struct Case {
        float score;
        Picture::Mood mood;
    };
    // 0.33f is a little above 0.33 once widened, -0.33f a little below -0.33.
    for (const Case c : {Case{0.33f, Picture::Mood::Happy}, Case{-0.33f, Picture::Mood::Sad},
                         Case{0.3299f, Picture::Mood::Default}, Case{0.0f, Picture::Mood::Default},
                         Case{-0.3299f, Picture::Mood::Default}, Case{1.0f, Picture::Mood::Happy},
                         Case{-1.0f, Picture::Mood::Sad}}) {
        EXPECT_EQ(Picture::MoodOf(c.score), c.mood) << c.score;
    }
}

// The index is the count of photos shown: 0 to 2 give 3, 3 and 4 give 5, and from 5 on the offer
// stays at 10.
TEST(PictureRules, TheOfferGrowsWithThePhotosSinceTheLastClaim) {
    const int expected[] = {3, 3, 3, 5, 5, 10, 10, 10};
    for (int shown = 0; shown < 8; ++shown)
        EXPECT_EQ(Picture::MultiplicatorFor(shown), expected[shown]) << shown;
}

// Only the 2.5 case tells half-to-even from half-up, which would give 3. The 0.7f case guards the
// float product: in double it stays just under 3.5 and would round to 3.
TEST(PictureRules, LikesRoundHalvesToEven) {
    EXPECT_EQ(Picture::LikeCount(0.5f, 5), 2);  // 2.5
    EXPECT_EQ(Picture::LikeCount(0.7f, 5), 4);  // 3.5 in single precision
    EXPECT_EQ(Picture::LikeCount(0.5f, 100), 50);
    EXPECT_EQ(Picture::LikeCount(0.004f, 100), 0);
    EXPECT_EQ(Picture::LikeCount(0.0f, 100), 0);
}

// The raw image counts y from the top; the window's offset counts from the bottom. The largest
// offset shows the top of the capture, so its window starts at the texture's top row.
TEST(PictureRules, TheTextureWindowSlidesUpTheCaptureAsTheOffsetGrows) {
    const Engine::Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    const Vesk::Range ratio{0.45f, 0.75f};
    const Vesk::Range displacement{0.0f, 0.4f};
    // The window is 0.6 of the capture high, so 0.4 is left to slide in. Offset 0.75 is the end of
    // the ratio range and takes the whole displacement: 1 - 0.6 - 0.4 = 0.
    Engine::Rect top = Picture::TextureWindow(uv, 0.6f, ratio, displacement, 0.75f);
    EXPECT_FLOAT_EQ(top.y, 0.0f);
    EXPECT_FLOAT_EQ(top.height, 0.6f);
    Engine::Rect bottom = Picture::TextureWindow(uv, 0.6f, ratio, displacement, 0.3f);  // clamped
    EXPECT_FLOAT_EQ(bottom.y, 0.4f);
    // Offset 0.6 lies halfway between 0.45 and 0.75, so the displacement is 0.2 and y is 1 - 0.6 -
    // 0.2 = 0.2. The x and width of the given rectangle pass through, while its y of 0.5 and
    // height of 0.2 have no part in the result.
    Engine::Rect middle =
        Picture::TextureWindow({0.1f, 0.5f, 0.8f, 0.2f}, 0.6f, ratio, displacement, 0.6f);
    EXPECT_NEAR(middle.y, 0.2f, 1e-6f);
    EXPECT_FLOAT_EQ(middle.x, 0.1f);
    EXPECT_FLOAT_EQ(middle.width, 0.8f);
}

// The photo screen over a preview level, on a small headless frame that really draws.
class PictureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_device.Open());
        Engine::UI::Canvas::SetScreenSize({108, 192});
        Engine::Platform::SetScreenSize(108, 192);
        Vesk::VeskTime::Create();
        Menus::RegisterScreens();
        // The session's records and shop, without its first frame (which would start a level).
        Engine::Node::Create("Game")->AddComponent<Games::Game>()->SetEnabled(false);
        level = Games::Levels::PreviewLevel::Install();
    }

    // One whole frame in the order a capture needs: update, draw, read back, present. Pending
    // captures run after the draw so there is a picture to read, and before the present because a
    // back buffer need not keep its contents after a swap.
    static void Frame() {
        Engine::Host::RunFrame(1.0f / 60.0f);
        Engine::Render::Frame::DrawIfNeeded();
        Engine::Capture::RunPending();
        Engine::Render::Frame::PresentIfDrawn();
    }
    static void Frames(int _count) {
        for (int i = 0; i < _count; ++i)
            Frame();
    }
    // Without this component the photo sequence still runs, but Photo() stays empty and no file is
    // written; the last test relies on that.
    static void WithCapture() {
        Engine::Node::Create("VeskScreenShot")->AddComponent<Vesk::VeskScreenShot>();
    }

    // A customer in the chair, made from the template at _path.
    Games::Character* Seat(const std::string& _vipName, bool _lose,
                           const std::string& _path = "characters/vip_mayor.json") {
        // With the error tuning at 1, the single CutTypes::No mesh cut below is enough to make
        // Lose() true.
        if (_lose)
            CharacterTests::UseTuning([](Games::Setting& _s) { _s._hairMeshError = 1; });
        CharacterTests::MakePool(4);
        Games::CharacterData data = CharacterTests::Customer({});
        // An empty name stands for an ordinary customer, so a caller picks VIP or not by the name
        // alone.
        data.isVip = !_vipName.empty();
        data.vipName = _vipName;
        Games::Character* character =
            CharacterTests::Generate(Games::MakeCharacterTemplate(_path, data));
        level->SetCurrentCharacter(character);
        if (_lose) {
            Games::HairMesh* mesh = Games::HairMeshPool::Spawn();
            // Set ties the mesh to the character, so it has to come before Cut for the wrong cut
            // to count against this customer.
            mesh->Set(Games::HairMesh::CutTypes::No, Games::HairPattern::HairTypes::Hair,
                      {0.0f, 8.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, character);
            mesh->Cut();
        }
        return character;
    }

    // Opens the photo and plays it until its buttons take taps.
    Picture* OpenAndPresent() {
        // Added anew on each opening, because the list is cleared once it has run. That way
        // dismissed rises by one per photo, however many a test opens.
        Picture::PictureCallback().Add(nullptr, [this] { ++dismissed; });
        Picture::Loader().Start();
        for (int i = 0; i < 10 && !Picture::IsLoaded(); ++i)
            Frame();
        EXPECT_TRUE(Picture::IsLoaded());
        EXPECT_FALSE(EventSystemManager::ClickEnabled()) << "closed while the photo is taken";
        // Waits at most 120 frames, two seconds of game time, so a gate that never opens fails the
        // expectation below instead of hanging the test.
        for (int i = 0; i < 120 && !EventSystemManager::ClickEnabled(); ++i)
            Frame();
        EXPECT_TRUE(EventSystemManager::ClickEnabled()) << "open once the polaroid has landed";
        return Picture::instanceTyped();
    }

    // True as soon as one item in any group of the VIP shop is unlocked; it doesn't tell which VIP
    // it belongs to.
    static bool VipUnlocked() {
        for (const auto& group : Games::Game::ShopVip()->Groups()) {
            for (const auto& item : group->Items()) {
                if (item->IsUnlocked())
                    return true;
            }
        }
        return false;
    }

    TestSupport::TempFolder folder;
    Games::Levels::PreviewLevel* level = nullptr;
    int dismissed = 0;

  private:
    // Declared last, so it is destroyed first, while the temporary folder still exists.
    RenderTests::HeadlessDevice m_device{108, 192, Engine::Render::Backend::OpenGL};
};

TEST_F(PictureTest, TheOfferFollowsThePhotosShownAndTheHashtagTheMood) {
    WithCapture();
    Seat("", false);
    struct Case {
        int before;
        const char* caption;
    };
    // Opening the photo counts it before the offer is chosen: 2 becomes 3, which gives x5, and 4
    // becomes 5, which gives x10.
    for (const Case c : {Case{2, "CLAIM x5"}, Case{4, "CLAIM x10"}}) {
        Picture::MultiplicatorNotUsed() = c.before;
        Picture* picture = OpenAndPresent();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->claimButtonText->GetText(), c.caption);
        EXPECT_EQ(Picture::MultiplicatorNotUsed(), c.before + 1);
        // A score of 0 reads as neither happy nor sad.
        const auto& lines = picture->authoring.defaultTexts;
        const std::string hashtag = picture->hashtagText->GetText();
        bool fromDefault = false;
        // Each line is copied, so upper-casing it for the comparison leaves the authored texts
        // alone. The cast to unsigned char is needed because std::toupper is undefined for
        // negative values.
        for (std::string line : lines) {
            for (char& ch : line)
                ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            fromDefault = fromDefault || line == hashtag;
        }
        EXPECT_TRUE(fromDefault) << hashtag;
        EXPECT_TRUE(picture->Photo()) << "the capture became the photo";
        picture->ButtonNo();
        Frames(60);
        // The old screen has to be gone before the next pass, or IsLoaded would already be true
        // and the wait in OpenAndPresent would end on it.
        Picture::Unloader().NoAnimation().Start();
        Frames(3);
        // The photo is a texture of its own and goes with the screen.
        EXPECT_TRUE(Vesk::VeskScreenShot::Instance()->lastImage.expired());
    }
    EXPECT_EQ(dismissed, 2);
}

TEST_F(PictureTest, AClaimPaysTheMultipliedCoinsSavedAtOnceAndResetsTheCount) {
    WithCapture();
    Seat("", false);
    Saves::PlayerProgress* progress = Games::Game::PlayerProgress();
    ASSERT_NE(progress, nullptr);
    struct Case {
        int coinWin, paid;
    };
    // The count goes from 0 to 1 on opening, so the offer is x3, yet a win of 40 pays 80, that is
    // 40 * (3 - 1). A win of 0 pays nothing but still goes through the full claim and dismissal.
    for (const Case c : {Case{0, 0}, Case{40, 80}}) {
        // Set before the screen opens, which takes its rewardValue from the level.
        level->SetCoinWin(c.coinWin);
        Picture::MultiplicatorNotUsed() = 0;
        Picture* picture = OpenAndPresent();
        EXPECT_EQ(picture->rewardValue, c.coinWin);
        const int money = progress->Money(), total = progress->MoneyTotal();
        // Hands over the video's answer directly, so no ad service is needed. The balance is
        // compared before another frame runs, which proves the payment doesn't wait for the
        // animation.
        picture->RewardedVideoAnswered(true);
        EXPECT_EQ(progress->Money(), money + c.paid) << "paid before any animation";
        EXPECT_EQ(progress->MoneyTotal(), total + c.paid) << "only gains count to the total";
        EXPECT_EQ(picture->rewardValue, c.paid);
        EXPECT_EQ(Picture::MultiplicatorNotUsed(), 0);
        EXPECT_FALSE(EventSystemManager::ClickEnabled());
        const int before = dismissed;
        for (int i = 0; i < 300 && dismissed == before; ++i)
            Frame();
        EXPECT_EQ(dismissed, before + 1);
        Frame();
        EXPECT_TRUE(EventSystemManager::ClickEnabled());
        Picture::Unloader().NoAnimation().Start();
        Frames(3);
    }
}

// --ads never: no video answers inside the call. Its branch keeps the gate closed until the
// photo is gone, so a second tap cannot claim again.
TEST_F(PictureTest, WithoutAVideoTheClaimClosesWithClicksDisabledUntilThePhotoIsGone) {
    WithCapture();
    Seat("", false);
    level->SetCoinWin(30);
    Saves::PlayerProgress* progress = Games::Game::PlayerProgress();
    Picture* picture = OpenAndPresent();
    const int money = progress->Money();
    picture->ButtonYes();
    int closedFrames = 0;
    while (dismissed == 0 && closedFrames < 300) {
        EXPECT_FALSE(EventSystemManager::ClickEnabled()) << "frame " << closedFrames;
        // Taps again on every frame while the gate is closed; a tap that got through would show up
        // as a payment or a second dismissal.
        picture->ButtonYes();
        Frame();
        ++closedFrames;
    }
    EXPECT_EQ(dismissed, 1);
    EXPECT_GT(closedFrames, 20) << "the out-animation takes its time";
    EXPECT_TRUE(EventSystemManager::ClickEnabled());
    EXPECT_EQ(progress->Money(), money);
    // Opening adds one to a count of 0, a starting value this test relies on and does not set.
    EXPECT_EQ(Picture::MultiplicatorNotUsed(), 1) << "kept without a claim";
    // One more second gives a dismissal queued by the repeated taps the time to appear.
    Frames(60);
    EXPECT_EQ(dismissed, 1);
}

TEST_F(PictureTest, AVipWhoDidNotLoseIsSavedInsideTheFolderAndJoinsTheAlbum) {
    WithCapture();
    Games::Character* vip = Seat("../x", false);
    // Shows that the unlock seen at the end comes from this photo and was not there before.
    ASSERT_FALSE(VipUnlocked());
    Picture* picture = OpenAndPresent();
    // The name "../x" would climb out of the folder if used as a path; the file name made from it
    // is X.jpg, and the thumbnail follows the same stem.
    EXPECT_EQ(Saves::VipPhotos::PhotoPath(vip->VipName()), folder.File("X.jpg"));
    EXPECT_TRUE(folder.Has("X.jpg"));
    EXPECT_TRUE(folder.Has("X.thumb.png"));
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::path(folder.File("")).parent_path() / "x.jpg"));
    EXPECT_TRUE(VipUnlocked());
    // Score 0: half the VIP likes, counted up after the delay.
    Frames(90);
    // Matches LikeCount(0.5f, 100) in the rules above.
    EXPECT_EQ(picture->likeText->GetText(), "50");
}

TEST_F(PictureTest, AVipWhoLostIsPhotographedButNeitherSavedNorUnlocked) {
    WithCapture();
    Games::Character* vip = Seat("The Mayor", true);
    ASSERT_TRUE(vip->Lose());
    Picture* picture = OpenAndPresent();
    EXPECT_TRUE(picture->Photo());
    // Runs as long as the test of the saved VIP does, so a late save, unlock or like count would
    // have shown by now.
    Frames(90);
    EXPECT_FALSE(folder.Has("TheMayor.jpg"));
    EXPECT_FALSE(VipUnlocked());
    EXPECT_EQ(picture->likeText->GetText(), "0") << "no likes: the authored text stays";
    EXPECT_FLOAT_EQ(picture->likeTransform->LocalScale().x, 1.0f) << "and no punch";
}

TEST_F(PictureTest, WithoutACaptureTheSequenceCompletesAndTheCallbackRunsOnce) {
    Seat("The Mayor", false);
    // An action added while the callbacks run waits for the next photo.
    int later = 0;
    // Added before OpenAndPresent adds its own action, so both run at the first dismissal. The
    // inner action joins the list during that run and must neither run in it nor be cleared with
    // it, which leaves a count of 1.
    Picture::PictureCallback().Add(
        nullptr, [&] { Picture::PictureCallback().Add(nullptr, [&] { ++later; }); });
    Picture* picture = OpenAndPresent();
    EXPECT_FALSE(picture->Photo());
    EXPECT_FALSE(folder.Has("TheMayor.jpg"));
    picture->ButtonNo();
    Frames(60);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(Picture::PictureCallback().Count(), 1);
    picture->ButtonNo();  // clicks are open again, and the callbacks were cleared
    Frames(60);
    EXPECT_EQ(later, 1);
    // The second dismissal runs only the inner action; the counter added by OpenAndPresent went
    // with the first run.
    EXPECT_EQ(dismissed, 1);
}

}  // namespace
