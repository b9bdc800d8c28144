#include "characters/character_parts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "characters/character_asset.h"
#include "engine/app/host.h"
#include "engine/assets/paths.h"
#include "engine/core/reset.h"
#include "engine/random/random.h"
#include "engine/render/atlas.h"
#include "engine/render/texture_cache.h"
#include "framework/physics/node_extensions_physics.h"
#include "game/setting.h"

namespace {

using namespace Games;

class CharacterPartsTest : public ::testing::Test {
  protected:
    void SetUp() override { Engine::ResetAll(); }
    void TearDown() override { Engine::ResetAll(); }
};

// Reading a template decodes none of its art; picking ahead draws as a customer would, and
// names every mood of the picked sets but nothing of the parts left out.
TEST_F(CharacterPartsTest, ATemplateDecodesNothingAndPicksNameOnlyTheirArt) {
    auto character = CharacterAssets::LoadCharacter(CharacterAssets::PathOf("ordinary"));
    ASSERT_TRUE(character);
    const CharacterData& data = character->GetData();
    ASSERT_GE(data.torsos.size(), 2u);
    for (const SpritePtr& torso : data.torsos)
        EXPECT_TRUE(torso->GetTexture()->Waiting()) << torso->GetTexture()->Name();

    Engine::Random::SetSeed(3);
    const PartPicks picks = CharacterParts::Pick(data);
    const std::vector<SpritePtr> worn = CharacterParts::Worn(picks);
    EXPECT_EQ(std::count(worn.begin(), worn.end(), picks.torso), 1);
    for (const SpritePtr& torso : data.torsos) {
        if (torso != picks.torso) {
            EXPECT_EQ(std::count(worn.begin(), worn.end(), torso), 0);
        }
    }
    ASSERT_TRUE(picks.mouth);
    EXPECT_EQ(std::count(worn.begin(), worn.end(), picks.mouth->Happy3()), 1);
}

// An image goes back to waiting only when the last customer wearing it takes it off.
TEST_F(CharacterPartsTest, TheLastWearerGivesAnImageBack) {
    auto sprite = Engine::Render::Textures::LoadSpriteLater("art/characters/chair.png");
    ASSERT_NE(sprite, nullptr);
    Engine::Image pixels;
    ASSERT_TRUE(Engine::Render::Textures::DecodeFile(
        Engine::Paths::Data("art/characters/chair.png"), pixels));
    ASSERT_TRUE(sprite->GetTexture()->Provide(std::move(pixels)));
    CharacterParts::PutOn({sprite});
    CharacterParts::PutOn({sprite});
    CharacterParts::TakeOff({sprite});
    EXPECT_FALSE(sprite->GetTexture()->Waiting());
    CharacterParts::TakeOff({sprite});
    EXPECT_TRUE(sprite->GetTexture()->Waiting());
    CharacterParts::TakeOff({sprite});  // no one wears it: nothing happens
    EXPECT_TRUE(sprite->GetTexture()->Waiting());
}

// A customer asked for ahead gets its art sent over the frames before it is made, a frame's
// share at a time, its packed pixels already on their atlas page (sending them while a frame
// draws from the page stalls that frame), then its face traced on a frame of its own.
TEST_F(CharacterPartsTest, ACustomerAskedAheadIsReadiedOverFramesBeforeItIsMade) {
    Engine::HostSettings settings;
    settings.headless = true;
    settings.width = 64;
    settings.height = 64;
    ASSERT_TRUE(Engine::Host::Start(settings));
    Engine::Host::RunFrame(1.0f / 60.0f);
    auto character = CharacterAssets::LoadCharacter(CharacterAssets::PathOf("vip_mayor"));
    ASSERT_TRUE(character);
    Engine::Random::SetSeed(5);
    const CharacterParts::Ahead ahead = CharacterParts::Ask(character->GetData());
    ASSERT_TRUE(ahead.picks.face);
    ASSERT_TRUE(std::any_of(ahead.art.begin(), ahead.art.end(), [&](const SpritePtr& _s) {
        return _s == character->GetData().hats.front()->GetData().sprite;
    })) << "the hat it may wear is asked for too";

    auto waiting = [&] {
        std::vector<const Engine::Render::Texture*> out;
        for (const SpritePtr& sprite : ahead.art) {
            if (sprite->GetTexture()->Waiting())
                out.push_back(sprite->GetTexture().get());
        }
        return out;
    };
    int framesWithArt = 0;
    bool readying = true;
    for (int frame = 0; frame < 60 && readying; ++frame) {
        Engine::Host::RunFrame(1.0f / 60.0f);
        const auto before = waiting();
        readying = CharacterParts::Readying(ahead);
        const auto after = waiting();
        long pixels = 0;
        for (const Engine::Render::Texture* texture : before) {
            if (std::find(after.begin(), after.end(), texture) == after.end())
                pixels += static_cast<long>(texture->Width()) * texture->Height();
        }
        const size_t made = before.size() - after.size();
        if (made > 0)
            ++framesWithArt;
        EXPECT_TRUE(made <= 1 || pixels <= 2 * Engine::Render::Textures::kUploadPixelsPerFrame)
            << frame << ": " << made << " pictures, " << pixels << " pixels";
        if (!readying) {
            EXPECT_EQ(made, 0u) << "the frame it is made on sends no art";
        }
        const int sent = Engine::Render::Atlas::Uploads();
        for (int page = 0; page < Engine::Render::Atlas::PageCount(); ++page)
            Engine::Render::Atlas::Upload(page);
        EXPECT_EQ(Engine::Render::Atlas::Uploads(), sent) << frame << ": packed pixels were kept";
    }
    EXPECT_TRUE(CharacterParts::Ready(ahead));
    Engine::Host::Shutdown();
    ASSERT_FALSE(readying);
    EXPECT_GE(framesWithArt, 2) << "the art is spread over frames";
    EXPECT_TRUE(waiting().empty());
    // Traced once: what the customer gets is the face's own outline.
    const Engine::OutlinePaths traced = Vesk::NodeExtensions::InsetSpriteOutline(
        *ahead.picks.face, Setting::HairDotRadius(), 0.05f);
    ASSERT_FALSE(traced.empty());
    EXPECT_EQ(CharacterParts::FaceOutline(ahead.picks.face), traced);
}

}  // namespace
