/*
 * Takes a shop from JSON to its saved record and checks what comes out at each stage. The shop
 * comes from LoadShop for the shipped catalogue, or from DecodeShop for a small inline one.
 * Initialize then applies the saved selection and unlocks, or the default when the record names no
 * known item, and the tests read the result back through categories, groups and items. A temp
 * folder is created before the shop wherever saves matter, so each test begins with no record.
 * Saved state is read back through a new record after a flush, not from the live shop.
 */
#include "shop/catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/player_shop.h"
#include "engine/assets/temp_folder.h"
#include "engine/log/log.h"
#include "framework/saves/save_writer.h"
#include "shop/catalogue_loader.h"

namespace {

using Engine::OrderedJson;

// The shipped catalogue's identifiers.
const std::string kClippers = "0c3c5c36-439d-43c0-b07c-dfe8dd161395";
const std::string kScissors = "e90d6ba3-1ad7-41bb-a5ef-11a504a6cd8f";
const std::string kSaw = "994fe14c-2954-47e4-98d5-c91b4b4626f2";
const std::string kMayor = "df88b448-1996-4bdb-ad57-c3cd0178ebcc";

// Category 0 is taken to be the tools. The result is null when that category is not Selectable,
// and at() throws when the shop has no categories. The shop owns the category, so the pointer must
// not outlive it.
Shops::Selectable* Tools(Shops::Shop& _shop) {
    return dynamic_cast<Shops::Selectable*>(_shop.Categories().at(0).get());
}

// Flushes first so that pending writes reach the disk, then loads a new record. The tests
// therefore see what was stored and not what the shop still holds in memory.
std::unique_ptr<Saves::PlayerShop> SavedShop() {
    Vesk::Saves::SaveWriter::Flush();
    auto record = Saves::PlayerShop::Create(Saves::PlayerShop::kSaveName);
    record->Load();
    return record;
}

// Prepares a record for a shop to find. Call it before Initialize, which is where the selection is
// restored; the flush makes sure the record is on disk by then.
void Save(const std::string& _selected, const std::vector<std::string>& _unlocked) {
    auto record = Saves::PlayerShop::Create(Saves::PlayerShop::kSaveName);
    record->SetLastCutterUsed(_selected);
    for (const auto& id : _unlocked)
        record->UnlockCutter(id);
    record->Save();
    Vesk::Saves::SaveWriter::Flush();
}

TEST(ShopCatalogue, ShippedCatalogueHasTheFiveToolsOverRisingCoinGroups) {
    // The capture has to exist before LoadShop, or the loader's warnings would go uncounted.
    Engine::LogCapture log;
    auto shop = Shops::LoadShop();
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    ASSERT_EQ(shop->Categories().size(), 2u);
    Shops::Selectable* tools = Tools(*shop);
    ASSERT_NE(tools, nullptr);
    ASSERT_NE(dynamic_cast<Shops::Poolable*>(shop->Categories()[1].get()), nullptr);

    std::vector<std::string> labels;
    // Starting from 0 with a strict comparison also demands that the first group has a positive
    // cost, and that no two neighbouring groups cost the same.
    int previousCost = 0;
    for (const auto& group : tools->Groups()) {
        auto* coin = dynamic_cast<Shops::Coin*>(group.get());
        ASSERT_NE(coin, nullptr) << group->Label();
        EXPECT_GT(coin->Cost(), previousCost);
        previousCost = coin->Cost();
        for (const auto& item : group->Items()) {
            EXPECT_NE(dynamic_cast<Shops::ItemCutter*>(item.get()), nullptr);
            // 36 is the length of a UUID written as text: 32 hex digits and 4 hyphens.
            EXPECT_EQ(item->ID().size(), 36u);
            labels.push_back(item->Label());
        }
    }
    // With a single group the rising-cost check above would have nothing to compare.
    EXPECT_GE(tools->Groups().size(), 2u);
    // Labels were gathered group by group, so this pins the order across groups as well as the set
    // of tools.
    EXPECT_EQ(labels,
              (std::vector<std::string>{"Clippers", "Scissors", "Blade", "Circular saw", "Gun"}));
    ASSERT_NE(tools->SelectedItemDefault(), nullptr);
    EXPECT_EQ(tools->SelectedItemDefault()->ID(), kClippers);
}

TEST(ShopCatalogue, FirstStartSelectsAndSavesTheDefault) {
    TestSupport::TempFolder folder;
    auto shop = Shops::LoadShop();
    int selected = 0;
    // Added before Initialize because the default is selected in there; a later listener would
    // miss the event.
    Tools(*shop)->OnSelectedItem.Add(nullptr, [&](Shops::Item*) { ++selected; });
    shop->Initialize();

    for (const auto& category : shop->Categories()) {
        for (const auto& group : category->Groups()) {
            // The total matches the item count when each item weighs 1, the weight an item gets
            // when the catalogue gives none.
            EXPECT_EQ(group->WeightTotal(), static_cast<int>(group->Items().size()));
            for (const auto& item : group->Items()) {
                // Walks both categories: the default tool is open and everything else starts
                // locked.
                EXPECT_EQ(item->IsUnlocked(), item->ID() == kClippers) << item->Label();
            }
        }
    }
    ASSERT_NE(Tools(*shop)->SelectedItem(), nullptr);
    EXPECT_EQ(Tools(*shop)->SelectedItem()->ID(), kClippers);
    EXPECT_EQ(selected, 1);
    // The default is written to the record as well, so the next start finds a saved selection.
    EXPECT_EQ(SavedShop()->LastCutterUsed(), kClippers);
    EXPECT_EQ(folder.Count(), 1);  // only the shop record
}

TEST(ShopCatalogue, SavedSelectionIsRestoredOrFallsBackToTheDefault) {
    struct Case {
        std::string saved;
        std::string expected;
    };
    const Case cases[] = {
        {kScissors, kScissors},  // restored as saved even though it is locked
        {kSaw, kSaw},
        {"no-such-item", kClippers},
        {"", kClippers},
    };
    for (const Case& c : cases) {
        // A folder per case keeps the record of one case from being restored in the next.
        TestSupport::TempFolder folder;
        // The saw is unlocked in each case, whatever is selected. This separates the two saved
        // facts: the selection may fall back while the unlock list still applies.
        Save(c.saved, {kSaw});
        auto shop = Shops::LoadShop();
        shop->Initialize();
        ASSERT_NE(Tools(*shop)->SelectedItem(), nullptr);
        EXPECT_EQ(Tools(*shop)->SelectedItem()->ID(), c.expected) << c.saved;
        EXPECT_TRUE(Tools(*shop)->GetItem(kSaw)->IsUnlocked());
        // Holds in the first case too, where the scissors are the selected tool: restoring a
        // selection does not unlock the item.
        EXPECT_FALSE(Tools(*shop)->GetItem(kScissors)->IsUnlocked());
    }
}

// Follows one item through lock and unlock calls, then an item from the other category, to show
// that both end up in the same saved list.
TEST(ShopCatalogue, UnlockingNeverRelocksAndSharesOneSavedList) {
    TestSupport::TempFolder folder;
    auto shop = Shops::LoadShop();
    shop->Initialize();
    Shops::Item* scissors = Tools(*shop)->GetItem(kScissors);
    Shops::Item* mayor = shop->Categories()[1]->GetItem(kMayor);
    ASSERT_TRUE(scissors && mayor);
    std::vector<bool> events;
    scissors->OnisUnlockedChanged.Add(nullptr, [&](bool _v) { events.push_back(_v); });

    scissors->SetIsUnlocked(false);  // locked stays locked, but it is stored and reported
    EXPECT_FALSE(scissors->IsUnlocked());
    scissors->SetIsUnlocked(true);
    scissors->SetIsUnlocked(false);  // unlocked: ignored
    EXPECT_TRUE(scissors->IsUnlocked());
    // Three calls, two events: the attempt to lock an unlocked item is dropped before listeners
    // hear of it.
    EXPECT_EQ(events, (std::vector<bool>{false, true}));

    mayor->SetIsUnlocked(true);
    scissors->SetIsUnlocked(true);
    // The list follows the order of unlocking and spans both categories. Unlocking the scissors a
    // second time adds no duplicate. The clippers, open by default, are not in it.
    EXPECT_EQ(SavedShop()->UnlockedCutter(), (std::vector<std::string>{kScissors, kMayor}));
}

// Counts what reaches the save.
class CountingAdapter : public Shops::ShopSaveAdapter {
  public:
    // Counts and then forwards to the base adapter, so the selection still reaches the record that
    // the test reads at the end.
    void SetCategorySelectedItem(const std::string& _c, const std::string& _i) override {
        ++selectionWrites;
        ShopSaveAdapter::SetCategorySelectedItem(_c, _i);
    }
    int selectionWrites = 0;
};

TEST(ShopCatalogue, SelectingTheSelectedItemDoesNothing) {
    TestSupport::TempFolder folder;
    auto shop = Shops::LoadShop();
    auto adapter = std::make_unique<CountingAdapter>();
    // Taken before the move, since the unique_ptr is empty afterwards. The shop owns the adapter
    // from then on, and this pointer is good as long as the shop keeps it.
    CountingAdapter* counting = adapter.get();
    // Must be in place before Initialize, which makes the first selection write.
    shop->m_save = std::move(adapter);
    shop->Initialize();
    Shops::Selectable* tools = Tools(*shop);
    std::vector<std::string> order;
    // Both listeners are added after Initialize, so the order list starts without the default's
    // own event.
    tools->OnSelectedItem.Add(nullptr,
                              [&](Shops::Item* _i) { order.push_back("+" + _i->Label()); });
    tools->OnUnselectedItem.Add(nullptr,
                                [&](Shops::Item* _i) { order.push_back("-" + _i->Label()); });
    EXPECT_EQ(counting->selectionWrites, 1);  // the first start's default

    // Selecting the current item again neither writes nor raises an event; the order list below
    // has no entry for it.
    tools->SetSelectedItem(*tools->GetItem(kClippers));
    EXPECT_EQ(counting->selectionWrites, 1);
    tools->SetSelectedItem(*tools->GetItem(kScissors));
    EXPECT_EQ(counting->selectionWrites, 2);
    // The old item is reported as unselected before the new one is reported as selected.
    EXPECT_EQ(order, (std::vector<std::string>{"-Clippers", "+Scissors"}));
    EXPECT_EQ(SavedShop()->LastCutterUsed(), kScissors);
}

TEST(ShopCatalogue, LookupOrderIncrementalCostAndLoaderMistakes) {
    TestSupport::TempFolder folder;
    // Two sound groups with mistakes mixed in: the id "a" occurs in both groups, one item has an
    // unknown kind, one has no id, and the last group has an unknown kind.
    const char* text = R"({
      "m_ID": "shop", "m_categories": [
        {"kind": "Selectable", "m_ID": "c", "m_selectedItemDefault": "a", "m_groups": [
          {"kind": "RewardedVideoIncremental", "m_ID": "g1", "m_nbRVToWatchByItem": [2, 3],
           "m_items": [
             {"kind": "ItemCutter", "m_ID": "a", "m_label": "first", "m_weight": 2},
             {"kind": "ItemCutter", "m_ID": "b", "m_label": "b"}]},
          {"kind": "Coin", "m_ID": "g2", "m_items": [
             {"kind": "ItemCutter", "m_ID": "a", "m_label": "second"},
             {"kind": "Hat", "m_ID": "h"},
             {"kind": "ItemVIP", "m_label": "no id"}]},
          {"kind": "Bogus"}]}]})";
    Engine::LogCapture log;
    // The second argument is the name the loader puts in front of its messages. Bad entries are
    // reported by position and skipped, and decoding goes on.
    auto shop = Shops::DecodeShop(*Engine::Json::Parse(text, "test"), "test.json");
    EXPECT_TRUE(log.Contains("test.json, category 0 group 1 item 1: unknown item kind \"Hat\""));
    EXPECT_TRUE(log.Contains("category 0 group 1 item 2: has no \"m_ID\""));
    EXPECT_TRUE(log.Contains("category 0 group 2: unknown group kind \"Bogus\""));
    shop->Initialize();

    Shops::Selectable* c = Tools(*shop);
    // Two of the three groups are left, as the one of unknown kind was dropped.
    ASSERT_EQ(c->Groups().size(), 2u);
    EXPECT_EQ(c->GetItem("a")->Label(), "first");  // groups in order, then items
    EXPECT_EQ(c->GetItem("zz"), nullptr);
    // 2 for "a" plus the default 1 for "b".
    EXPECT_EQ(c->Groups()[0]->WeightTotal(), 3);

    auto* rv = dynamic_cast<Shops::RewardedVideoIncremental*>(c->Groups()[0].get());
    ASSERT_NE(rv, nullptr);
    // Nothing unlocked yet: 2 videos for the first item, then 3 for the next.
    EXPECT_EQ(rv->Cost(), 2);
    // Each call counts one watched video and returns true when the count is reached. With a cost
    // of 2 the first call gives false and the second true. The group does not unlock the item
    // itself; the caller does that next.
    EXPECT_FALSE(rv->UpdateCost());
    EXPECT_TRUE(rv->UpdateCost());
    rv->Items()[0]->SetIsUnlocked(true);
    // The cost for the next item was read before the unlock: one item unlocked → 3.
    EXPECT_EQ(rv->Cost(), 2);
    // The cost still stood at 2 when this round began, so the second item also opens on the second
    // call.
    EXPECT_FALSE(rv->UpdateCost());
    EXPECT_TRUE(rv->UpdateCost());
    rv->Items()[1]->SetIsUnlocked(true);
    // Everything unlocked: nothing left to pay for, no index past the table, no more unlocks.
    EXPECT_EQ(rv->Cost(), 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(rv->UpdateCost());
    EXPECT_EQ(rv->Cost(), 0);
}

