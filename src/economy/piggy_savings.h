#pragma once

#include <cstdint>
#include <string_view>

#include "framework/saves/data.h"

namespace Saves {

// What the piggy bank holds across the week, saved with the player's records: it survives a
// restart of the game and is emptied only when the pig is broken.
class PiggySavings : public Vesk::Saves::Data<PiggySavings> {
  public:
    static constexpr std::string_view kClassName = "Saves.PiggySavings";
    static constexpr const char* kSaveName = "DefaultPiggySavings";

    int32_t Coins() const { return coins; }
    // Never below zero, never past the 32-bit limit.
    void Add(int32_t _coins) {
        int64_t sum = static_cast<int64_t>(coins) + _coins;
        coins = static_cast<int32_t>(sum < 0 ? 0 : (sum > INT32_MAX ? INT32_MAX : sum));
    }
    void Empty() { coins = 0; }

    static auto Fields() {
        using Vesk::Saves::MakeField;
        return std::make_tuple(MakeField("coins", &PiggySavings::coins));
    }

  private:
    int32_t coins = 0;
};

}  // namespace Saves
