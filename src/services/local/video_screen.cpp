/*
 * Plays a rewarded video frame by frame and reports its outcome. Each frame adds unscaled time to
 * one elapsed counter, which drives the animation, the countdown, the reward and the automatic
 * close. The reward is announced at most once per screen, when the clip has run its length.
 * Closing first starts the unload, and the network is told once that has ended.
 */
#include "services/local/video_screen.h"

#include <cmath>
#include <string>

#include "engine/time/time.h"
#include "engine/ui/ui_node.h"
#include "services/local/rewarded_network.h"

namespace Vantor::Local {
namespace {

constexpr float kBobHeight = 30.0f;
constexpr float kBobSpeed = 2.2f;
constexpr float kSwayDegrees = 6.0f;
constexpr float kBubbleRise = 1100.0f;  // canvas units per loop
constexpr float kBubbleLoop = 3.0f;     // seconds per loop

// Rounds up, so 4.2 seconds left reads as 5. The floor of 1 covers the frame that reaches the end,
// where the rest is zero or negative.
std::string CountdownText(float _remaining) {
    const int seconds = static_cast<int>(std::ceil(_remaining));
    return "Reward in " + std::to_string(seconds < 1 ? 1 : seconds);
}

}  // namespace

void VideoScreen::Open() {
    Loader().Start();
}

void VideoScreen::Close() {
    if (m_closing)
        return;
    // Makes repeated calls harmless and also stops OnFrame, so no reward can be earned while the
    // screen unloads.
    m_closing = true;
    Unloader().Start();
}

void VideoScreen::OnUnloadEnded() {
    RewardedNetwork::NotifyClosed();
}

void VideoScreen::OnFrame() {
    if (m_closing)
        return;
    const RewardedNetwork::Settings& settings = RewardedNetwork::CurrentSettings();
    m_elapsed += Engine::Time::UnscaledDelta();
    // Speed shortens real time: a 30 second clip at speed 2 lasts 15 seconds, and Animate then
    // gets 15 * 2 = 30, the whole clip.
    const float clip = settings.clipDuration / settings.speed;
    const float endCardTime = settings.endCardDuration / settings.speed;

    Animate(m_elapsed * settings.speed);

    if (!m_rewardEarned) {
        if (auto* text = countdown.Get())
            text->SetText(CountdownText(clip - m_elapsed));
        if (auto* bar = progress.Get())
            bar->SetFillAmount(clip > 0.0f ? m_elapsed / clip : 1.0f);
    }
    if (!m_rewardEarned && m_elapsed >= clip) {
        m_rewardEarned = true;
        if (auto* text = countdown.Get())
            text->SetText("Reward earned!");
        if (auto* bar = progress.Get())
            bar->SetFillAmount(1.0f);
        if (Engine::Node* card = endCard.Get())
            card->SetActive(true);
        RewardedNetwork::NotifyRewardEarned();
    }
    if (m_rewardEarned && m_elapsed >= clip + endCardTime)
        Close();
}

void VideoScreen::Animate(float _clipTime) {
    if (Engine::Node* b = bottle.Get()) {
        Engine::UI::RectOf(*b).SetAnchoredPosition(
            {0.0f, std::sin(_clipTime * kBobSpeed) * kBobHeight});
        b->SetLocalRotation(std::sin(_clipTime * kBobSpeed * 0.6f) * kSwayDegrees);
    }
    if (Engine::Node* s = sparkle.Get()) {
        s->SetLocalRotation(_clipTime * 90.0f);
        const float pulse = 0.8f + 0.35f * std::fabs(std::sin(_clipTime * 3.0f));
        s->SetLocalScale({pulse, pulse});
    }
    if (Engine::Node* all = bubbles.Get()) {
        const int count = all->ChildCount();
        for (int i = 0; i < count; ++i) {
            Engine::Node* bubble = all->Child(i);
            // Each bubble rises on its own phase and wobbles sideways.
            const float phase = std::fmod(_clipTime / kBubbleLoop + i * 0.37f, 1.0f);
            // Spaces the bubbles 110 units apart: with 4 of them the columns are -220, -110, 0 and
            // 110, each swaying by up to 24.
            const float x = (i - count * 0.5f) * 110.0f + std::sin(_clipTime * 2.0f + i) * 24.0f;
            Engine::UI::RectOf(*bubble).SetAnchoredPosition(
                {x, -kBubbleRise * 0.5f + phase * kBubbleRise});
        }
    }
}

}  // namespace Vantor::Local
