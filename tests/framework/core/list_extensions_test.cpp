/*
 * Checks the list helpers for seeded picks, shuffling and conditional adding or removing. The
 * picks take a const list and depend on the seed alone, whereas Shuffle, AddIfNotContains and
 * RemoveIfContains change the list passed in. Log output is captured where a bad argument must be
 * reported instead of stopping the program.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "framework/core/list_extensions.h"

namespace Vesk::Tests {
namespace {

namespace LE = ListExtensions;

TEST(ListExtensions, ShuffleRandomItemVisitsEachItemOncePerBlockOfSeeds) {
    const std::vector<std::string> list{"a", "b", "c", "d"};
    for (int block = 0; block < 5; ++block) {
        std::set<std::string> seen;
        // A block is as many consecutive seeds as the list has items, here 0 to 3, then 4 to 7 and
        // so on. The set reaches four entries only if no item repeats within the block.
        for (int seed = block * 4; seed < block * 4 + 4; ++seed) {
            seen.insert(LE::ShuffleRandomItem(list, seed));
        }
        EXPECT_EQ(seen.size(), 4u) << "block " << block;
    }
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c", "d"})) << "the list is not changed";
    // The same seed gives the same item on every call.
    EXPECT_EQ(LE::ShuffleRandomItem(list, 9), LE::ShuffleRandomItem(list, 9));
}

TEST(ListExtensions, BlocksUseTheirOwnOrder) {
    // Over many blocks the first seed of a block does not always pick the same item.
    const std::vector<int> list{0, 1, 2, 3, 4, 5};
    std::set<int> firsts;
    for (int block = 0; block < 20; ++block)
        firsts.insert(LE::ShuffleRandomItem(list, block * 6));
    EXPECT_GT(firsts.size(), 1u);
}

TEST(ListExtensions, SeededShuffleIsAPermutationAndRepeatable) {
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b = a;
    LE::Shuffle(a, 42);
    LE::Shuffle(b, 42);
    EXPECT_EQ(a, b);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    // Comparing the sorted copy with the original values proves that no item was lost or doubled
    // by the shuffle.
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> one{9};
    LE::Shuffle(one, 1);
    EXPECT_EQ(one, std::vector<int>{9});
}

TEST(ListExtensions, EmptyListsLogTheIndexError) {
    Engine::LogCapture log;
    const std::vector<int> empty;
    // With nothing to pick, each call returns a default value, 0 for int, and logs one error,
    // hence the count of 3.
    EXPECT_EQ(LE::RandomItem(empty), 0);
    EXPECT_EQ(LE::RandomItem(empty, 3), 0);
    EXPECT_EQ(LE::ShuffleRandomItem(empty, 3), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains("Can't get a random item from an empty list !"));
}

TEST(ListExtensions, ANegativeSeedStaysInsideTheList) {
    Engine::LogCapture log;
    const std::vector<int> list{5, 6, 7};
    // In C++ -4 % 3 is -1, so a plain remainder would index before the first item. The pick must
    // land inside the list and log one warning.
    int item = LE::ShuffleRandomItem(list, -4);
    EXPECT_TRUE(item == 5 || item == 6 || item == 7);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}

TEST(ListExtensions, AddAndRemoveIfContains) {
    std::vector<int> list{1, 2, 2, 3};
    LE::AddIfNotContains(list, 2);
    // Items are tested one by one: 1 is already there and is skipped, while 4 and 5 are appended
    // in order.
    LE::AddIfNotContains(list, std::vector<int>{4, 1, 5});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 2, 3, 4, 5}));
    LE::RemoveIfContains(list, 2);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5})) << "only the first equal one goes";
    // The 9 is not in the list and is ignored without stopping the removal of 5 and 1.
    LE::RemoveIfContains(list, std::vector<int>{9, 5, 1});
    EXPECT_EQ(list, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(LE::FirstItem(list), 2);
    EXPECT_EQ(LE::LastItem(list), 4);
}

}  // namespace
}  // namespace Vesk::Tests
