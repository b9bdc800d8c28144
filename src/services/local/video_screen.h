#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/menus/menu.h"

namespace Vantor::Local {

// The local ad network's video: a short animated clip for a fictional hair product, a
// countdown to the reward, a close button, then an end card. Everything runs on real time, so
// a paused or slowed game does not hold the video up. Closing before the end earns nothing.
class VideoScreen : public Vesk::Menu<VideoScreen> {
  public:
    static constexpr std::string_view kClassName = "Vantor.Local.VideoScreen";

    // Opens the screen over whatever shows (the network calls this for a showing).
    static void Open();

    // The parts the clip animates, filled by the scene builder.
    Engine::Ref<Engine::UI::CanvasGroup> group;
    Engine::Ref<Engine::Node> bottle;
    Engine::Ref<Engine::Node> bubbles;
    Engine::Ref<Engine::Node> sparkle;
    Engine::Ref<Engine::UI::Text> countdown;
    Engine::Ref<Engine::UI::Image> progress;
    Engine::Ref<Engine::Node> endCard;
    Engine::Ref<Engine::UI::Button> closeButton;

    // Real seconds since the clip started.
    float Elapsed() const { return m_elapsed; }
    bool RewardEarned() const { return m_rewardEarned; }

    // The close button: leaves the video (before the end, without the reward).
    void Close();

    void OnFrame() override;

  protected:
    void OnLoadStarted() override {}
    void OnLoadEnded() override {}
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override;
    uint8_t Steps() const override { return Engine::kStepFrame; }

  private:
    void Animate(float _clipTime);
    float m_elapsed = 0.0f;
    bool m_rewardEarned = false;
    bool m_closing = false;
};

void RegisterVideoScene();

}  // namespace Vantor::Local
