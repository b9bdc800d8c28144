/*
 * Forwards analytics calls to the internal manager and keeps the list of level handles. Events
 * pass through whether or not Initialize has run; consent is checked only there. Handles are
 * created on first request, live in a static list and are dropped by the engine's reset.
 */
#include "services/analytics/analytics_manager.h"

#include "engine/core/reset.h"
#include "services/analytics/fan_out.h"
#include "services/consent/vantor_promo.h"
#include "services/sdk/vantor_internal.h"

namespace Vantor {
namespace {

std::vector<std::unique_ptr<Level>>& Levels() {
    static std::vector<std::unique_ptr<Level>> levels;
    // The static initialiser runs once, on the first call, so the reset hook that empties the list
    // is registered once.
    static bool registered = [] {
        Engine::RegisterReset("Vantor::AnalyticsManager", [] { Levels().clear(); });
        return true;
    }();
    (void)registered;
    return levels;
}

}  // namespace

void AnalyticsManager::Initialize() {
    if (VantorPromo::GetGdprValue() == GDPROptInStatus::GDPR_ACCEPTED)
        VantorInternal::Analytics().Initialize();
}

void AnalyticsManager::LevelStarted(const std::string& _name) {
    VantorInternal::Analytics().LevelStarted(_name);
}

void AnalyticsManager::LevelPassed(const std::string& _name, int _score) {
    VantorInternal::Analytics().LevelPassed(_name, _score);
}

void AnalyticsManager::LevelFailed(const std::string& _name, int _score) {
    VantorInternal::Analytics().LevelFailed(_name, _score);
}

void AnalyticsManager::CustomEvent(const std::string& _name) {
    VantorInternal::Analytics().CustomEvent(_name);
}

void AnalyticsManager::CustomEvent(const std::string& _name, float _value) {
    VantorInternal::Analytics().CustomEvent(_name, _value);
}

Level& AnalyticsManager::GetLevel(int _number) {
    return GetLevel(std::to_string(_number));
}

Level& AnalyticsManager::GetLevel(const std::string& _name) {
    auto& levels = Levels();
    for (auto& level : levels) {
        // Numbers are compared as text, so 7 and "7" share a handle while "07" gets its own.
        if (level->LevelNumber() == _name)
            return *level;
    }
    // Each Level sits behind its own pointer, so references handed out earlier stay valid when the
    // vector grows; a reset destroys the levels and ends them.
    levels.push_back(std::make_unique<Level>(_name, VantorInternal::Analytics()));
    return *levels.back();
}

const std::vector<std::unique_ptr<Level>>& AnalyticsManager::AnalyticsLevels() {
    return Levels();
}

}  // namespace Vantor
