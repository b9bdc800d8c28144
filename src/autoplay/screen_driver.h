#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "autoplay/autoplay_options.h"
#include "autoplay/bot_random.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Engine {
class Node;
}
namespace Vesk {
class MenuNotTyped;
}

namespace Autoplay {

// Answers the screens as a player would: a tap at the centre of a named button, through the
// pointer routing, once the screen has opened, the tap gate is open and a moment has passed.
class ScreenDriver {
  public:
    // What a tap did, for the summary.
    enum class Tapped { Other, SecondChance, Video };

    ScreenDriver(Choices _choices, BotRandom& _random);

    // One frame: lifts the finger of the tap before, or taps the topmost screen's chosen button.
    // _money is what the player has (a purchase is only tried when affordable).
    void Step(int64_t _money);
    // Whether a finger of this driver is down or a tap is settling.
    bool Busy() const;
    // The tap the latest Step made, once.
    std::optional<Tapped> TakeTapped();

    // Whether a screen that waits for an answer shows or is on its way: a player answers it
    // before touching the hair again.
    static bool OfferShowing();

    // Finds a node by name anywhere under _root (itself included), or null.
    static Engine::Node* FindNamed(Engine::Node& _root, const std::string& _name);
    // The centre of a button in finger coordinates (y up) when a tap there reaches it: active,
    // and the pointer routing's topmost target there lies under it.
    static std::optional<Engine::Vector2> TapPoint(Engine::Node& _button);

    static constexpr int kFinger = 2;
    // Real seconds between a screen being ready and the tap, and after a tap.
    static constexpr float kReaction = 0.35f;
    // Share of rewarded videos a random player closes before their reward.
    static constexpr float kGiveUpShare = 0.2f;

  private:
    // One screen while it shows; a screen opened again is a new opening.
    struct Opening {
        Engine::Ref<Vesk::MenuNotTyped> menu;
        double readyAt = -1.0;
        std::string choice;  // a decision drawn once per opening
        int step = 0;
        bool shopVisit = false;  // the end-of-level panel: whether to visit the shop first
    };
    Opening& OpeningOf(Vesk::MenuNotTyped& _menu);

    // The button to tap on this screen now, or empty to leave it alone.
    std::string Choose(Vesk::MenuNotTyped& _menu, Opening& _opening, int64_t _money);
    bool Take() { return m_random.Take(m_choices); }

    Choices m_choices;
    BotRandom& m_random;
    std::vector<Opening> m_openings;
    std::set<std::string> m_missingReported;
    std::optional<Engine::Vector2> m_down;
    double m_settleUntil = 0.0;
    std::optional<Tapped> m_tapped;
    // The end-of-level panel showing, whose shop visit the home screen's button starts.
    Engine::Ref<Vesk::MenuNotTyped> m_panel;
    bool m_shopVisited = false;
};

}  // namespace Autoplay
