/*
 * Runs a loop of load, show and close for one rewarded video at a time. Start calls RequestVideo,
 * whose delayed OnLoadFinished either marks a video ready or requests again. Show then opens the
 * video screen, and NotifyRewardEarned and NotifyClosed run the callbacks that Show stored.
 * NotifyClosed also requests the next video, which closes the loop. All of this works on one
 * shared State.
 */
#include "services/local/rewarded_network.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/random/seeded_random.h"
#include "engine/routines/routines.h"
#include "services/local/video_screen.h"

namespace Vantor::Local::RewardedNetwork {
namespace {

struct State {
    Settings settings;
    bool started = false;
    bool consent = false;
    bool ready = false;
    bool showing = false;
    Engine::SeededRandom fillDraws = Engine::SeededRandom(0);
    // Set while a load is under way, which also keeps RequestVideo from starting a second one.
    Engine::RoutineHandle load;
    std::function<void()> onReward;
    std::function<void()> onClose;
};

State& S() {
    static State state;
    static const bool registered = [] {
        Engine::RegisterReset("Vantor.Local.RewardedNetwork", [] {
            // Stopped first, or the pending load could finish later and mark a video ready in the
            // fresh state.
            Engine::Routines::Stop(S().load);
            S() = State{};
        });
        return true;
    }();
    (void)registered;
    return state;
}

float Scaled(float _seconds) {
    // A load delay of 1.5 at speed 10 takes 0.15 s.
    return _seconds / S().settings.speed;
}

bool LoadFills() {
    switch (S().settings.fill) {
        case FillMode::Always:
            return true;
        case FillMode::Never:
            return false;
        case FillMode::Rate:
            // Only this mode spends a draw. With rate 0.25 a draw of 0.2 fills and 0.3 does not.
            return S().fillDraws.NextFloat() < S().settings.rate;
    }
    return false;
}

void RequestVideo();

void OnLoadFinished() {
    // Cleared before anything else: RequestVideo returns at once while a load is set, so the retry
    // would be lost.
    S().load = {};
    if (!LoadFills()) {
        // An empty answer: like a real network, try again after the same delay.
        RequestVideo();
        return;
    }
    S().ready = true;
    Engine::Log::Info("Local ad network: a rewarded video is loaded");
}

void RequestVideo() {
    if (S().load || S().ready)
        return;
    S().load = Engine::Routines::Delay(Scaled(S().settings.loadDelay), OnLoadFinished,
                                       /*_realTime=*/true);
}

bool ParseNumber(const std::string& _text, float* _value) {
    if (_text.empty())
        return false;
    const char* end = _text.data() + _text.size();
    auto [ptr, error] = std::from_chars(_text.data(), end, *_value);
    // The whole text must be the number, so "0.5x" is refused, and so are "inf" and "nan", which
    // from_chars accepts.
    return error == std::errc() && ptr == end && std::isfinite(*_value);
}

}  // namespace

std::string ParseFill(const std::string& _text, Settings* _settings) {
    if (_text == "always") {
        _settings->fill = FillMode::Always;
        return {};
    }
    if (_text == "never") {
        _settings->fill = FillMode::Never;
        return {};
    }
    float rate = 0.0f;
    // The settings are written only past this check, so a refused text changes nothing.
    if (!ParseNumber(_text, &rate) || rate < 0.0f || rate > 1.0f)
        return "expected always, never or a fill rate from 0 to 1, got \"" + _text + "\"";
    _settings->fill = FillMode::Rate;
    _settings->rate = rate;
    return {};
}

std::string ParseSpeed(const std::string& _text, Settings* _settings) {
    float speed = 0.0f;
    if (!ParseNumber(_text, &speed) || speed <= 0.0f || speed > 1000.0f)
        return "expected a speed above 0 and at most 1000, got \"" + _text + "\"";
    _settings->speed = speed;
    return {};
}

void Configure(const Settings& _settings) {
    S().settings = _settings;
}

const Settings& CurrentSettings() {
    return S().settings;
}

bool Start(const std::string& _appId) {
    if (S().started) {
        Engine::Log::Info("Local ad network: already started");
        return true;
    }
    // started stays false here, so a later call with an id can still start.
    if (_appId.empty()) {
        Engine::Log::Warning("Local ad network: no application id, so no videos will load");
        return false;
    }
    S().started = true;
    S().fillDraws.Seed(Engine::Random::Seed());
    Engine::Log::Info("Local ad network: started");
    RequestVideo();
    return true;
}

bool IsStarted() {
    return S().started;
}

void SetConsent(bool _consent) {
    S().consent = _consent;
    Engine::Log::Info(_consent ? "Local ad network: personalised ads allowed"
                               : "Local ad network: personalised ads not allowed");
}

bool HasConsent() {
    return S().consent;
}

bool IsReady() {
    return S().ready && !S().showing;
}

bool IsShowing() {
    return S().showing;
}

bool Show(std::function<void()> _onReward, std::function<void()> _onClose) {
    if (!IsReady())
        return false;
    // All state is set before the screen opens, so a notice sent during the opening would find its
    // showing. ready must drop, or RequestVideo would refuse the next load.
    S().ready = false;
    S().showing = true;
    S().onReward = std::move(_onReward);
    S().onClose = std::move(_onClose);
    VideoScreen::Open();
    return true;
}

void NotifyRewardEarned() {
    if (!S().showing)
        return;
    // One reward notice per showing.
    std::function<void()> reward = std::move(S().onReward);
    // A moved-from function has no specified content, so it is emptied by hand; a second notice
    // then finds nothing to run.
    S().onReward = nullptr;
    if (reward)
        reward();
}

void NotifyClosed() {
    if (!S().showing)
        return;
    S().showing = false;
    S().onReward = nullptr;
    std::function<void()> close = std::move(S().onClose);
    S().onClose = nullptr;
    // The state is settled and the next load requested before the callback runs, so the callback
    // sees a finished showing and may call back into the network.
    RequestVideo();
    if (close)
        close();
}

}  // namespace Vantor::Local::RewardedNetwork
