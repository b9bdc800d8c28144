/*
 * Checks that installing a preview level makes it the game's current level, first without a
 * character template and then with one, and that a customer put in its chair is reachable through
 * the game but is not carried into a copy.
 */
#include "game/preview_level.h"

#include <gtest/gtest.h>

#include "characters/character.h"
#include "game/game.h"

namespace {

using Games::Levels::PreviewLevel;

TEST(PreviewLevel, BecomesTheCurrentLevelAndHoldsTheCustomerInTheChair) {
    // Holds only on a freshly reset engine, as a level left by an earlier case would already be
    // current.
    EXPECT_EQ(Games::Game::CurrentLevel(), nullptr);
    PreviewLevel* level = PreviewLevel::Install();
    ASSERT_EQ(Games::Game::CurrentLevel(), level);
    EXPECT_EQ(level->GetCharacter(), nullptr);
    EXPECT_FALSE(level->CurrentCharacter());

    Engine::Node* node = Engine::Node::Create("customer");
    auto* character = node->AddComponent<Games::Character>();
    level->SetCurrentCharacter(character);
    EXPECT_EQ(Games::Game::CurrentLevel()->CurrentCharacter().Get(), character);
    auto copy = level->Copy();
    EXPECT_FALSE(copy->CurrentCharacter()) << "a copy starts with an empty chair";

    Games::CharacterData data;
    data.name = "Preview";
    PreviewLevel* next = PreviewLevel::Install(Games::MakeCharacterTemplate("preview", data));
    EXPECT_EQ(Games::Game::CurrentLevel(), next);
    ASSERT_NE(next->GetCharacter(), nullptr);
    EXPECT_EQ(next->GetCharacter()->GetData().name, "Preview");
}

}  // namespace
