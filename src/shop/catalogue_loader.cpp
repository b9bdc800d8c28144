/*
 * Builds the shop catalogue as a tree of owned objects: a shop holds categories, a category holds
 * groups, a group holds items. LoadShop reads the file and hands the JSON to DecodeShop, which
 * walks down through one Decoder. At each level below the shop the "kind" text picks the concrete
 * class first, then the shared fields are read, then the children. A bad value costs a warning and
 * a default, a bad element is dropped with all it contains, and its neighbours are still read.
 * Parent links and unlocked states are not set here; they belong to the Initialize methods of the
 * catalogue classes.
 */
#include "shop/catalogue_loader.h"

#include "engine/assets/files.h"
#include "engine/assets/paths.h"
#include "engine/log/log.h"

namespace Shops {
namespace {

using Engine::OrderedJson;

// Holds nothing but the source name for messages, so one Decoder serves the whole tree. The place
// passed down as _where grows with each level, as in "category 0 group 1 item 2".
class Decoder {
  public:
    explicit Decoder(std::string _source) : m_source(std::move(_source)) {}

    void Warn(const std::string& _where, const std::string& _what) const {
        Engine::Log::Warning(m_source + ", " + _where + ": " + _what);
    }

    // An absent key and an explicit null both give an empty text without a warning; a value of
    // another type gives an empty text with one. Callers decide whether empty matters.
    std::string Text(const OrderedJson& _j, const char* _key, const std::string& _where) const {
        auto it = _j.find(_key);
        if (it == _j.end() || it->is_null())
            return {};
        if (it->is_string())
            return it->get<std::string>();
        Warn(_where, std::string("\"") + _key + "\" should be a text");
        return {};
    }
    // The path of a data file; one that leads out of the data folder is refused (empty).
    std::string DataPath(const OrderedJson& _j, const char* _key, const std::string& _where) const {
        std::string path = Text(_j, _key, _where);
        std::string why;
        // An empty path passes through unchecked, so an omitted picture adds no warning here.
        // ResolveData serves only as a test: the path is returned as authored, not in resolved
        // form.
        if (path.empty() || Engine::Paths::ResolveData(path, nullptr, &why))
            return path;
        Warn(_where, std::string("\"") + _key + "\" names \"" + path + "\", which " + why);
        return {};
    }
    // Unlike Text, a null counts as a wrong type here: it warns and gives the default. Only an
    // absent key is silent.
    bool Flag(const OrderedJson& _j, const char* _key, bool _default,
              const std::string& _where) const {
        auto it = _j.find(_key);
        if (it == _j.end())
            return _default;
        if (it->is_boolean())
            return it->get<bool>();
        Warn(_where, std::string("\"") + _key + "\" should be true or false");
        return _default;
    }
    int Int(const OrderedJson& _j, const char* _key, int _default,
            const std::string& _where) const {
        auto it = _j.find(_key);
        if (it == _j.end())
            return _default;
        int32_t v = 0;
        // The value is used only when the read reports Ok, so a number that does not fit 32 bits
        // gives the default and not a cut-down value.
        if (Engine::Json::ToInt32(*it, v) == Engine::Json::NumberRead::Ok)
            return v;
        Warn(_where, std::string("\"") + _key + "\" should be a 32-bit integer");
        return _default;
    }
    // The result points into _j, so it is good only while that JSON lives. Null stands for both an
    // absent key and a wrong type, which lets callers skip their loop with one test; an empty list
    // is not null.
    const OrderedJson* List(const OrderedJson& _j, const char* _key,
                            const std::string& _where) const {
        auto it = _j.find(_key);
        if (it == _j.end())
            return nullptr;
        if (it->is_array())
            return &*it;
        Warn(_where, std::string("\"") + _key + "\" should be a list");
        return nullptr;
    }

    // The fields every element has; a missing identifier gets a fresh one, which no save will
    // ever match, so it is worth a warning.
    void Common(UnlockableAsset& _e, const OrderedJson& _j, const std::string& _where) const {
        _e.m_label = Text(_j, "m_label", _where);
        std::string id = Text(_j, "m_ID", _where);
        // The element keeps the identifier it was constructed with. An identifier of the wrong
        // type ends here too, after the warning from Text.
        if (id.empty()) {
            Warn(_where, "has no \"m_ID\"; a new one was made, so saves will not find it");
        } else {
            _e.m_ID = id;
        }
        _e.m_isUnlockedDefault = Flag(_j, "m_isUnlockedDefault", false, _where);
    }

