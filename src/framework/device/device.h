#pragma once

#include <string>
#include <string_view>

#include "framework/core/delegate.h"
#include "framework/core/singleton.h"

namespace Vesk {

// Screen shape and density, and the phone / tablet decision, shared by every screen. All
// state is static; the singleton's per-frame step notices a new aspect ratio (a resize or a
// rotation) and tells the subscribers once.
class Device : public Singleton<Device> {
  public:
    static constexpr std::string_view kClassName = "Vesk.Device";
    static constexpr float minTabletDiagonal = 6.5f;
    static constexpr float fallbackDpi = 160.0f;
    static constexpr float inchToCm = 2.54f;

    int ExecutionOrder() const override { return ExecutionOrder::kDevice; }
    uint8_t Steps() const override { return Engine::kStepFrame; }

    static float Dpi() { return s_dpi; }
    static float PxPerCm() { return s_pxPerCm; }
    static float Ratio() { return s_ratio; }
    static bool Phone() { return s_phoneOrTablet; }
    static bool Tablet() { return !s_phoneOrTablet; }
    static float DeviceDiagonalSizeInInches();
    // The decimal separator of the system's number format ("." or ","), read from the locale
    // once without changing the process's own number formatting.
    static const std::string& DecimalSeparator();
    // Tests choose one; an empty text goes back to the system's.
    static void SetDecimalSeparator(std::string _separator);

    static void AddOnRatioChanged(Delegate<> _handler) {
        s_onRatioChanged.Add(std::move(_handler));
    }
    static void RemoveOnRatioChanged(const Delegate<>& _handler) {
        s_onRatioChanged.Remove(_handler);
    }

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    static void ResetState();

    inline static float s_dpi = fallbackDpi;
    inline static float s_pxPerCm = fallbackDpi / inchToCm;
    inline static float s_ratio = 0.5625f;
    inline static float s_bRatio = 0.5625f;
    inline static bool s_phoneOrTablet = true;
    inline static bool s_decided = false;
    inline static Multicast<> s_onRatioChanged;
};

}  // namespace Vesk
