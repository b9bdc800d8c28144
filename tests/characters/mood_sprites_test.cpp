/*
 * Checks that a mood level from -3 to 3 selects its own sprite and that a level outside that range
 * falls back to the normal one.
 */
#include "characters/mood_sprites.h"

#include <gtest/gtest.h>

#include "character_fixture.h"

namespace {

using namespace CharacterTests;

TEST(MoodSprites, EachLevelHasItsSpriteAndEverythingElseIsNormal) {
    auto mood = MoodSet<Games::Default>();
    auto eye = MoodSet<Games::Eye>();
    // A distinct closed sprite, so the check below can tell that no tested level returns it.
    eye->closed = ReadableSprite(Filled(40, 2, {255, 255, 255, 255}), 10.0f);
    const struct {
        int state;
        int mood;
    } cases[] = {{-3, -3}, {-2, -2}, {-1, -1}, {0, 0},   {1, 1},   {2, 2},
                 {3, 3},   {4, 0},   {-4, 0},  {100, 0}, {-100, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(MoodOf(mood->GetSprite(c.state)), c.mood) << c.state;
        EXPECT_EQ(MoodOf(eye->GetSprite(c.state)), c.mood) << c.state;
        EXPECT_NE(eye->GetSprite(c.state), eye->Closed()) << c.state;
    }
    EXPECT_EQ(mood->GetSprite(2), mood->Happy2());
    EXPECT_EQ(mood->GetSprite(-1), mood->Sad1());
}

}  // namespace
