#include "characters/character_parts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "characters/character_asset.h"
#include "engine/assets/paths.h"
#include "engine/core/reset.h"
#include "engine/random/random.h"
#include "engine/render/texture_cache.h"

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

}  // namespace
