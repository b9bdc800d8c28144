/*
 * Cuts the customer's hair with an injected finger. Each Step lists the strands still there, then
 * carries on the stroke under way or asks the planners for the next aim. Between calls the driver
 * keeps the goal, the finger's place and whether physics has seen it there, and it picks no new
 * goal before that. Strands the planners gave up are remembered by local position, because indices
 * shift as hair falls. NewCustomer must run before the first Step on another customer.
 */
#include "autoplay/cut_driver.h"

#include <algorithm>
#include <cmath>

#include "characters/character.h"
#include "characters/hair_mesh.h"
#include "cutters/cutter.h"
#include "engine/app/host.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"
#include "game/setting.h"

namespace Autoplay {
namespace {

// Both radii grow by the dot's radius, since the cutter touches a dot as soon as the two circles
// meet: 0.5 and 0.1 give 0.6.
PlanGeometry CutterGeometry() {
    const float dot = Games::Setting::HairDotRadius();
    return {Games::Setting::CutterRadius() + dot,
            Games::Setting::CutterRadiusCutEverything() + dot};
}

// The router counts y from the other edge, so it is flipped: on a screen 1000 high, 900 becomes
// 100.
bool OverInterface(Engine::Vector2 _screen) {
    return Engine::PointerRouter::IsOverInterface(
        {_screen.x, Engine::UI::Canvas::ScreenSize().y - _screen.y});
}

}  // namespace

// The second planner, built with 1.05 in place of the default, is asked only when the first finds
// no step.
CutDriver::CutDriver(float _skill, BotRandom& _random)
    : m_skill(_skill),
      m_random(_random),
      m_planner(CutterGeometry()),
      m_narrowPlanner(CutterGeometry(), 1.05f) {}

// Release goes first, while m_at still tells where the finger is. m_sampled starts true, as there
// is no move left to wait for. The planners are built anew and so take the radii the settings hold
// now.
void CutDriver::NewCustomer() {
    Release();
    m_skip.clear();
    m_goal.reset();
    m_sampled = true;
    m_slipSteps = 0;
    m_toldNoPath = false;
    m_planner = CutPlanner(CutterGeometry());
    m_narrowPlanner = CutPlanner(CutterGeometry(), 1.05f);
    m_narrowSkip.clear();
    m_skipped.clear();
    m_narrowSkipped.clear();
}

Engine::Vector2 CutDriver::ToScreen(Engine::Vector2 _world) {
    Engine::Render::Camera* camera = Engine::Render::Camera::Main();
    return camera ? camera->WorldToScreen(Engine::Vector3{_world.x, _world.y, 0.0f}) : _world;
}

// Fills m_strands and m_local side by side, so one index names the same strand in both, but only
// until the next call. m_strandsLeft counts the strands to keep as well.
void CutDriver::Gather(Games::Character& _customer) {
    m_strands.clear();
    m_local.clear();
    const auto& cache = _customer.HairMeshCache();
    const auto& meshes = _customer.HairMeshes();
    m_strandsLeft = 0;
    for (size_t i = 0; i < cache.size() && i < meshes.size(); ++i) {
        const Games::HairMesh* mesh = meshes[i].Get();
        if (cache[i].hidden || !mesh || !mesh->GetNode().ActiveInHierarchy())
            continue;
        ++m_strandsLeft;
        m_local.push_back(cache[i].position);
        m_strands.push_back({_customer.ToWorldSpace(cache[i].position),
                             cache[i].cutType == Games::HairMesh::CutTypes::Yes});
    }
}

// Turns remembered positions into flags for this frame's indices. Exact comparison works because
// both sides are unchanged copies of the cache's local positions.
void CutDriver::Marks(const std::vector<Engine::Vector2>& _skipped,
                      std::vector<uint8_t>& _marks) const {
    _marks.assign(m_strands.size(), 0);
    for (size_t i = 0; i < m_local.size(); ++i) {
        for (const Engine::Vector2& p : _skipped) {
            if (p.x == m_local[i].x && p.y == m_local[i].y)
                _marks[i] = 1;
        }
    }
}

// Keeps the strands a planner has marked, each once. Those in _covered are left out, as their mark
// must not outlast the frame.
void CutDriver::Remember(const std::vector<uint8_t>& _marks, const std::vector<size_t>& _covered,
                         std::vector<Engine::Vector2>& _skipped) const {
    for (size_t i = 0; i < _marks.size() && i < m_local.size(); ++i) {
        if (!_marks[i] || std::find(_covered.begin(), _covered.end(), i) != _covered.end())
            continue;
        bool known = false;
        for (const Engine::Vector2& p : _skipped)
            known = known || (p.x == m_local[i].x && p.y == m_local[i].y);
        if (!known)
            _skipped.push_back(m_local[i]);
    }
}

// Lifts the finger where it was last put. When it is already up, only the pending goal and lift
// are dropped.
void CutDriver::Release() {
    if (m_down)
        Engine::Input::InjectUp(kFinger, ToScreen(m_at));
    m_down = false;
    m_liftNext = false;
    m_goal.reset();
}

void CutDriver::MoveTo(Engine::Vector2 _world) {
    m_at = _world;
    Engine::Input::InjectMove(kFinger, ToScreen(_world));
    // Step compares this with the current frame to tell whether physics has had its turn since the
    // move.
    m_movedAtFrame = Engine::Time::FrameCount();
    m_sampled = false;
}

void CutDriver::DownAt(Engine::Vector2 _world) {
    m_at = _world;
    Engine::Input::InjectDown(kFinger, ToScreen(_world));
    m_down = true;
    m_movedAtFrame = Engine::Time::FrameCount();
    m_sampled = false;
}

void CutDriver::Step(Games::Character& _customer) {
    // Done before the early returns, so the strand count the stuck watch reads stays current.
    Gather(_customer);
    // The sweep judges the chord between two physics steps: the finger waits at each corner
    // until a step has seen it there.
    if (!m_sampled && Engine::Time::FrameCount() - 1 > m_movedAtFrame &&
        Engine::Host::LastPhysicsSteps() > 0)
        m_sampled = true;
    if (_customer.HairCutDone() || _customer.Lose()) {
        Release();
        return;
    }
    // A planned lift takes this whole call; the next stroke can start from the following one.
    if (m_liftNext) {
        Release();
        return;
    }
    Games::Cutter* cutter = Games::Cutter::LoadedCutter();
    // A slip is exempt while m_slipSteps is above zero, since it touches strands to keep on
    // purpose.
    if (m_down && cutter && cutter->CutNotToCutStart() && m_sampled && m_slipSteps == 0) {
        // The wrong-cut state takes every strand to keep within reach: a lifted finger ends it.
        Release();
        return;
    }
    const float pace = CutterGeometry().reach * kPace;
    // One pace per call: with a pace of 0.4 and 1.0 to go, the moves are 0.4, 0.4 and 0.2, and
    // only the last has to be seen by physics.
    if (m_goal && m_down) {
        const Engine::Vector2 d = *m_goal - m_at;
        const float length = std::sqrt(d.SqrLength());
        if (length > 0.0f && m_sampled) {
            // Straight on: the chords of the physics steps lie on the path, no wait needed.
            const Engine::Vector2 next = length <= pace ? *m_goal : m_at + d * (pace / length);
            MoveTo(next);
            m_sampled = length > pace;  // only the corner itself waits
            return;
        }
        if (!m_sampled)
            return;
        // The corner was reached and seen, so this same call goes on to choose the next aim.
        m_goal.reset();
    }
    if (!m_sampled)
        return;
    if (m_slipSteps > 0) {
        // A slip drags on over the nearest strands to keep, then ends the stroke: up, and down
        // again clear of them.
        std::optional<PlanStep> slip = CutPlanner::Slip(m_strands, m_at);
        // The count equals the aims of the slip: with 3, one was set when it began, two more
        // follow here, and the next arrival lifts the finger.
        if (--m_slipSteps == 0 || !slip) {
            m_slipSteps = 0;
            m_liftNext = true;
            return;
        }
        m_goal = slip->aim;
        return;
    }
    // Drawn anew each time an aim is chosen: at skill 0.75 the chance is a quarter of kSlipRate.
    // At skill 1 no number is drawn.
    if (m_skill < 1.0f && m_random.Value() < (1.0f - m_skill) * kSlipRate) {
        if (std::optional<PlanStep> slip = CutPlanner::Slip(m_strands, m_at)) {
            m_slipSteps = 1 + static_cast<int>(
                                  std::lround((1.0f - m_skill) * static_cast<float>(kSlipLength)));
            if (m_down) {
                m_goal = slip->aim;
            } else if (!OverInterface(ToScreen(slip->aim))) {
                DownAt(slip->aim);
            } else {
                m_slipSteps = 0;
            }
            if (m_slipSteps > 0)
                return;
        }
    }
    Marks(m_skipped, m_skip);
    Marks(m_narrowSkipped, m_narrowSkip);
    // Strands whose every way in starts over the interface, for this frame only: the interface
    // moves, the strand stays where it is.
    std::vector<size_t> covered;
    // A round that does not return has given up one target behind the interface. After eight the
    // finger stays up, and the next Step tries again.
    for (int tries = 0; tries < 8; ++tries) {
        std::optional<PlanStep> step = m_planner.Next(m_strands, m_at, m_down, m_skip);
        Remember(m_skip, covered, m_skipped);
        if (!step) {
            step = m_narrowPlanner.Next(m_strands, m_at, m_down, m_narrowSkip);
            Remember(m_narrowSkip, covered, m_narrowSkipped);
        }
        if (!step) {
            // What is left is out of reach of a clear path: straight at the first of it.
            for (size_t i = 0; i < m_strands.size(); ++i) {
                if (m_strands[i].toCut &&
                    std::find(covered.begin(), covered.end(), i) == covered.end()) {
                    // With the finger down it drags straight there; with the finger up it has to
                    // land first.
                    step = PlanStep{m_strands[i].position, i, !m_down};
                    break;
                }
            }
            if (!step) {
                Release();
                return;
            }
            if (!m_toldNoPath)
                Engine::Log::Detail("Autoplay: no clear path is left to a strand to cut");
            m_toldNoPath = true;
        }
        // A step with lift set begins a new stroke: a finger that is down goes up first, and one
        // that is up lands at the aim.
        if (!step->lift) {
            m_goal = step->aim;
            return;
        }
        if (m_down) {
            m_liftNext = true;
            return;
        }
        if (!OverInterface(ToScreen(step->aim))) {
            DownAt(step->aim);
            return;
        }
        // The cutter ignores a finger that lands on the interface: land beside it and drag in.
        if (std::optional<Engine::Vector2> entry = EntryTo(step->aim)) {
            DownAt(*entry);
            m_goal = step->aim;
            return;
        }
        // The marks make both planners pass over this target in the next round, while the entry in
        // covered keeps Remember from storing it.
        covered.push_back(step->target);
        if (step->target < m_skip.size())
            m_skip[step->target] = 1;
        if (step->target < m_narrowSkip.size())
            m_narrowSkip[step->target] = 1;
    }
}

// Tries rings of twelve points around the aim, nearest ring first, and takes the first point that
// is off the interface and has a clear way in. Passing p as both ends tests the landing point
// itself.
std::optional<Engine::Vector2> CutDriver::EntryTo(Engine::Vector2 _aim) const {
    constexpr float kDistances[] = {1.5f, 3.0f, 4.5f, 6.0f, 8.0f, 10.0f, 13.0f};
    constexpr int kAngles = 12;
    const float margin = m_narrowPlanner.ClearMargin();
    for (float distance : kDistances) {
        for (int i = 0; i < kAngles; ++i) {
            // Downwards first: the interface over the hair hangs from the top of the screen.
            const float angle = -1.5707963f + 6.2831853f * static_cast<float>(i) / kAngles;
            const Engine::Vector2 p{_aim.x + distance * std::cos(angle),
                                    _aim.y + distance * std::sin(angle)};
            if (!OverInterface(ToScreen(p)) && CutPlanner::PathClear(m_strands, p, p, margin) &&
                CutPlanner::PathClear(m_strands, p, _aim, margin))
                return p;
        }
    }
    // No point fits, so the caller leaves this target for the rest of the frame.
    return std::nullopt;
}

}  // namespace Autoplay
