/*
 * Records which shop items are unlocked and which tool was used last, as plain string ids. The two
 * are independent: locking an item leaves lastCutterUsed alone, even when it names that item.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "framework/saves/data.h"

namespace Saves {

// Unlocked shop items of every category (one list, no duplicates) and the last selected tool.
class PlayerShop : public Vesk::Saves::Data<PlayerShop> {
  public:
    static constexpr std::string_view kClassName = "Saves.PlayerShop";
    static constexpr const char* kSaveName = "DefaultPlayerShop";

    const std::string& LastCutterUsed() const { return lastCutterUsed; }
    // Returns the live list, so unlocking or locking an item while looping over it can invalidate
    // the loop's iterators.
    const std::vector<std::string>& UnlockedCutter() const { return unlockedCutter; }

    void SetLastCutterUsed(const std::string& _id) { lastCutterUsed = _id; }
    void ResetLastCutterUsed() { lastCutterUsed.clear(); }
    void UnlockCutter(const std::string& _id) {
        // Keeps ids unique, which is why LockCutter can stop at the first match. Unlocking "a"
        // twice and locking it once leaves it locked.
        if (!CutterIsUnlocked(_id))
            unlockedCutter.push_back(_id);
    }
    void LockCutter(const std::string& _id) {
        auto it = std::find(unlockedCutter.begin(), unlockedCutter.end(), _id);
        if (it != unlockedCutter.end())
            unlockedCutter.erase(it);
    }
    bool CutterIsUnlocked(const std::string& _id) const {
        return std::find(unlockedCutter.begin(), unlockedCutter.end(), _id) != unlockedCutter.end();
    }
    void ResetUnlockCutter() { unlockedCutter.clear(); }

    static auto Fields() {
        using Vesk::Saves::MakeField;
        return std::make_tuple(MakeField("lastCutterUsed", &PlayerShop::lastCutterUsed),
                               MakeField("unlockedCutter", &PlayerShop::unlockedCutter));
    }

  private:
    std::string lastCutterUsed;
    std::vector<std::string> unlockedCutter;
};

}  // namespace Saves
