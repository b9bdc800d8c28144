#pragma once

#include <string>

namespace Engine {

// Facts about the application and the machine it runs on.
namespace Platform {
// The longest side a window or off-screen frame may have, given or recorded: more than any
// display or capture needs, and a frame of it still fits in memory (64 MB).
inline constexpr int kMaxFrameSide = 4096;

std::string Version();  // the project's version, from the build
std::string Name();     // "Linux", "Windows", "Android" …
bool IsMobile();        // Android or iOS
int ScreenWidth();      // pixels of the window or the off-screen frame
int ScreenHeight();
float Dpi();         // screen density the game is told
bool DpiReported();  // false when nobody knew the density (then Dpi() is 0)
// Opens an address in the browser; headless runs only log it.
void OpenUrl(const std::string& _url);

// Host side: the back-end reports the frame size, main() the density.
void SetScreenSize(int _width, int _height);
void SetDpi(float _dpi);
}  // namespace Platform

}  // namespace Engine
