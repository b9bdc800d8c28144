/*
 * Checks the order and the counts of a strand pool that works as a queue: spawning takes the
 * strand at the front, giving one back puts it at the end. The pool is reached through static
 * calls, so each test first makes one with MakePool. Created strands and free strands are counted
 * apart, which lets the tests tell reuse from creation.
 */
#include "characters/hair_mesh_pool.h"

#include <gtest/gtest.h>

#include <vector>

#include "character_fixture.h"
#include "engine/log/log.h"

namespace {

using namespace CharacterTests;
using Games::HairMesh;
using Games::HairMeshPool;

TEST(HairMeshPool, HandsOutTheOldestFreeStrandAndCreatesOnlyWhenEmpty) {
    HairMeshPool* pool = MakePool(3);
    ASSERT_EQ(HairMeshPool::instance(), pool);
    EXPECT_EQ(HairMeshPool::CreatedCount(), 3);
    EXPECT_EQ(HairMeshPool::NumberOfInstance(), 3);
    std::vector<HairMesh*> made;
    for (const auto& ref : HairMeshPool::FreeHairMeshes()) {
        EXPECT_FALSE(ref->GetNode().ActiveSelf()) << "free strands are hidden";
        EXPECT_EQ(ref->GetNode().Parent(), &pool->GetNode());
        // Kept in list order, front first, to compare with the order of the spawns.
        made.push_back(ref.Get());
    }
    ASSERT_EQ(made.size(), 3u);

    for (HairMesh* expected : made) {
        HairMesh* spawned = HairMeshPool::Spawn();
        EXPECT_EQ(spawned, expected);
        EXPECT_TRUE(spawned->GetNode().ActiveSelf());
    }
    EXPECT_EQ(HairMeshPool::NumberOfInstance(), 0);

    // Past the pool's size: a new strand, not counted and not parented, and a warning once.
    Engine::LogCapture log;
    HairMesh* extra = HairMeshPool::Spawn();
    EXPECT_TRUE(log.Contains("The strand pool ran out after 3 strands", Engine::LogLevel::Warning));
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(HairMeshPool::CreatedCount(), 4);
    EXPECT_EQ(extra->GetNode().Parent(), nullptr);
    EXPECT_EQ(HairMeshPool::NumberOfInstance(), 0);

    // Given back in this order, handed out in the same order; the extra strand joins the pool.
    const std::vector<HairMesh*> back = {made[2], extra, made[0], made[1]};
    // The free list is empty here, so it ends up exactly as back: strand 2, extra, strand 0,
    // strand 1.
    for (HairMesh* mesh : back)
        HairMeshPool::Despawn(mesh);
    EXPECT_EQ(HairMeshPool::NumberOfInstance(), 4);
    EXPECT_EQ(extra->GetNode().Parent(), &pool->GetNode());
    EXPECT_FALSE(extra->GetNode().ActiveSelf());
    for (HairMesh* expected : back)
        EXPECT_EQ(HairMeshPool::Spawn(), expected);
    EXPECT_EQ(HairMeshPool::CreatedCount(), 4);
    HairMeshPool::Spawn();  // empty again: a new strand, without a second warning
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}

TEST(HairMeshPool, ASecondHeadReusesTheStrandsGivenBackEarliestFirst) {
    // Without jitter the 40-pixel image gives 6 × 6 = 36 strands, which leaves 4 of the 40 in the
    // pool.
    UseTuning([](Games::Setting& _s) { _s._hairDotDistanceRandom = 0.0f; });
    MakePool(40);
    auto* pattern = Games::HairPattern::Build(Pattern(Filled(40, 40, kKeep), 10.0f),
                                              Engine::Node::Create("root"));
    pattern->Generate(nullptr, Games::HairPattern::HairTypes::Hair);
    std::vector<HairMesh*> first;
    for (const auto& ref : pattern->HairMeshes())
        first.push_back(ref.Get());
    ASSERT_EQ(first.size(), 36u);
    // The four strands the first head did not take come out before the ones it gives back.
    std::vector<HairMesh*> expected;
    // Read before the first head is destroyed, while the list still holds just the leftovers.
    for (const auto& ref : HairMeshPool::FreeHairMeshes())
        expected.push_back(ref.Get());
    // The free list once the first head is given back: the 4 leftovers, then its 36 strands in
    // their own order. The second head therefore takes the 4 leftovers and strands 0 to 31 of the
    // first.
    expected.insert(expected.end(), first.begin(), first.end());

    pattern->DestroyGenerateHair();
    EXPECT_TRUE(pattern->HairMeshes().empty());
    EXPECT_EQ(HairMeshPool::NumberOfInstance(), 40);
    pattern->Generate(nullptr, Games::HairPattern::HairTypes::Hair);
    ASSERT_EQ(pattern->HairMeshes().size(), 36u);
    for (size_t i = 0; i < 36; ++i)
        EXPECT_EQ(pattern->HairMeshes()[i].Get(), expected[i]) << i;
    EXPECT_EQ(HairMeshPool::CreatedCount(), 40) << "a warm pool creates no strand";
}

TEST(HairMeshPool, ANewerPoolReplacesTheOlderOne) {
    HairMeshPool* older = MakePool(2);
    HairMeshPool* newer = MakePool(5);
    EXPECT_EQ(HairMeshPool::instance(), newer);
    EXPECT_TRUE(older->IsDestroying());
    // The static counts follow the newer pool alone: 5 free strands, not 2 + 5 = 7.
    EXPECT_EQ(HairMeshPool::NumberOfInstance(), 5);
    EXPECT_EQ(HairMeshPool::FreeHairMeshes().size(), 5u);
}

}  // namespace
