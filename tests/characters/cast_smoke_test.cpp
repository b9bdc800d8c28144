#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "characters/arm_coin.h"
#include "characters/character.h"
#include "characters/character_asset.h"
#include "characters/character_fixture.h"
#include "characters/character_template.h"
#include "characters/hair_mesh_pool.h"
#include "characters/hair_pattern.h"
#include "characters/sprite_mask_copy_sprite.h"
#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/assets/temp_folder.h"
#include "engine/capture/capture.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/render_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/animator.h"
#include "game/customer_preview.h"
#include "game/game.h"
#include "game/setting.h"
#include "game_registry.h"

namespace {

struct Preview {
    bool quit = false;
    std::vector<Engine::LogEntry> problems;
    Games::Character* character = nullptr;
};

// Runs --customer NAME as the program would, until it writes its screenshot and asks to quit.
Preview RunPreview(const std::string& _name, float _cutFraction, const std::string& _png) {
    Preview result;
    Engine::LogCapture log;
    Games::PrepareGame();
    Games::Previews::StartCustomerPreview({_name, _cutFraction, _png, {}});
    // The host's draw and capture stages, which only a started host has.
    for (int frame = 0; frame < 120 && !Engine::Host::QuitRequested(); ++frame) {
        Engine::Host::RunFrame(1.0f / 60.0f);
        Engine::Render::Frame::DrawIfNeeded();
        Engine::Capture::RunPending();
    }
    result.quit = Engine::Host::QuitRequested();
    if (Games::Levels::Level* level = Games::Game::CurrentLevel())
        result.character = level->CurrentCharacter().Get();
    for (const Engine::LogEntry& entry : log.Entries()) {
        if (entry.level != Engine::LogLevel::Info)
            result.problems.push_back(entry);
    }
    return result;
}

TEST(CastSmoke, EveryAuthoredCustomerRendersWithoutAWarning) {
    RenderTests::HeadlessDevice device(540, 960, Engine::Render::Backend::OpenGL);
    if (!device.Open())
        GTEST_SKIP() << "no headless drawing here";
    const std::vector<std::string> names = Games::CharacterAssets::AuthoredNames();
    ASSERT_GE(names.size(), 3u);
    for (const std::string& name : names) {
        for (float fraction : {0.0f, 0.6f}) {
            Engine::ResetAll();
            TestSupport::TempFolder saves;
            const std::string png = saves.File(name + ".png");
            Preview preview = RunPreview(name, fraction, png);
            const std::string what = name + " cut " + std::to_string(fraction);
            for (const Engine::LogEntry& entry : preview.problems)
                ADD_FAILURE() << what << ": " << entry.message;
            EXPECT_TRUE(preview.quit) << what;
            EXPECT_TRUE(std::filesystem::exists(png)) << what;
            ASSERT_NE(preview.character, nullptr) << what;
            EXPECT_GT(preview.character->HairMeshToCut(), 0) << what;
            EXPECT_GT(preview.character->HairMeshes().size(), 0u) << what;
            // Every customer can pay; the tutorial customer brings its guiding arm; the VIP
            // always wears its hat.
            Games::Character* c = preview.character;
            ASSERT_NE(c->GetArmCoin(), nullptr) << what;
            EXPECT_FALSE(c->GetArmCoin()->coins.empty()) << what;
            if (c->IsTuto()) {
                ASSERT_NE(c->TutoArmAnimator(), nullptr) << what;
                EXPECT_TRUE(c->TutoArmAnimator()->HasTrigger("Show")) << what;
            }
            if (c->IsVip()) {
                EXPECT_FALSE(c->VipName().empty()) << what;
                EXPECT_NE(c->GetHat(), nullptr) << what;
            }
            // The pool is large enough for every authored head: no strand made while playing.
            EXPECT_EQ(Games::HairMeshPool::CreatedCount(), 900) << what;
            std::filesystem::copy_file(png,
                                       ::testing::TempDir() + "salon_customer_" + name +
                                           (fraction > 0.0f ? "_cut" : "") + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
}

// The pupils are cut to the eye's mood sprite; a customer made during a frame is drawn that
// same frame, before any of its own steps run, so the masks must already hold the eye sprites.
TEST(CastSmoke, AFreshCustomerCutsItsPupilsToTheEyesItShows) {
    for (const std::string& name : Games::CharacterAssets::AuthoredNames()) {
        Engine::ResetAll();
        Games::PrepareGame();
        auto customer = Games::CharacterAssets::LoadCharacter(Games::CharacterAssets::PathOf(name));
        ASSERT_TRUE(customer) << name;
        Games::Character* c = CharacterTests::Generate(*customer);
        ASSERT_NE(c, nullptr) << name;
        std::vector<Games::SpriteMaskCopySprite*> copies;
        c->GetNode().GetComponentsInChildren(copies, true);
        ASSERT_EQ(copies.size(), 2u) << name << ": one mask an eye";
        for (Games::SpriteMaskCopySprite* copy : copies) {
            ASSERT_TRUE(copy->spriteMask && copy->spriteRenderer) << name;
            EXPECT_NE(copy->spriteMask->sprite, nullptr) << name;
            EXPECT_EQ(copy->spriteMask->sprite, copy->spriteRenderer->sprite) << name;
        }
    }
}

// What the data check cannot see, over every template and each of its haircuts: the head as
// drawn, hair and beard grown as on a retry, holds enough strands to make a job of it and not so
// many that the pool runs short: the two fullest heads, the customer sliding out and the one
// sliding in, fit it together; and every skin part it shows is in one tone.
TEST(CastSmoke, EveryHeadHoldsAJobTwoFitThePoolAndOneSkinToneShows) {
    constexpr size_t kFewest = 250, kMost = 600;
    struct Head {
        std::string what;
        size_t strands;
    };
    std::vector<Head> heads;
    for (const std::string& name : Games::CharacterAssets::AuthoredNames()) {
        Engine::ResetAll();
        Games::PrepareGame();
        Games::Setting::Load();  // the tuning's hair colours, for customers without their own
        CharacterTests::MakePool(900);
        auto customer = Games::CharacterAssets::LoadCharacter(Games::CharacterAssets::PathOf(name));
        ASSERT_TRUE(customer) << name;
        const Games::CharacterData& data = customer->GetData();
        for (const Games::HairPatternData& pattern : data.hairPatterns) {
            const std::string what = name + " with " + pattern.name;
            Games::CharacterData one = data;
            one.hairPatterns = {pattern};
            Games::CharacterTemplate only = Games::MakeCharacterTemplate(name, one);
            Games::Character* c = CharacterTests::Generate(only);
            ASSERT_NE(c, nullptr) << what;
            c->ResetCharacter();  // the retry: hair again, and the beard
            const size_t strands = c->HairMeshes().size();
            EXPECT_GE(strands, kFewest) << what;
            EXPECT_LE(strands, kMost) << what;
            heads.push_back({what, strands});

            std::set<std::string> tones;
            for (Engine::Render::SpriteRenderer* part :
                 {c->faceSpriteRenderer.Get(), c->craneSpriteRenderer.Get(),
                  c->torsoSpriteRenderer.Get(), c->armSpriteRenderer.Get(),
                  c->handSpriteRenderer.Get()}) {
                ASSERT_TRUE(part && part->sprite && part->sprite->GetTexture()) << what;
                const std::string stem =
                    std::filesystem::path(part->sprite->GetTexture()->Name()).stem().string();
                tones.insert(stem.substr(stem.rfind('_') + 1));
            }
            EXPECT_EQ(tones.size(), 1u) << what << " shows skin in several tones";
            c->DestroyCharacter();
        }
    }
    ASSERT_GE(heads.size(), 2u);
    std::sort(heads.begin(), heads.end(),
              [](const Head& _a, const Head& _b) { return _a.strands > _b.strands; });
    EXPECT_LE(heads[0].strands + heads[1].strands, 900u)
        << heads[0].what << " and " << heads[1].what << " do not fit the pool together";
}

// The paying hand waits below the view until it pays, whatever the screen's shape: at 20:9 the
// view reaches lower than at 16:9.
TEST(CastSmoke, ThePayingHandWaitsOutOfViewAtEveryScreenShape) {
    struct Size {
        int width, height;
    };
    for (Size size : {Size{1080, 2400}, Size{720, 1600}, Size{1080, 2640}, Size{1080, 1920},
                      Size{1200, 1600}, Size{1536, 2048}}) {
        const std::string what = std::to_string(size.width) + "x" + std::to_string(size.height);
        Engine::ResetAll();
        Engine::Platform::SetScreenSize(size.width, size.height);
        Preview preview = RunPreview("ordinary", 0.0f, "");
        ASSERT_NE(preview.character, nullptr) << what;
        Engine::Render::Camera* camera = Engine::Render::Camera::Main();
        ASSERT_NE(camera, nullptr) << what;
        const Engine::Rect view =
            camera->ViewRect({static_cast<float>(size.width), static_cast<float>(size.height)});
        std::vector<Engine::Render::SpriteRenderer*> parts;
        preview.character->GetArmCoin()->GetNode().GetComponentsInChildren(parts, true);
        ASSERT_FALSE(parts.empty()) << what;
        for (Engine::Render::SpriteRenderer* part : parts) {
            if (!part->sprite || !part->GetNode().ActiveInHierarchy())
                continue;  // the coins show only once they drop into the hand
            EXPECT_LT(part->WorldBounds().YMax(), view.y)
                << what << ": " << part->GetNode().Name() << " shows above the view's bottom";
        }
    }
}

}  // namespace
