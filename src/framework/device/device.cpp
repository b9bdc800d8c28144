#include "framework/device/device.h"

#include <langinfo.h>
#include <locale.h>

#include <cmath>

#include "engine/app/platform.h"
#include "engine/core/reset.h"

namespace Vesk {
namespace {

// Width over height of the screen in pixels; the last known ratio while the size is unknown.
float ScreenRatio(float _previous) {
    int height = Engine::Platform::ScreenHeight();
    if (height <= 0)
        return _previous;
    return static_cast<float>(Engine::Platform::ScreenWidth()) / static_cast<float>(height);
}

// The separator of the user's numeric locale, from a locale object of its own: the global
// locale (and so every printf and stream of the program) stays "C".
std::string SystemDecimalSeparator() {
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0))
        return ".";
    const char* radix = nl_langinfo_l(RADIXCHAR, locale);
    std::string separator = radix && *radix ? radix : ".";
    freelocale(locale);
    return separator;
}

struct Separator {
    std::string system;
    std::string chosen;
};

Separator& DecimalSeparatorState() {
    static Separator state{SystemDecimalSeparator(), {}};
    static bool registered = [] {
        Engine::RegisterReset("Vesk.Device.DecimalSeparator",
                              [] { DecimalSeparatorState().chosen.clear(); });
        return true;
    }();
    (void)registered;
    return state;
}

}  // namespace

const std::string& Device::DecimalSeparator() {
    const Separator& s = DecimalSeparatorState();
    return s.chosen.empty() ? s.system : s.chosen;
}

void Device::SetDecimalSeparator(std::string _separator) {
    DecimalSeparatorState().chosen = std::move(_separator);
}

float Device::DeviceDiagonalSizeInInches() {
    float width = static_cast<float>(Engine::Platform::ScreenWidth()) / s_dpi;
    float height = static_cast<float>(Engine::Platform::ScreenHeight()) / s_dpi;
    return std::sqrt(width * width + height * height);
}

void Device::OnCreate() {
    Singleton<Device>::OnCreate();
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::RegisterReset("Vesk.Device", ResetState);
    }
    float reported = Engine::Platform::Dpi();
    s_dpi = reported > 0.0f ? reported : fallbackDpi;
    s_pxPerCm = s_dpi / inchToCm;
    s_ratio = ScreenRatio(s_ratio);
    s_bRatio = s_ratio;
    // A phone does not become a tablet because its window was resized later.
    if (!s_decided) {
        s_decided = true;
        if (DeviceDiagonalSizeInInches() > minTabletDiagonal)
            s_phoneOrTablet = false;
    }
}

void Device::OnFrame() {
    s_bRatio = ScreenRatio(s_bRatio);
    if (s_bRatio != s_ratio) {
        s_ratio = s_bRatio;
        s_onRatioChanged.Invoke();
    }
}

void Device::ResetState() {
    s_dpi = fallbackDpi;
    s_pxPerCm = fallbackDpi / inchToCm;
    s_ratio = 0.5625f;
    s_bRatio = 0.5625f;
    s_phoneOrTablet = true;
    s_decided = false;
    s_onRatioChanged.Clear();
}

}  // namespace Vesk
