#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "services/analytics/level.h"

namespace Vantor {

// The analytics facade on the SDK node. It forwards to the internal fan-out manager and hands
// out one Level handle per level number, kept for the application's life.
class AnalyticsManager : public Engine::Component {
  public:
    // Initialises the fan-out manager when the player has consented; otherwise nothing.
    void Initialize();

    void LevelStarted(const std::string& _name);
    void LevelPassed(const std::string& _name, int _score);
    void LevelFailed(const std::string& _name, int _score);
    void CustomEvent(const std::string& _name);
    void CustomEvent(const std::string& _name, float _value);

    Level& GetLevel(int _number);
    Level& GetLevel(const std::string& _name);

    // The handles created so far, oldest first.
    static const std::vector<std::unique_ptr<Level>>& AnalyticsLevels();
};

}  // namespace Vantor
