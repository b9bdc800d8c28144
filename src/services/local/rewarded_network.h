#pragma once

#include <functional>
#include <string>

namespace Vantor::Local {

// The local rewarded-video network. It "loads" a video after a delay of real time, fills the
// load or not by its fill setting (drawn with a generator seeded from the run's seed, so a run
// is reproducible), and shows a loaded video on the video screen. Like a real network it sends
// two notices per showing: the reward notice when the clip has played to its end, and the close
// notice when the screen has gone. After each showing it loads the next video.
namespace RewardedNetwork {

enum class FillMode { Always, Never, Rate };

struct Settings {
    FillMode fill = FillMode::Always;
    float rate = 1.0f;  // chance that a load fills, with FillMode::Rate
    // Every delay and the clip run this many times faster (autoplay, tests).
    float speed = 1.0f;
    float loadDelay = 1.5f;        // real seconds from a request to a filled (or empty) load
    float clipDuration = 5.0f;     // real seconds of video before the reward is earned
    float endCardDuration = 1.0f;  // real seconds of the end card, then the screen closes
};

// Parses the text of --ads: "always", "never", or a rate from 0 to 1. Returns an empty string
// when it is good, or what is wrong with it.
std::string ParseFill(const std::string& _text, Settings* _settings);
// Parses the text of --ads-speed: a number above 0 (at most 1000).
std::string ParseSpeed(const std::string& _text, Settings* _settings);

// Settings for the next Start() (they stay until Engine::ResetAll()).
void Configure(const Settings& _settings);
const Settings& CurrentSettings();

// Starts the network with its application id and begins the first load. An empty id refuses
// to start (a log line). A second start is ignored.
bool Start(const std::string& _appId);
bool IsStarted();
// The player's data-processing consent, as the mediation passes it on (kept, logged).
void SetConsent(bool _consent);
bool HasConsent();

// A video is loaded and can be shown.
bool IsReady();
// A video is on screen.
bool IsShowing();

// Shows the loaded video. False (and no notice) when none is loaded or one is already showing.
// _onReward runs when the clip has played to its end; _onClose when the screen has gone.
bool Show(std::function<void()> _onReward, std::function<void()> _onClose);

// The video screen's side: the clip reached its end / the screen closed.
void NotifyRewardEarned();
void NotifyClosed();

}  // namespace RewardedNetwork

}  // namespace Vantor::Local
