#pragma once

#include <cstdint>
#include <string_view>

#include "framework/saves/data.h"

namespace Saves {

// Level reached, coins and customers served. Every gain or spend of coins goes through AddMoney.
class PlayerProgress : public Vesk::Saves::Data<PlayerProgress> {
  public:
    static constexpr std::string_view kClassName = "Saves.PlayerProgress";
    static constexpr const char* kSaveName = "DefaultPlayerProgress";

    int32_t NumberCutDone() const { return numberCutDone; }
    int32_t Level() const { return level; }
    int32_t Money() const { return money; }
    int32_t MoneyTotal() const { return moneyTotal; }

    void IncrementNumberCutDone() { ++numberCutDone; }
    void ResetNumberCutDone(int32_t _numberCutDone) { numberCutDone = _numberCutDone; }
    void IncrementLevel() { ++level; }
    void ResetLevel(int32_t _numberGame) { level = _numberGame; }
    // Spending passes a negative value; only gains count towards the total.
    void AddMoney(int32_t _value) {
        money += _value;
        if (_value >= 1)
            moneyTotal += _value;
    }
    void ResetMoney() {
        money = 0;
        moneyTotal = 0;
    }

    static auto Fields() {
        using Vesk::Saves::MakeField;
        return std::make_tuple(MakeField("numberCutDone", &PlayerProgress::numberCutDone),
                               MakeField("level", &PlayerProgress::level),
                               MakeField("money", &PlayerProgress::money),
                               MakeField("moneyTotal", &PlayerProgress::moneyTotal));
    }

  private:
    int32_t numberCutDone = 0;
    int32_t level = 0;
    int32_t money = 0;
    int32_t moneyTotal = 0;
};

}  // namespace Saves