    // Null means the kind is unknown, and the caller then skips the item. A refused or missing
    // asset path only leaves that field empty; the item stays.
    std::unique_ptr<Item> DecodeItem(const OrderedJson& _j, const std::string& _where) const {
        std::string kind = Text(_j, "kind", _where);
        std::unique_ptr<Item> item;
        if (kind == "ItemCutter") {
            // The concrete pointer is kept until the fields of this class are filled, because the
            // Item pointer it moves into does not have them.
            auto cutter = std::make_unique<ItemCutter>();
            cutter->m_sprite = DataPath(_j, "m_sprite", _where);
            cutter->cutter = DataPath(_j, "cutter", _where);
            item = std::move(cutter);
        } else if (kind == "ItemVIP") {
            auto vip = std::make_unique<ItemVIP>();
            vip->m_sprite = DataPath(_j, "m_sprite", _where);
            vip->character = DataPath(_j, "character", _where);
            item = std::move(vip);
        } else {
            Warn(_where, "unknown item kind \"" + kind + "\" (ItemCutter or ItemVIP); left out");
            return nullptr;
        }
        Common(*item, _j, _where);
        // An absent or unreadable weight counts as 1, the same as the member's own initial value.
        item->m_weight = Int(_j, "m_weight", 1, _where);
        return item;
    }

    // Works like DecodeItem one level up. An unknown kind returns before the children are looked
    // at, so it gives one warning for the group and none for its items.
    std::unique_ptr<Group> DecodeGroup(const OrderedJson& _j, const std::string& _where) const {
        std::string kind = Text(_j, "kind", _where);
        std::unique_ptr<Group> group;
        if (kind == "Coin") {
            auto coin = std::make_unique<Coin>();
            coin->m_cost = Int(_j, "m_cost", 0, _where);
            group = std::move(coin);
        } else if (kind == "Key") {
            group = std::make_unique<Key>();
        } else if (kind == "RewardedVideo") {
            group = std::make_unique<RewardedVideo>();
        } else if (kind == "RewardedVideoIncremental") {
            auto rv = std::make_unique<RewardedVideoIncremental>();
            if (const OrderedJson* counts = List(_j, "m_nbRVToWatchByItem", _where)) {
                // Bad entries are skipped, not replaced, so later ones move forward: [2, "x", 5]
                // becomes {2, 5}. The warning still gives the position in the authored list, here
                // 1.
                for (size_t i = 0; i < counts->size(); ++i) {
                    int32_t count = 0;
                    if (Engine::Json::ToInt32((*counts)[i], count) ==
                        Engine::Json::NumberRead::Ok) {
                        rv->m_nbRVToWatchByItem.push_back(count);
                    } else {
                        Warn(_where, "\"m_nbRVToWatchByItem\" entry " + std::to_string(i) +
                                         " should be a 32-bit integer; left out");
                    }
                }
            }
            group = std::move(rv);
        } else {
            Warn(_where, "unknown group kind \"" + kind +
                             "\" (Coin, Key, RewardedVideo or RewardedVideoIncremental); left out");
            return nullptr;
        }
        Common(*group, _j, _where);
        if (const OrderedJson* items = List(_j, "m_items", _where)) {
            for (size_t i = 0; i < items->size(); ++i) {
                // The number is the position in the JSON, not in m_items. If item 0 is left out,
                // the next is still reported as item 1 although it is stored first.
                std::string where = _where + " item " + std::to_string(i);
                if (!(*items)[i].is_object()) {
                    Warn(where, "is not an object; left out");
                    continue;
                }
                if (auto item = DecodeItem((*items)[i], where)) {
                    group->m_items.push_back(std::move(item));
                }
            }
        }
        return group;
    }

