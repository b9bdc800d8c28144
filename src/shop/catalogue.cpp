/*
 * Links the shop's tree and keeps its unlocked and selected state in step with the save.
 * Shop::Initialize loads the save and then goes down through categories, groups and items. Each
 * stores its parent first, because finding the save adapter means climbing those links back to the
 * Shop. Later changes are written through the same links, so they reach the save only after
 * initialisation.
 */
#include "shop/catalogue.h"

#include "engine/log/log.h"

namespace Shops {
namespace {

// The adapter an element reports to, or null (logged) when it was never initialised.
SaveAdapter* AdapterOf(Shop* _shop, const UnlockableAsset& _element) {
    if (_shop && _shop->Save())
        return _shop->Save();
    Engine::Log::Warning("The shop element \"" + _element.Label() + "\" (" + _element.ID() +
                         ") changed before the shop was initialised; the change is not saved");
    return nullptr;
}

// Gives null as soon as a link is missing, as for an item whose group is not set yet; AdapterOf
// turns that into a warning.
Shop* ShopOfGroup(const Group* _group) {
    return _group && _group->GetCategory() ? _group->GetCategory()->GetShop() : nullptr;
}

}  // namespace

void Item::Initialize(Group& _group) {
    m_group = &_group;
    Shop* shop = ShopOfGroup(m_group);
    // The default wins over the save: an item unlocked by default stays so whatever was recorded.
    // Without an adapter only the default counts.
    m_isUnlocked =
        m_isUnlockedDefault || (shop && shop->Save() && shop->Save()->ItemIsUnlocked(ID()));
    OnInitialize();
}

void Item::IsUnlockedToSave(bool _value) {
    if (SaveAdapter* save = AdapterOf(ShopOfGroup(m_group), *this)) {
        save->SetItemIsUnlocked(ID(), _value);
    }
}

void Group::Initialize(Category& _category) {
    m_category = &_category;
    Shop* shop = m_category->GetShop();
    m_isUnlocked =
        m_isUnlockedDefault || (shop && shop->Save() && shop->Save()->GroupIsUnlocked(ID()));
    for (auto& item : m_items) {
        item->Initialize(*this);
        m_weightTotal += item->Weight();
    }
    // Comes after the items, because RewardedVideoIncremental counts the unlocked ones here to set
    // its first cost.
    OnInitialize();
}

void Group::IsUnlockedToSave(bool _value) {
    if (SaveAdapter* save = AdapterOf(ShopOfGroup(this), *this)) {
        save->SetGroupIsUnlocked(ID(), _value);
    }
}

int RewardedVideoIncremental::NbUnlockedItems() const {
    int n = 0;
    for (const auto& item : m_items)
        n += item->IsUnlocked() ? 1 : 0;
    return n;
}

int RewardedVideoIncremental::CostForNextItem() const {
    size_t index = static_cast<size_t>(NbUnlockedItems());
    // The unlocked count is the index: with counts 1, 2, 3 and one item unlocked, the cost is 2.
    // Past the end of the list it is 0.
    return index < m_nbRVToWatchByItem.size() ? m_nbRVToWatchByItem[index] : 0;
}

bool RewardedVideoIncremental::UpdateCost() {
    if (AllUnlocked())
        return false;
    // From a cost of 2, the first video leaves 1 and gives false; the second leaves 0, loads a new
    // cost and gives true.
    m_costToUnlockItem -= 1;
    if (m_costToUnlockItem > 0)
        return false;
    m_costToUnlockItem = CostForNextItem();
    return true;
}

void Category::Initialize(Shop& _shop) {
    m_shop = &_shop;
    m_isUnlocked = m_isUnlockedDefault || (_shop.Save() && _shop.Save()->CategoryIsUnlocked(ID()));
    for (auto& group : m_groups)
        group->Initialize(*this);
    // The groups must be ready by now, since Selectable searches their items here for the saved
    // selection.
    OnInitialize();
}

Item* Category::GetItem(const std::string& _id) const {
    for (const auto& group : m_groups) {
        for (const auto& item : group->Items()) {
            if (item->ID() == _id)
                return item.get();
        }
    }
    return nullptr;
}

void Category::IsUnlockedToSave(bool _value) {
    if (SaveAdapter* save = AdapterOf(m_shop, *this))
        save->SetCategoryIsUnlocked(ID(), _value);
}

void Selectable::SetSelectedItem(Item& _selectedItem) {
    if (m_selectedItem == &_selectedItem)
        return;
    // These listeners run while SelectedItem still returns the old item; the new one is saved and
    // stored before its own listeners run.
    if (m_selectedItem)
        OnUnselectedItem.Invoke(m_selectedItem);
    if (SaveAdapter* save = AdapterOf(m_shop, *this)) {
        save->SetCategorySelectedItem(ID(), _selectedItem.ID());
    }
    m_selectedItem = &_selectedItem;
    OnSelectedItem.Invoke(m_selectedItem);
}

void Selectable::SetSavedSelectedItem() {
    if (!m_shop || !m_shop->Save())
        return;
    if (Item* item = GetItem(m_shop->Save()->CategorySelectedItem(ID())))
        SetSelectedItem(*item);
}

void Selectable::OnInitialize() {
    SetSavedSelectedItem();
    // The default steps in only when the save named no known item. It takes the normal path, so it
    // is saved and announced too.
    if (!m_selectedItem && m_selectedItemDefault)
        SetSelectedItem(*m_selectedItemDefault);
}

void Shop::Initialize() {
    if (!m_save) {
        Engine::Log::Warning("The shop \"" + Label() +
                             "\" has no save adapter; nothing it unlocks "
                             "is kept");
    } else {
        // Must come before the unlocked states are read, here and in every element below.
        m_save->Load();
    }
    m_isUnlocked = m_isUnlockedDefault || (m_save && m_save->ShopIsUnlocked(ID()));
    for (auto& category : m_categories)
        category->Initialize(*this);
}

void Shop::IsUnlockedToSave(bool _value) {
    if (SaveAdapter* save = AdapterOf(this, *this))
        save->SetShopIsUnlocked(ID(), _value);
}

}  // namespace Shops
