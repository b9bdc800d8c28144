#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/delegate.h"

namespace Vesk {

// Keeps a rectangle stretched over its parent inside the device's safe area (away from
// notches and rounded corners). It re-fits when created and whenever its own size changes,
// at the end of that frame.
class SafeArea : public Engine::Component {
  public:
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    Engine::Ref<Engine::UI::RectTransform> rectTransformParent;
    bool updateRectThisFrame = false;
    bool destroyed = false;

    // The instances currently enabled.
    static const std::vector<SafeArea*>& safeAreas() { return s_safeAreas; }
    // Raised after any instance has re-fitted itself.
    inline static Multicast<> OnSafeAreaChanged;

    // The device's safe area in screen pixels (origin bottom-left). A desktop window has no
    // notch, so it is the whole screen unless the platform layer reports one.
    static Engine::Rect DeviceSafeArea();
    static void SetDeviceSafeArea(std::optional<Engine::Rect> _pixels);

    void Refit();

    uint8_t Steps() const override { return Engine::kStepFrame | Engine::kStepLateFrame; }

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    bool Resolve();
    Engine::Vector2 m_lastSize{-1.0f, -1.0f};
    inline static std::vector<SafeArea*> s_safeAreas;
    inline static std::optional<Engine::Rect> s_deviceSafeArea;
    friend struct SafeAreaReset;
};

}  // namespace Vesk