    std::unique_ptr<Category> DecodeCategory(const OrderedJson& _j,
                                             const std::string& _where) const {
        std::string kind = Text(_j, "kind", _where);
        std::unique_ptr<Category> category;
        // Category has no default selection, so this keeps a typed view of the object for the step
        // after the groups. It stays null for a Poolable. Moving the unique_ptr passes on
        // ownership without moving the object, so the pointer stays good.
        Selectable* selectable = nullptr;
        if (kind == "Selectable") {
            auto s = std::make_unique<Selectable>();
            selectable = s.get();
            category = std::move(s);
        } else if (kind == "Poolable") {
            category = std::make_unique<Poolable>();
        } else {
            Warn(_where,
                 "unknown category kind \"" + kind + "\" (Selectable or Poolable); left out");
            return nullptr;
        }
        Common(*category, _j, _where);
        if (const OrderedJson* groups = List(_j, "m_groups", _where)) {
            for (size_t i = 0; i < groups->size(); ++i) {
                std::string where = _where + " group " + std::to_string(i);
                if (!(*groups)[i].is_object()) {
                    Warn(where, "is not an object; left out");
                    continue;
                }
                if (auto group = DecodeGroup((*groups)[i], where)) {
                    category->m_groups.push_back(std::move(group));
                }
            }
        }
        // This has to follow the group loop, since GetItem searches the groups already attached.
        // The pointer found stays valid as the tree is handed upwards, because each item sits in
        // its own allocation and only the owning pointers move.
        if (selectable) {
            std::string id = Text(_j, "m_selectedItemDefault", _where);
            selectable->m_selectedItemDefault = selectable->GetItem(id);
            if (!selectable->m_selectedItemDefault) {
                Warn(_where, "\"m_selectedItemDefault\" \"" + id +
                                 "\" names no item of the category; nothing is selected by "
                                 "default");
            }
        }
        return category;
    }

  private:
    std::string m_source;
};

}  // namespace

// Every way out leaves m_save set, so even an empty shop has an adapter.
std::unique_ptr<Shop> DecodeShop(const OrderedJson& _json, const std::string& _source) {
    Decoder d(_source);
    auto shop = std::make_unique<Shop>();
    if (!_json.is_object()) {
        d.Warn("the shop", "is not a JSON object; the shop is empty");
        shop->m_save = std::make_unique<ShopSaveAdapter>();
        return shop;
    }
    d.Common(*shop, _json, "the shop");
    // The adapter is made before its kind is read because the kind changes nothing but the
    // warning. An absent "m_save", or one that is not an object, is passed over silently.
    auto save = std::make_unique<ShopSaveAdapter>();
    if (auto it = _json.find("m_save"); it != _json.end() && it->is_object()) {
        std::string kind = d.Text(*it, "kind", "the shop");
        if (kind.empty())
            kind = "ShopSaveAdapter";
        if (kind != "ShopSaveAdapter") {
            d.Warn("the shop", "unknown save adapter \"" + kind + "\"; ShopSaveAdapter is used");
        }
    }
    shop->m_save = std::move(save);
    if (const OrderedJson* categories = d.List(_json, "m_categories", "the shop")) {
        for (size_t i = 0; i < categories->size(); ++i) {
            std::string where = "category " + std::to_string(i);
            if (!(*categories)[i].is_object()) {
                d.Warn(where, "is not an object; left out");
                continue;
            }
            if (auto category = d.DecodeCategory((*categories)[i], where)) {
                shop->m_categories.push_back(std::move(category));
            }
        }
    }
    return shop;
}

std::unique_ptr<Shop> LoadShop(const std::string& _dataPath) {
    std::string path = Engine::Paths::Data(_dataPath);
    std::string error;
    auto json = Engine::Json::LoadFile(path, &error);
    // A file that could not be read and one that could not be parsed both end here, told apart
    // only by the text in error.
    if (!json) {
        Engine::Log::Warning("The shop catalogue could not be read (" + error +
                             "); the shop is empty");
        auto shop = std::make_unique<Shop>();
        shop->m_save = std::make_unique<ShopSaveAdapter>();
        return shop;
    }
    // The full path, not the relative one given by the caller, becomes the source name in the
    // decoder's warnings.
    return DecodeShop(*json, path);
}

}  // namespace Shops
