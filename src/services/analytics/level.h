#pragma once

#include <string>

#include "services/local/local_clock.h"

namespace Vantor {

namespace Internal {
class AnalyticsManager;
}

// A level's analytics handle. Every operation returns the handle, so calls chain.
class ILevel {
  public:
    virtual ~ILevel() = default;
    virtual ILevel& ProgressionStart() = 0;
    virtual ILevel& ProgressionComplete() = 0;
    virtual ILevel& ProgressionFailed() = 0;
    virtual ILevel& PostTime() = 0;
    virtual ILevel& Score(float _score) = 0;
    virtual ILevel& Progression(float _percentage) = 0;
    virtual ILevel& EarnMoney(float _earned, float _total) = 0;
    virtual ILevel& Reset() = 0;
    virtual ILevel& Skip() = 0;
};

// One level number's handle, kept for the life of the application, so its start time holds
// between calls.
class Level : public ILevel {
  public:
    Level(std::string _levelNumber, Internal::AnalyticsManager& _analyticsManager);

    const std::string& LevelNumber() const { return levelNumber; }
    // "0007" for "7"; a text that is not all digits, or longer, stays as it is.
    const std::string& FormattedLevelNumber() const { return _formattedLevelNumber; }
    // Left-pads any text with "0" to 4 characters.
    static std::string PadLevelNumber(const std::string& _text);

    Level& ProgressionStart() override;
    Level& ProgressionComplete() override;
    Level& ProgressionFailed() override;
    Level& PostTime() override;
    Level& Score(float _score) override;
    Level& Progression(float _percentage) override;
    Level& EarnMoney(float _earned, float _total) override;
    Level& Reset() override;
    Level& Skip() override;

    Internal::AnalyticsManager& AnalyticsManager() const { return *_analyticsManager; }

  private:
    std::string levelNumber;
    std::string _formattedLevelNumber;
    Local::LocalClock::TimePoint _levelStartedDate;
    Internal::AnalyticsManager* _analyticsManager;
};

}  // namespace Vantor
