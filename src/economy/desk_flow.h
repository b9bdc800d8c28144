#pragma once

#include <cstdint>
#include <functional>

namespace Saves {
class PiggySavings;
}

namespace Economy {

// The desk's part in the level flow. The level controller calls these at a few marked places;
// without a desk in the scene (previews, the sandbox) they do nothing but keep the savings.
//
// A sheet of the calendar is a week: one box per level (the level number modulo the boxes).
// Each paid customer drops a share of the coins into the pig on top of the payment; the pig
// is broken once a week, when the week's last level is done, and pays its savings times the
// multiplier of its claim.
namespace DeskFlow {
// Share of a customer's coins that goes into the pig.
inline constexpr float kPigShare = 0.2f;
// Boxes in a week; the desk's sheet has this many.
inline constexpr int32_t kWeekLength = 6;

// The savings record, loaded on first use.
Saves::PiggySavings& Savings();
// The box of a level.
int32_t DayOf(int32_t _level);

// A level starts (also after a restart): the week's played boxes show done, this one today.
void LevelStarts(int32_t _level);
void LevelRestarts(int32_t _level);
void VipArrives(int32_t _level);
void VipLeaves();
// A customer paid _coins; _done of _toDo customers of the level are done.
void CustomerPaid(int32_t _coins, int32_t _level, int32_t _done, int32_t _toDo);
// The level _level is done (the progress bar has gone, the photo is next): its box is
// validated; the week's last box breaks the pig first. _next runs when the desk is done.
void LevelFinished(int32_t _level, std::function<void()> _next);
// Whether a pig ceremony is under way.
bool Breaking();

// The pig's figures since the game started (not saved): the coins the customers' shares put
// in, the coins its claims paid out (savings times the claim's multiplier) and how many times
// it broke. The one place code reads what the pig paid.
struct PigTally {
    int64_t savedIn = 0;
    int64_t paidOut = 0;
    int32_t breaks = 0;
};
const PigTally& Tally();
}  // namespace DeskFlow

}  // namespace Economy
