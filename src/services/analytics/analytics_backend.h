#pragma once

#include <string>

namespace Vantor::Internal {

// One outside service the fan-out manager reports to.
class IAnalyticsManager {
  public:
    virtual ~IAnalyticsManager() = default;
    virtual bool IsInitialized() const = 0;
    virtual void SetIsInitialized(bool _value) = 0;
    virtual void Initialize() = 0;
    virtual void RewardVideoValidated() = 0;
    virtual void ApplicationInstalled() = 0;
    virtual void ApplicationSession() = 0;
    virtual void LevelStarted(const std::string& _levelName) = 0;
    virtual void LevelPassed(const std::string& _levelName, int _score) = 0;
    virtual void LevelFailed(const std::string& _levelName, int _score) = 0;
    virtual void CustomEvent(const std::string& _eventName) = 0;
    virtual void CustomEvent(const std::string& _eventName, float _eventValue) = 0;
};

// The initialised flag, kept the same way by every backend.
class InitializedBackend : public IAnalyticsManager {
  public:
    bool IsInitialized() const override { return m_initialized; }
    void SetIsInitialized(bool _value) override { m_initialized = _value; }

  protected:
    bool m_initialized = false;
};

// The analytics service: progression, design and ad events; the launch counters in stored
// preferences. Progression and design events go out only once it is initialised.
class AnalyticsServiceBackend : public InitializedBackend {
  public:
    static constexpr const char* kFirstLaunch = "FirstLaunch";
    static constexpr const char* kSessionCount = "SessionCount";

    void Initialize() override;
    void RewardVideoValidated() override;
    void ApplicationInstalled() override;
    void ApplicationSession() override;
    void LevelStarted(const std::string& _levelName) override;
    void LevelPassed(const std::string& _levelName, int _score) override;
    void LevelFailed(const std::string& _levelName, int _score) override;
    void CustomEvent(const std::string& _eventName) override;
    void CustomEvent(const std::string& _eventName, float _eventValue) override;
};

// The attribution service: install, launch and ad-watched events. Level and custom events are
// not its business: they only leave a debug line.
class AttributionBackend : public InitializedBackend {
  public:
    void Initialize() override;
    void RewardVideoValidated() override;
    void ApplicationInstalled() override;
    void ApplicationSession() override;
    void LevelStarted(const std::string& _levelName) override;
    void LevelPassed(const std::string& _levelName, int _score) override;
    void LevelFailed(const std::string& _levelName, int _score) override;
    void CustomEvent(const std::string& _eventName) override;
    void CustomEvent(const std::string& _eventName, float _eventValue) override;
};

}  // namespace Vantor::Internal
