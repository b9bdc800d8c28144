/*
 * Converts the safe area from screen pixels to the parent's units and sets the rectangle's offsets
 * from it. OnFrame flags a change of size, and OnLateFrame carries out the flagged refit and then
 * raises OnSafeAreaChanged. The list of enabled instances, the reported area and the event are
 * static, and a registered reset clears them together.
 */
#include "ui/safe_area.h"

#include <algorithm>

#include "engine/core/reset.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace Vesk {

struct SafeAreaReset {
    SafeAreaReset() {
        Engine::RegisterReset("SafeArea", [] {
            SafeArea::s_safeAreas.clear();
            SafeArea::s_deviceSafeArea.reset();
            SafeArea::OnSafeAreaChanged.Clear();
        });
    }
};

namespace {
void EnsureReset() {
    // The function-local static registers the reset once, however many instances are created.
    static SafeAreaReset once;
}
}  // namespace

Engine::Rect SafeArea::DeviceSafeArea() {
    if (s_deviceSafeArea)
        return *s_deviceSafeArea;
    const Engine::Vector2 screen = Engine::UI::Canvas::ScreenSize();
    return {0.0f, 0.0f, screen.x, screen.y};
}

void SafeArea::SetDeviceSafeArea(std::optional<Engine::Rect> _pixels) {
    EnsureReset();
    // Only stores the value, with nullopt going back to the whole screen; rectangles already
    // fitted move at their next Refit.
    s_deviceSafeArea = _pixels;
}

bool SafeArea::Resolve() {
    if (!rectTransform)
        rectTransform = GetNode().GetComponent<Engine::UI::RectTransform>();
    if (!rectTransformParent) {
        if (Engine::Node* parent = GetNode().Parent())
            rectTransformParent = parent->GetComponent<Engine::UI::RectTransform>();
    }
    return rectTransform && rectTransformParent;
}

void SafeArea::OnCreate() {
    EnsureReset();
    updateRectThisFrame = true;
}

void SafeArea::OnEnable() {
    if (std::find(s_safeAreas.begin(), s_safeAreas.end(), this) == s_safeAreas.end())
        s_safeAreas.push_back(this);
}

void SafeArea::OnDisable() {
    std::erase(s_safeAreas, this);
}

void SafeArea::OnDestroy() {
    destroyed = true;
    std::erase(s_safeAreas, this);
}

void SafeArea::OnFrame() {
    if (!Resolve())
        return;
    // m_lastSize starts at -1, which no ordinary size equals, so the first comparison also asks
    // for a fit.
    const Engine::Vector2 size = rectTransform->Size();
    if (size.x != m_lastSize.x || size.y != m_lastSize.y)
        updateRectThisFrame = true;
}

void SafeArea::OnLateFrame() {
    if (!updateRectThisFrame)
        return;
    updateRectThisFrame = false;
    Refit();
    OnSafeAreaChanged.Invoke();
}

void SafeArea::Refit() {
    if (destroyed || !Resolve())
        return;
    const Engine::Vector2 screen = Engine::UI::Canvas::ScreenSize();
    if (screen.x <= 0.0f || screen.y <= 0.0f)
        return;
    const Engine::Vector2 parent = rectTransformParent->Size();
    const Engine::Rect area = DeviceSafeArea();
    const Engine::Vector2 lowerLeft{area.x * parent.x / screen.x, area.y * parent.y / screen.y};
    const Engine::Vector2 size{area.width * parent.x / screen.x, area.height * parent.y / screen.y};
    // Both corners from the offsets, so the rectangle covers the safe part whatever its pivot.
    rectTransform->SetOffsetMin(lowerLeft);
    // offsetMax is measured from the parent's upper right corner, which presumes stretched
    // anchors. With a 1000 x 2000 screen, a 500 x 1000 parent and an area of 1000 x 1800 at y =
    // 100, lowerLeft is {0, 50}, size is {500, 900} and offsetMax is {0, -50}.
    rectTransform->SetOffsetMax(lowerLeft + size - parent);
    // Taken after fitting, so that this change of size doesn't trigger another refit in the next
    // frame.
    m_lastSize = rectTransform->Size();
}

}  // namespace Vesk
