#pragma once

#include <string>

namespace Vantor {
class AnalyticsManager;
class ILevel;
}  // namespace Vantor

// The publisher tools' shorthand events. The level forms do nothing for a handle that is not
// a Vantor::Level.
namespace VantorTools::AnalyticsManagerExtension {

void CustomEvent(Vantor::AnalyticsManager& _analyticsManager, const std::string& _name);
void CustomEvent(Vantor::ILevel& _level, const std::string& _name);
void PlayerPerformance(Vantor::ILevel& _level, const std::string& _name, int _value);
void PlayerPerformance(Vantor::ILevel& _level, const std::string& _name, float _value);
void PlayerPerformance(Vantor::ILevel& _level, const std::string& _name, const std::string& _value);
void IncrementalUpgrade(Vantor::ILevel& _level, const std::string& _upgradeName, int _upgradeLevel);
void IncrementalOfflineReward(Vantor::ILevel& _level, float _value);

}  // namespace VantorTools::AnalyticsManagerExtension
