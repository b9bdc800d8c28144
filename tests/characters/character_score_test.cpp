/*
 * Cuts strands by hand on a customer created without hair and checks how the cuts turn into score,
 * loss and the end of the haircut. Tuning is set first, then the pool is filled, then the customer
 * takes the chair of a preview level and receives strands of a chosen cut type. A cut counts for
 * whoever sits in that chair, and the strand then leaves the customer's list. Two analysis calls
 * finish the story: one decides whether the haircut is done, the other hides what is left over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "character_fixture.h"
#include "characters/character.h"
#include "engine/log/log.h"
#include "game/preview_level.h"

namespace {

using namespace CharacterTests;
using Games::Character;
using Games::HairMesh;
using CutTypes = Games::HairMesh::CutTypes;

// A customer without hair in the chair of a preview level, so cut strands reach it.
Character* InTheChair() {
    Character* character = Generate(Customer({}));
    Games::Levels::PreviewLevel::Install()->SetCurrentCharacter(character);
    return character;
}

// Takes strands from the shared pool, so the pool has to be filled before this runs. They stand in
// a row 0.1 apart at height 8: the fourth one is at x = 0.3.
std::vector<HairMesh*> Strands(Character* _character, CutTypes _type, int _count) {
    std::vector<HairMesh*> out;
    for (int i = 0; i < _count; ++i) {
        HairMesh* mesh = Games::HairMeshPool::Spawn();
        mesh->Set(_type, Games::HairPattern::HairTypes::Hair, {0.1f * i, 8.0f, 0.0f},
                  {1.0f, 1.0f, 1.0f}, _character);
        out.push_back(mesh);
    }
    return out;
}

// A negative count cuts the whole list, while 0 cuts nothing. The score table relies on that
// difference, since its rows with no good cuts pass 0.
void CutAll(const std::vector<HairMesh*>& _strands, int _count = -1) {
    int n = _count < 0 ? static_cast<int>(_strands.size()) : _count;
    for (int i = 0; i < n; ++i)
        _strands[i]->Cut();
}

TEST(CharacterScore, StepsFollowTheTuningInFloatingPoint) {
    struct Case {
        const char* what;
        int error, buffer;
        int toCut, goodCuts, wrongCuts, undefinedCuts;
        float score;
        bool lose, perfect;
    };
    const Case cases[] = {
        {"fresh customer", 50, 10, 0, 0, 0, 0, 0.0f, false, true},
        // The divisor is at least 1: with 10 to cut and a buffer of 10, one cut gives 1.
        {"one good cut of 10 with buffer 10", 50, 10, 10, 1, 0, 0, 1.0f, false, true},
        {"all but the buffer", 50, 10, 30, 20, 0, 0, 1.0f, false, true},
        {"half of the scored ones", 50, 10, 30, 10, 0, 0, 0.5f, false, true},
        // Integer tuning: one wrong cut costs 1 / 50, not 1 / 50 in integers (0).
        {"one wrong cut", 50, 10, 0, 0, 1, 0, -0.02f, false, false},
        {"49 wrong cuts", 50, 10, 0, 0, 49, 0, -0.98f, false, false},
        // 50 single-precision steps of 1 / 50 stop at about -0.9999996: still lost.
        {"the 50th wrong cut loses", 50, 10, 0, 0, 50, 0, -1.0f, true, false},
        {"10 wrong cuts of 10", 10, 10, 0, 0, 10, 0, -1.0f, true, false},
        {"undefined strands change nothing", 50, 10, 0, 0, 0, 7, 0.0f, false, true},
    };
    for (const Case& c : cases) {
        // All rows share one test body, so each must drop the previous row's tuning, pool and
        // seated customer before building its own.
        Engine::ResetAll();
        UseTuning([&](Games::Setting& _s) {
            _s._hairMeshError = c.error;
            _s._hairMeshErrorBuffer = c.buffer;
        });
        MakePool(8);
        Character* character = InTheChair();
        auto good = Strands(character, CutTypes::Yes, c.toCut);
        auto wrong = Strands(character, CutTypes::No, c.wrongCuts);
        auto undefined = Strands(character, CutTypes::Undefined, c.undefinedCuts);
        EXPECT_EQ(character->HairMeshToCut(), c.toCut);
        CutAll(good, c.goodCuts);
        CutAll(wrong);
        CutAll(undefined);
        // Good cuts are divided by the strands to cut less the buffer: with 30 and 10, ten cuts
        // give 10 / 20 = 0.5. The tolerance absorbs the rounding of up to 50 summed steps.
        EXPECT_NEAR(character->Score(), c.score, 1e-5f) << c.what;
        EXPECT_EQ(character->Lose(), c.lose) << c.what;
        EXPECT_EQ(character->Perfect(), c.perfect) << c.what;
        EXPECT_EQ(character->HairMeshToCutCutted(), c.goodCuts) << c.what;
        // Maps the range -1 to 1 onto 0 to 1, so a score of -0.02 reads as 0.49.
        EXPECT_FLOAT_EQ(character->Score01(), (character->Score() + 1.0f) * 0.5f) << c.what;
        // Wrong and undefined strands were all cut, so only uncut good ones remain listed: 30 - 20
        // = 10 in the third row.
        EXPECT_EQ(character->HairMeshes().size(), static_cast<size_t>(c.toCut - c.goodCuts))
            << c.what;
    }
}

TEST(CharacterScore, ALostCustomerStaysAtMinusOne) {
    UseTuning([](Games::Setting& _s) { _s._hairMeshError = 2; });
    MakePool(8);
    Character* character = InTheChair();
    auto good = Strands(character, CutTypes::Yes, 12);
    // With an error limit of 2 each wrong cut costs 1 / 2, so two of them reach exactly -1.
    CutAll(Strands(character, CutTypes::No, 2));
    ASSERT_TRUE(character->Lose());
    // Good cuts made after the loss must not lift the score again, hence the exact comparisons
    // below.
    CutAll(good, 5);
    EXPECT_EQ(character->Score(), -1.0f);
    EXPECT_EQ(character->Score01(), 0.0f);
    EXPECT_TRUE(character->Lose());
}

TEST(CharacterScore, TheHaircutIsDoneWithAFewLeftAndTheRestHideAtTheEnd) {
    UseTuning([](Games::Setting& _s) { _s._hairAutoCut = 3; });
    MakePool(8);
    Character* character = InTheChair();
    auto good = Strands(character, CutTypes::Yes, 12);
    auto keep = Strands(character, CutTypes::No, 2);
    // Four of the twelve are left, one more than the three that may remain, so the haircut is not
    // done yet.
    CutAll(good, 8);
    character->AnalyseHairCut();
    EXPECT_FALSE(character->HairCutDone());
    character->AnalyseHairCutEnd();  // not done: nothing hides
    EXPECT_TRUE(good[8]->GetNode().ActiveSelf());

    // The ninth cut leaves three, which is the limit itself and already counts as done.
    good[8]->Cut();
    character->AnalyseHairCut();
    EXPECT_TRUE(character->HairCutDone());
    character->AnalyseHairCutEnd();
    for (int i = 0; i < 12; ++i)
        EXPECT_FALSE(good[i]->GetNode().ActiveSelf()) << i;
    for (HairMesh* mesh : keep)
        EXPECT_TRUE(mesh->GetNode().ActiveSelf());
    // The sweep's cache knows which strands are hidden without being cut.
    ASSERT_EQ(character->HairMeshCache().size(), 5u);
    int hidden = 0;
    for (const auto& entry : character->HairMeshCache())
        hidden += entry.hidden ? 1 : 0;
    // The cache holds five strands, three leftovers and two to keep. Only the leftovers are marked
    // hidden; the nine cut ones are no longer in it.
    EXPECT_EQ(hidden, 3);
}

TEST(CharacterScore, ACustomerWithoutHairIsDoneAtTheFirstStep) {
    Character* character = InTheChair();
    character->AnalyseHairCut();
    EXPECT_TRUE(character->HairCutDone());
}

// The strands belong to the customer, yet their cuts score through the level's chair. With the
// chair empty, even two wrong cuts leave the score at 0 and both strands on the list.
TEST(CharacterScore, ACutWithNoCustomerInTheChairOnlyHidesTheStrand) {
    MakePool(4);
    Character* character = Generate(Customer({}));
    auto strands = Strands(character, CutTypes::No, 2);
    strands[0]->Cut();  // no level at all
    Games::Levels::PreviewLevel::Install();
    strands[1]->Cut();  // a level with nobody in the chair
    for (HairMesh* mesh : strands)
        EXPECT_FALSE(mesh->GetNode().ActiveSelf());
    EXPECT_EQ(character->Score(), 0.0f);
    EXPECT_EQ(character->HairMeshes().size(), 2u);
}

}  // namespace
