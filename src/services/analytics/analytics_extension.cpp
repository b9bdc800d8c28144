/*
 * Builds colon-separated event names that carry the level number and sends them through the
 * level's own analytics manager. The level functions cast the interface handle to the concrete
 * Level, take its padded number and pass one finished name, with or without a float value, to the
 * internal manager, so the facade is not involved. The form that takes an analytics manager
 * forwards the name unchanged.
 */
#include "services/analytics/analytics_extension.h"

#include "services/analytics/analytics_manager.h"
#include "services/analytics/fan_out.h"
#include "services/analytics/level.h"

namespace VantorTools::AnalyticsManagerExtension {
namespace {

using Vantor::Level;

Level* AsLevel(Vantor::ILevel& _level) {
    return dynamic_cast<Level*>(&_level);
}

// Pads the raw number whatever its characters are: "7" gives "0007" and "7b" gives "007b", where
// FormattedLevelNumber would keep "7b".
std::string Padded(const Level& _level) {
    return Level::PadLevelNumber(_level.LevelNumber());
}

}  // namespace

void CustomEvent(Vantor::AnalyticsManager& _analyticsManager, const std::string& _name) {
    _analyticsManager.CustomEvent(_name);
}

void CustomEvent(Vantor::ILevel& _level, const std::string& _name) {
    if (Level* level = AsLevel(_level))
        level->AnalyticsManager().CustomEvent("CustomEvent:Level_" + Padded(*level) + ":" + _name);
}

void PlayerPerformance(Vantor::ILevel& _level, const std::string& _name, int _value) {
    // The cast picks the float overload; without it this function would call itself without end.
    PlayerPerformance(_level, _name, static_cast<float>(_value));
}

void PlayerPerformance(Vantor::ILevel& _level, const std::string& _name, float _value) {
    if (Level* level = AsLevel(_level)) {
        level->AnalyticsManager().CustomEvent(
            "PlayerPerformance:Level_" + Padded(*level) + ":" + _name, _value);
    }
}

void PlayerPerformance(Vantor::ILevel& _level, const std::string& _name,
                       const std::string& _value) {
    if (Level* level = AsLevel(_level)) {
        level->AnalyticsManager().CustomEvent("PlayerPerformance:Level_" + Padded(*level) + ":" +
                                              _name + ":" + _value);
    }
}

void IncrementalUpgrade(Vantor::ILevel& _level, const std::string& _upgradeName,
                        int _upgradeLevel) {
    if (Level* level = AsLevel(_level)) {
        // Upgrade "Speed" at level 3 on level number 7 sends "SpeedLvl:Level_0007:3": the upgrade
        // level is part of the name, not a value.
        level->AnalyticsManager().CustomEvent(_upgradeName + "Lvl:Level_" + Padded(*level) + ":" +
                                              std::to_string(_upgradeLevel));
    }
}

void IncrementalOfflineReward(Vantor::ILevel& _level, float _value) {
    if (Level* level = AsLevel(_level))
        level->AnalyticsManager().CustomEvent("OfflineReward:Level_" + Padded(*level), _value);
}

}  // namespace VantorTools::AnalyticsManagerExtension
