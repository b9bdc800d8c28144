/*
 * Turns the progress of one level into named events such as "Score:Level_0007" and hands them to
 * the internal analytics manager. ProgressionStart stamps the start time; completing or failing
 * reports the result and then the elapsed time through PostTime. The level's part of the name is
 * worked out once, in the constructor.
 */
#include "services/analytics/level.h"

#include <algorithm>

#include "services/analytics/fan_out.h"

namespace Vantor {
namespace {

// An empty text counts as not all digits, so an empty number stays empty instead of becoming
// "0000".
bool AllDigits(const std::string& _text) {
    return !_text.empty() &&
           std::all_of(_text.begin(), _text.end(), [](char _c) { return _c >= '0' && _c <= '9'; });
}

}  // namespace

std::string Level::PadLevelNumber(const std::string& _text) {
    // Longer text must leave here: 4 minus a larger unsigned size would wrap round to a huge count
    // below.
    if (_text.size() >= 4)
        return _text;
    return std::string(4 - _text.size(), '0') + _text;
}

// Members are initialised in declaration order, so levelNumber is filled before the formatted text
// is made from it. The start time is set here too, so PostTime has a base even without
// ProgressionStart.
Level::Level(std::string _levelNumber, Internal::AnalyticsManager& _analyticsManager)
    : levelNumber(std::move(_levelNumber)),
      _formattedLevelNumber(AllDigits(levelNumber) ? PadLevelNumber(levelNumber) : levelNumber),
      _levelStartedDate(Local::LocalClock::Now()),
      _analyticsManager(&_analyticsManager) {}

Level& Level::ProgressionStart() {
    _levelStartedDate = Local::LocalClock::Now();
    _analyticsManager->LevelStarted("Level_" + _formattedLevelNumber);
    return *this;
}

Level& Level::ProgressionComplete() {
    _analyticsManager->LevelPassed("Level_" + _formattedLevelNumber, 0);
    return PostTime();
}

Level& Level::ProgressionFailed() {
    _analyticsManager->LevelFailed("Level_" + _formattedLevelNumber, 0);
    return PostTime();
}

Level& Level::PostTime() {
    // The start time is read and not changed, so a second call measures from the same start: begun
    // at 10 s, calls at 40 s and 70 s send 30 and 60.
    double seconds = Local::LocalClock::SecondsBetween(_levelStartedDate, Local::LocalClock::Now());
    _analyticsManager->CustomEvent("Time:Level_" + _formattedLevelNumber,
                                   static_cast<float>(seconds));
    return *this;
}

Level& Level::Score(float _score) {
    _analyticsManager->CustomEvent("Score:Level_" + _formattedLevelNumber, _score);
    return *this;
}

Level& Level::Progression(float _percentage) {
    _analyticsManager->CustomEvent("Progression:Level_" + _formattedLevelNumber, _percentage);
    return *this;
}

Level& Level::EarnMoney(float _earned, float _total) {
    _analyticsManager->CustomEvent("ClaimableMoney:Level_" + _formattedLevelNumber, _earned);
    _analyticsManager->CustomEvent("TotalMoney:Level_" + _formattedLevelNumber, _total);
    return *this;
}

Level& Level::Reset() {
    _analyticsManager->CustomEvent("Reset:Level_" + _formattedLevelNumber, 0.0f);
    return *this;
}

Level& Level::Skip() {
    _analyticsManager->CustomEvent("Skip:Level_" + _formattedLevelNumber, 0.0f);
    return *this;
}

}  // namespace Vantor
