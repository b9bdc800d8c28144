#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "framework/saves/data.h"

namespace Saves {

// Level reached, coins and customers served, perfect haircuts among them. Every gain or spend of
// coins goes through AddMoney.
class PlayerProgress : public Vesk::Saves::Data<PlayerProgress> {
  public:
    static constexpr std::string_view kClassName = "Saves.PlayerProgress";
    static constexpr const char* kSaveName = "DefaultPlayerProgress";

    int32_t NumberCutDone() const { return numberCutDone; }
    int32_t NumberPerfectCut() const { return numberPerfectCut; }
    int32_t Level() const { return level; }
    int32_t Money() const { return money; }
    int32_t MoneyTotal() const { return moneyTotal; }

    // Counters stop at the 32-bit limits rather than wrapping round to the other sign.
    void IncrementNumberCutDone() { numberCutDone = Saturated(numberCutDone, 1); }
    void ResetNumberCutDone(int32_t _numberCutDone) { numberCutDone = _numberCutDone; }
    void IncrementNumberPerfectCut() { numberPerfectCut = Saturated(numberPerfectCut, 1); }
    void IncrementLevel() { level = Saturated(level, 1); }
    void ResetLevel(int32_t _numberGame) { level = _numberGame; }
    // Spending passes a negative value; only gains count towards the total.
    void AddMoney(int32_t _value) {
        money = Saturated(money, _value);
        if (_value >= 1)
            moneyTotal = Saturated(moneyTotal, _value);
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
                               MakeField("moneyTotal", &PlayerProgress::moneyTotal),
                               // Older files have no such key: their count starts at 0.
                               MakeField("numberPerfectCut", &PlayerProgress::numberPerfectCut));
    }

  private:
    static int32_t Saturated(int32_t _a, int32_t _b) {
        int64_t sum = static_cast<int64_t>(_a) + _b;
        if (sum > std::numeric_limits<int32_t>::max())
            return std::numeric_limits<int32_t>::max();
        if (sum < std::numeric_limits<int32_t>::min())
            return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(sum);
    }

    int32_t numberCutDone = 0;
    int32_t level = 0;
    int32_t money = 0;
    int32_t moneyTotal = 0;
    int32_t numberPerfectCut = 0;
};

}  // namespace Saves