TEST(ShopCatalogue, IncrementalGroupUnlockedFromTheStartCostsNothing) {
    TestSupport::TempFolder folder;
    // The table runs past the items, so the slot after the last item holds a count.
    const char* text = R"({"m_ID": "shop", "m_categories": [
        {"kind": "Poolable", "m_ID": "c", "m_groups": [
          {"kind": "RewardedVideoIncremental", "m_ID": "g", "m_nbRVToWatchByItem": [2, 4, 6],
           "m_items": [{"kind": "ItemVIP", "m_ID": "v", "m_isUnlockedDefault": true}]}]}]})";
    auto shop = Shops::DecodeShop(*Engine::Json::Parse(text, "test"), "test.json");
    shop->Initialize();
    auto* rv = dynamic_cast<Shops::RewardedVideoIncremental*>(
        shop->Categories().at(0)->Groups().at(0).get());
    ASSERT_NE(rv, nullptr);
    // One item is unlocked and the table has an entry at index 1, so a plain lookup would give 4.
    // The 0 shows that the number of items ends the sequence, not the length of the table.
    EXPECT_EQ(rv->Cost(), 0);
    EXPECT_FALSE(rv->UpdateCost());
}

// Wrong-typed fields once threw out of the loader; beyond-range numbers wrapped.
TEST(ShopCatalogue, WrongTypesAndOutOfRangeNumbersAreReportedAndDefaulted) {
    // Each bad value sits in a field of its own, so the messages can be told apart.
    // 18446744073709551615 is 2^64 - 1, which would turn into -1 if it were cut down to 32 bits.
    const char* text = R"({
      "m_ID": "shop", "m_save": {"kind": 3}, "m_categories": [
        {"kind": ["Selectable"], "m_ID": "x"},
        {"kind": "Poolable", "m_ID": "c", "m_label": 12, "m_isUnlockedDefault": "yes",
         "m_groups": [
          {"kind": "Coin", "m_ID": "g", "m_cost": 18446744073709551615, "m_items": [
             {"kind": 7, "m_ID": "bad"},
             {"kind": "ItemVIP", "m_ID": "v", "m_weight": 1e300, "character": 4}]},
          {"kind": "RewardedVideoIncremental", "m_ID": "r",
           "m_nbRVToWatchByItem": [3, 18446744073709551615, -9223372036854775808, 2.5, "4"]},
          {"kind": "Coin", "m_ID": "big", "m_cost": 99999999999999999999999}]}]})";
    Engine::LogCapture log;
    auto shop = Shops::DecodeShop(*Engine::Json::Parse(text, "test"), "test.json");
    // The numbers in the messages count entries as they stand in the JSON, skipped ones included.
    // That is why the one category that survives is still called category 1.
    for (const char* says :
         {"the shop: \"kind\" should be a text", "category 0: \"kind\" should be a text",
          "category 1: \"m_label\" should be a text",
          "category 1: \"m_isUnlockedDefault\" should be true or false",
          "category 1 group 0: \"m_cost\" should be a 32-bit integer",
          "category 1 group 0 item 0: \"kind\" should be a text",
          "category 1 group 0 item 1: \"m_weight\" should be a 32-bit integer",
          "category 1 group 0 item 1: \"character\" should be a text",
          "category 1 group 1: \"m_nbRVToWatchByItem\" entry 1 should be a 32-bit integer",
          "category 1 group 1: \"m_nbRVToWatchByItem\" entry 4 should be a 32-bit integer",
          "category 1 group 2: \"m_cost\" should be a 32-bit integer"}) {
        EXPECT_TRUE(log.Contains(says, Engine::LogLevel::Warning)) << says;
    }
    ASSERT_EQ(shop->Categories().size(), 1u);
    const auto& groups = shop->Categories()[0]->Groups();
    ASSERT_EQ(groups.size(), 3u);
    // Casting to a reference throws if the group is not a Coin, so a wrong kind fails the test
    // instead of leading to a null pointer.
    auto cost = [](const auto& _group) { return dynamic_cast<Shops::Coin&>(*_group).Cost(); };
    EXPECT_EQ(cost(groups[0]), 0);
    // The item whose kind is a number is dropped, while the one with a bad weight stays and gets
    // the default weight.
    ASSERT_EQ(groups[0]->Items().size(), 1u);
    EXPECT_EQ(groups[0]->Items()[0]->Weight(), 1);
    auto* rv = dynamic_cast<Shops::RewardedVideoIncremental*>(groups[1].get());
    ASSERT_NE(rv, nullptr);
    // Bad table entries are left out, not replaced by 0, so of the five values just the 3 remains.
    EXPECT_EQ(rv->m_nbRVToWatchByItem, (std::vector<int>{3}));
    EXPECT_EQ(cost(groups[2]), 0);
}

}  // namespace
