#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/capture/capture.h"
#include "engine/render/device.h"
#include "engine/render/draw.h"

namespace RenderTests {

// A headless device on SDL's off-screen driver, opened per test.
class HeadlessDevice {
  public:
    HeadlessDevice(int _w, int _h, Engine::Render::Backend _backend) {
        // The hint has to come before the video subsystem starts, because SDL picks its driver
        // then.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        m_video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        Engine::Render::DeviceSettings settings;
        settings.headless = true;
        settings.width = _w;
        settings.height = _h;
        settings.forceSoftware = _backend == Engine::Render::Backend::Software;
        m_open = m_video && Engine::Render::Device::Open(settings);
    }
    // The device closes before the video subsystem it was opened on, which is shut down only if it
    // did start.
    ~HeadlessDevice() {
        Engine::Render::Device::Close();
        if (m_video)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Reports the result kept by the constructor and opens nothing itself.
    bool Open() const { return m_open; }

  private:
    bool m_video = false;
    bool m_open = false;
};

inline const char* BackendLabel(Engine::Render::Backend _b) {
    return _b == Engine::Render::Backend::OpenGL ? "OpenGL" : "Software";
}

// The whole frame as it is drawn now.
inline Engine::Image ReadFrame() {
    Engine::Image image;
    Engine::Capture::ReadNow(
        {0, 0, Engine::Render::Draw::TargetWidth(), Engine::Render::Draw::TargetHeight()},
        Engine::Capture::Channels::RGBA, image);
    return image;
}

// Pixel at (x, y) with the origin at the lower-left, as drawing counts.
inline Engine::Color32 PixelFromBottom(const Engine::Image& _image, int _x, int _y) {
    // Rows are stored from the top: in a 32-pixel frame, y = 24 reads row 7.
    return _image.At(_x, _image.height - 1 - _y);
}

// The largest difference of the four channels, not their sum.
inline int ChannelDistance(Engine::Color32 _a, Engine::Color32 _b) {
    int d = std::abs(_a.r - _b.r);
    d = std::max(d, std::abs(_a.g - _b.g));
    d = std::max(d, std::abs(_a.b - _b.b));
    return std::max(d, std::abs(_a.a - _b.a));
}

// An image of one colour.
inline Engine::Image Solid(int _w, int _h, Engine::Color32 _c) {
    Engine::Image image;
    image.width = _w;
    image.height = _h;
    image.pixels.assign(static_cast<size_t>(_w) * _h, _c);
    return image;
}

}  // namespace RenderTests

namespace Engine::Render {
// Parameterised cases list the back-end by its name.
inline void PrintTo(Backend _backend, std::ostream* _out) {
    *_out << RenderTests::BackendLabel(_backend);
}
}  // namespace Engine::Render
