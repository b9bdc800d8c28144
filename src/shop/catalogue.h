#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/delegate.h"
#include "shop/save_adapter.h"
#include "shop/unlockable_asset.h"

namespace Shops {

class Shop;
class Category;
class Group;

class Item : public UnlockableAsset {
  public:
    Group* GetGroup() const { return m_group; }
    int Weight() const { return m_weight; }
    // Remembers the group and takes the unlocked state from the default or the save.
    void Initialize(Group& _group);

    int m_weight = 1;

  protected:
    virtual void OnInitialize() = 0;
    void IsUnlockedToSave(bool _value) override;

    Group* m_group = nullptr;
};

// A cutting tool: its icon and the tool template it equips (asset paths).
class ItemCutter : public Item {
  public:
    static constexpr std::string_view kClassName = "Shops.ItemCutter";
    const std::string& Sprite() const { return m_sprite; }
    const std::string& Cutter() const { return cutter; }

    std::string m_sprite;
    std::string cutter;

  protected:
    void OnInitialize() override {}
};

// A VIP customer: its icon and the customer template (asset paths).
class ItemVIP : public Item {
  public:
    static constexpr std::string_view kClassName = "Shops.ItemVIP";
    const std::string& Sprite() const { return m_sprite; }
    const std::string& Character() const { return character; }

    std::string m_sprite;
    std::string character;

  protected:
    void OnInitialize() override {}
};

class Group : public UnlockableAsset {
  public:
    Category* GetCategory() const { return m_category; }
    const std::vector<std::unique_ptr<Item>>& Items() const { return m_items; }
    int WeightTotal() const { return m_weightTotal; }
    void Initialize(Category& _category);

    std::vector<std::unique_ptr<Item>> m_items;

  protected:
    virtual void OnInitialize() = 0;
    void IsUnlockedToSave(bool _value) override;

    Category* m_category = nullptr;
    int m_weightTotal = 0;
};

// A page of items, one random unlock at a price in coins.
class Coin : public Group {
  public:
    static constexpr std::string_view kClassName = "Shops.Coin";
    int Cost() const { return m_cost; }
    int m_cost = 0;

  protected:
    void OnInitialize() override {}
};

class Key : public Group {
  public:
    static constexpr std::string_view kClassName = "Shops.Key";

  protected:
    void OnInitialize() override {}
};

class RewardedVideo : public Group {
  public:
    static constexpr std::string_view kClassName = "Shops.RewardedVideo";

  protected:
    void OnInitialize() override {}
};

// Unlocks an item after a number of rewarded videos that grows with the items already unlocked.
class RewardedVideoIncremental : public RewardedVideo {
  public:
    static constexpr std::string_view kClassName = "Shops.RewardedVideoIncremental";
    // Once every item is unlocked there is nothing left to earn: the cost is 0.
    int Cost() const { return AllUnlocked() ? 0 : m_costToUnlockItem; }
    int NbUnlockedItems() const;
    // After each watched video: true when enough were watched and the caller should unlock;
    // always false once every item is unlocked.
    bool UpdateCost();

    std::vector<int> m_nbRVToWatchByItem;

  protected:
    void OnInitialize() override { m_costToUnlockItem = CostForNextItem(); }

  private:
    bool AllUnlocked() const { return NbUnlockedItems() >= static_cast<int>(m_items.size()); }
    int CostForNextItem() const;
    int m_costToUnlockItem = 0;
};

class Category : public UnlockableAsset {
  public:
    Shop* GetShop() const { return m_shop; }
    const std::vector<std::unique_ptr<Group>>& Groups() const { return m_groups; }
    void Initialize(Shop& _shop);
    // The first item with this identifier, groups in order, then items in order.
    Item* GetItem(const std::string& _id) const;

    std::vector<std::unique_ptr<Group>> m_groups;

  protected:
    virtual void OnInitialize() = 0;
    void IsUnlockedToSave(bool _value) override;

    Shop* m_shop = nullptr;
};

// A category that remembers one selected item (the equipped cutting tool).
class Selectable : public Category {
  public:
    static constexpr std::string_view kClassName = "Shops.Selectable";
    Item* SelectedItemDefault() const { return m_selectedItemDefault; }
    Item* SelectedItem() const { return m_selectedItem; }
    // Does not check that the item is unlocked; callers do.
    void SetSelectedItem(Item& _selectedItem);
    void SetSavedSelectedItem();

    Vesk::Multicast<Item*> OnSelectedItem;
    Vesk::Multicast<Item*> OnUnselectedItem;

    Item* m_selectedItemDefault = nullptr;

  protected:
    void OnInitialize() override;

  private:
    Item* m_selectedItem = nullptr;
};

class Poolable : public Category {
  public:
    static constexpr std::string_view kClassName = "Shops.Poolable";

  protected:
    void OnInitialize() override {}
};

class Shop : public UnlockableAsset {
  public:
    static constexpr std::string_view kClassName = "Shops.Shop";
    SaveAdapter* Save() const { return m_save.get(); }
    const std::vector<std::unique_ptr<Category>>& Categories() const { return m_categories; }
    // Called once per run, after the player records are loaded.
    void Initialize();

    std::unique_ptr<SaveAdapter> m_save;
    std::vector<std::unique_ptr<Category>> m_categories;

  protected:
    void IsUnlockedToSave(bool _value) override;
};

}  // namespace Shops
