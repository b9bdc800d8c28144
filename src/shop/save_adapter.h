#pragma once

#include <memory>
#include <string>

#include "economy/player_shop.h"

namespace Shops {

// Where the catalogue keeps its unlocked states and selection.
class SaveAdapter {
  public:
    virtual ~SaveAdapter() = default;
    virtual void Load() = 0;
    virtual void Save() = 0;
    virtual void SetShopIsUnlocked(const std::string& _shopID, bool _value) = 0;
    virtual bool ShopIsUnlocked(const std::string& _shopID) = 0;
    virtual void SetCategoryIsUnlocked(const std::string& _categoryID, bool _value) = 0;
    virtual bool CategoryIsUnlocked(const std::string& _categoryID) = 0;
    virtual void SetCategorySelectedItem(const std::string& _categoryID,
                                         const std::string& _itemID) = 0;
    virtual std::string CategorySelectedItem(const std::string& _categoryID) = 0;
    virtual void SetGroupIsUnlocked(const std::string& _groupID, bool _value) = 0;
    virtual bool GroupIsUnlocked(const std::string& _groupID) = 0;
    virtual void SetItemIsUnlocked(const std::string& _itemID, bool _value) = 0;
    virtual bool ItemIsUnlocked(const std::string& _itemID) = 0;
};

// Everything in the PlayerShop record: only item unlocks (one list for every category) and one
// selection slot are stored; shop, categories and groups always count as unlocked.
class ShopSaveAdapter : public SaveAdapter {
  public:
    static constexpr std::string_view kClassName = "Shops.ShopSaveAdapter";

    void Load() override;
    void Save() override;
    void SetShopIsUnlocked(const std::string&, bool) override {}
    bool ShopIsUnlocked(const std::string&) override { return true; }
    void SetCategoryIsUnlocked(const std::string&, bool) override {}
    bool CategoryIsUnlocked(const std::string&) override { return true; }
    void SetCategorySelectedItem(const std::string& _categoryID,
                                 const std::string& _itemID) override;
    std::string CategorySelectedItem(const std::string& _categoryID) override;
    void SetGroupIsUnlocked(const std::string&, bool) override {}
    bool GroupIsUnlocked(const std::string&) override { return true; }
    void SetItemIsUnlocked(const std::string& _itemID, bool _value) override;
    bool ItemIsUnlocked(const std::string& _itemID) override;

    Saves::PlayerShop* PlayerShop() const { return playerShop.get(); }

    std::string saveName = Saves::PlayerShop::kSaveName;

  private:
    // Before Load() every question is answered from an empty record.
    Saves::PlayerShop& Record();

    std::unique_ptr<Saves::PlayerShop> playerShop;
};

}  // namespace Shops
