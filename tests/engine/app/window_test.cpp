/*
 * Checks two decisions about the window without opening one: how a requested size shrinks to fit
 * the display, and which SDL events mean quit. Both tests walk a table, and the events are filled
 * in by hand and passed straight to the check, so no event queue takes part.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/app/host.h"
#include "engine/render/device.h"

namespace {

TEST(Window, ATooLargeWindowIsSizedDownToTheDisplayAtItsAspect) {
    struct Case {
        const char* what;
        int width, height;
        int displayWidth, displayHeight;
        int fitWidth, fitHeight;
    };
    // The tighter side sets the scale: 768 / 960 = 0.8 turns 540 into 432. For 1080 x 1920 on 800
    // x 600 it is 600 / 1920, giving 337.5, rounded to 338. A 0 x 0 display leaves the size alone.
    const Case cases[] = {
        {"portrait on a laptop screen", 540, 960, 1366, 768, 432, 768},
        {"fits as it is", 540, 960, 1920, 1080, 540, 960},
        {"too wide", 2000, 500, 1366, 768, 1366, 342},
        {"too wide and too tall", 1080, 1920, 800, 600, 338, 600},
        {"display unknown", 540, 960, 0, 0, 540, 960},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copies, because FitWindow changes its first two arguments in place.
        int w = c.width, h = c.height;
        Engine::Render::Device::FitWindow(w, h, c.displayWidth, c.displayHeight);
        EXPECT_EQ(w, c.fitWidth);
        EXPECT_EQ(h, c.fitHeight);
    }
}

TEST(Window, TheCloseButtonAndCtrlQQuit) {
    struct Case {
        const char* what;
        SDL_Event event;
        bool quits;
    };
    auto window = [](Uint8 _event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = _event;
        return e;
    };
    // Left and right Ctrl are separate modifier bits, so the table tries each.
    auto key = [](SDL_Keycode _key, Uint16 _mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = _key;
        e.key.keysym.mod = _mod;
        return e;
    };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const Case cases[] = {
        {"system quit", quit, true},
        {"close button", window(SDL_WINDOWEVENT_CLOSE), true},
        {"resize", window(SDL_WINDOWEVENT_SIZE_CHANGED), false},
        {"Ctrl+Q", key(SDLK_q, KMOD_LCTRL), true},
        {"right Ctrl+Q", key(SDLK_q, KMOD_RCTRL), true},
        {"Q alone", key(SDLK_q, KMOD_NONE), false},
        {"Ctrl+W", key(SDLK_w, KMOD_LCTRL), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Engine::Host::IsQuitEvent(c.event), c.quits) << c.what;
}

}  // namespace
