/*
 * Answers the catalogue's questions about item unlocks and selection from a single PlayerShop
 * record. The setters change that record and write it out at once, while Load replaces it with a
 * new one.
 */
#include "shop/save_adapter.h"

namespace Shops {

void ShopSaveAdapter::Load() {
    playerShop = Saves::PlayerShop::Create(Saves::PlayerShop::kSaveName);
    playerShop->Load();
}

void ShopSaveAdapter::Save() {
    // With no record there is nothing to write; the setters get past this check because Record()
    // has just created one.
    if (playerShop)
        playerShop->Save();
}

Saves::PlayerShop& ShopSaveAdapter::Record() {
    if (!playerShop)
        playerShop = Saves::PlayerShop::Create(Saves::PlayerShop::kSaveName);
    return *playerShop;
}

void ShopSaveAdapter::SetCategorySelectedItem(const std::string&, const std::string& _itemID) {
    Record().SetLastCutterUsed(_itemID);
    Save();
}

std::string ShopSaveAdapter::CategorySelectedItem(const std::string&) {
    return Record().LastCutterUsed();
}

void ShopSaveAdapter::SetItemIsUnlocked(const std::string& _itemID, bool _value) {
    if (_value) {
        Record().UnlockCutter(_itemID);
    } else {
        Record().LockCutter(_itemID);
    }
    Save();
}

bool ShopSaveAdapter::ItemIsUnlocked(const std::string& _itemID) {
    return Record().CutterIsUnlocked(_itemID);
}

}  // namespace Shops
