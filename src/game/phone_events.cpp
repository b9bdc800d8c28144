/*
 * Turns SDL window, app and key events into a pause, a resume or a menu step back. HandleEvent
 * sorts each event into one of the three, and the shared State remembers whether the player is
 * away and which time scale to restore. Install has to run once before the host delivers events
 * here.
 */
#include "game/phone_events.h"

#include "engine/app/host.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "framework/menus/menu_manager.h"
#include "framework/saves/save_writer.h"

namespace Games::PhoneEvents {
namespace {

struct State {
    bool away = false;
    // The time scale the clock had when the player left, given back on return.
    float scaleBeforeAway = 1.0f;
};

State& S() {
    static State state;
    static bool registered = [] {
        // Registered on first use, so the state returns to "not away" with scale 1 whenever this
        // reset runs.
        Engine::RegisterReset("Games::PhoneEvents", [] { S() = State{}; });
        return true;
    }();
    (void)registered;
    return state;
}

bool IsLeaving(const SDL_Event& _event) {
    switch (_event.type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            return true;
        case SDL_WINDOWEVENT:
            return _event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                   _event.window.event == SDL_WINDOWEVENT_MINIMIZED;
        default:
            return false;
    }
}

bool IsComingBack(const SDL_Event& _event) {
    switch (_event.type) {
        case SDL_APP_DIDENTERFOREGROUND:
            return true;
        case SDL_WINDOWEVENT:
            return _event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                   _event.window.event == SDL_WINDOWEVENT_RESTORED;
        default:
            return false;
    }
}

bool IsBack(const SDL_Event& _event) {
    // Key repeats are ignored, so holding the key down closes one screen, not several in a row.
    if (_event.type != SDL_KEYDOWN || _event.key.repeat)
        return false;
    return _event.key.keysym.scancode == SDL_SCANCODE_AC_BACK ||
           _event.key.keysym.sym == SDLK_AC_BACK || _event.key.keysym.sym == SDLK_ESCAPE;
}

void Leave() {
    State& s = S();
    // One departure can send several events, such as focus lost and then minimised. Only the first
    // may store the scale: a second would store the 0 set here, and the game would stay frozen on
    // return.
    if (!s.away) {
        s.away = true;
        s.scaleBeforeAway = Engine::Time::TimeScale();
        Engine::Time::SetTimeScale(0.0f);
        Engine::Log::Info("The game is paused while the player is away");
    }
    // A phone may end a backgrounded app without a word: what is queued goes to disk now.
    Vesk::Saves::SaveWriter::Flush();
}

void ComeBack() {
    State& s = S();
    // Returning can also send several events; later ones must not overwrite a time scale the game
    // has changed since.
    if (!s.away)
        return;
    s.away = false;
    Engine::Time::SetTimeScale(s.scaleBeforeAway);
    Engine::Log::Info("The game resumes");
}

}  // namespace

void Install() {
    // This flag lies outside State, so a reset does not clear it and a later Install cannot add
    // the handler twice.
    static bool installed = [] {
        Engine::Host::AddEventHandler(HandleEvent);
        return true;
    }();
    (void)installed;
}

void HandleEvent(const SDL_Event& _event) {
    if (IsLeaving(_event))
        Leave();
    else if (IsComingBack(_event))
        ComeBack();
    else if (IsBack(_event))
        Vesk::MenuManager::Back();
}

bool Away() {
    return S().away;
}

}  // namespace Games::PhoneEvents
