#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "autoplay/bot_random.h"
#include "autoplay/cut_planner.h"
#include "engine/core/math.h"

namespace Games {
class Character;
}

namespace Autoplay {

// Drags an injected finger over the customer in the chair along the planner's strokes, at a
// pace where every corner of the path is a place the cutter's sweep stops at.
class CutDriver {
  public:
    CutDriver(float _skill, BotRandom& _random);

    // One frame over _customer while it may be cut.
    void Step(Games::Character& _customer);
    // Lifts the finger if it is down (the customer went, a screen came).
    void Release();
    bool FingerDown() const { return m_down; }
    // Strands still standing on the customer last looked at.
    int64_t StrandsLeft() const { return m_strandsLeft; }
    // A new customer, or the same one reset for a second chance.
    void NewCustomer();

    static constexpr int kFinger = 1;
    // Per step and per frame the finger has to move, a share of the cutter's reach.
    static constexpr float kPace = 0.6f;
    // Chance of a slip at each turn of the path, at skill 0.
    static constexpr float kSlipRate = 0.4f;
    // Strands to keep a slip drags over, at skill 0.
    static constexpr int kSlipLength = 8;

  private:
    void Gather(Games::Character& _customer);
    void MoveTo(Engine::Vector2 _world);
    void DownAt(Engine::Vector2 _world);
    // A world point in screen pixels, y up, as fingers count them.
    static Engine::Vector2 ToScreen(Engine::Vector2 _world);

    float m_skill;
    BotRandom& m_random;
    // A wide berth round the strands to keep, and a narrow one for what the wide one leaves.
    CutPlanner m_planner;
    CutPlanner m_narrowPlanner;
    std::vector<PlanStrand> m_strands;
    // Strands found out of reach, by their place on the customer (the list shrinks as strands
    // go, so indices do not last).
    std::vector<Engine::Vector2> m_local;
    std::vector<Engine::Vector2> m_skipped;
    std::vector<Engine::Vector2> m_narrowSkipped;
    std::vector<uint8_t> m_skip;
    std::vector<uint8_t> m_narrowSkip;
    void Marks(const std::vector<Engine::Vector2>& _skipped, std::vector<uint8_t>& _marks) const;
    void Remember(const std::vector<uint8_t>& _marks, const std::vector<size_t>& _covered,
                  std::vector<Engine::Vector2>& _skipped) const;
    // A point off the interface and clear of the strands to keep from which a straight drag
    // reaches _aim, or none.
    std::optional<Engine::Vector2> EntryTo(Engine::Vector2 _aim) const;
    int64_t m_strandsLeft = 0;
    bool m_down = false;
    bool m_liftNext = false;
    Engine::Vector2 m_at;
    std::optional<Engine::Vector2> m_goal;
    long m_movedAtFrame = 0;
    bool m_sampled = true;
    int m_slipSteps = 0;
    bool m_toldNoPath = false;
};

}  // namespace Autoplay
