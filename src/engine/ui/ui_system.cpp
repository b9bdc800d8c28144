#include "engine/ui/ui_system.h"

#include "engine/render/device.h"
#include "engine/render/draw.h"
#include "engine/render/frame.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"

namespace Engine::UI::UiSystem {
namespace {

// Draws after the world and its effects.
constexpr int kInterfacePass = 1000;

void DrawNode(Node& _node, UiPainter& _painter) {
    if (!_node.ActiveInHierarchy() || _node.IsDestroying())
        return;
    bool clip = false;
    if (_node.GetComponent<RectClip>()) {
        if (const auto* rt = _node.GetComponent<RectTransform>()) {
            _painter.PushClip(rt->ScreenBounds());
            clip = true;
        }
    }
    for (Graphic* g : _node.GetComponents<Graphic>()) {
        if (g->Enabled())
            g->Draw(_painter);
    }
    for (int i = 0; i < _node.ChildCount(); ++i)
        DrawNode(*_node.Child(i), _painter);
    if (clip)
        _painter.PopClip();
}

}  // namespace

void DrawCanvases() {
    if (Render::Device::IsOpen()) {
        Canvas::SetScreenSize({static_cast<float>(Render::Device::Width()),
                               static_cast<float>(Render::Device::Height())});
    }
    UiPainter painter;
    for (Canvas* c : Canvas::All()) {
        c->Layout();
        DrawNode(c->GetNode(), painter);
    }
    Render::Draw::Flush();
}

void Install() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    Render::Frame::AddPass(kInterfacePass, "Interface", DrawCanvases);
}

}  // namespace Engine::UI::UiSystem
