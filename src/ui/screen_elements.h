#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/text.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Engine::UI {
class CanvasGroup;
}  // namespace Engine::UI

namespace Vesk {

// Pieces every screen builder lays out with: an element centred on its parent, a label on
// it, and the scale setter of their open and close animations.
namespace ScreenElements {
// An element of _size centred horizontally on _parent, _y canvas units above its centre.
Engine::Node* Centred(const std::string& _name, Engine::Node* _parent, float _y,
                      Engine::Vector2 _size);
// The same, _centre canvas units from its parent's centre.
Engine::Node* Centred(const std::string& _name, Engine::Node* _parent, Engine::Vector2 _centre,
                      Engine::Vector2 _size);
// An opacity group on _node that lets taps through to what it holds and what lies under it.
Engine::UI::CanvasGroup* FadeGroup(Engine::Node* _node);
// A plain or rounded colour on _node; it lets taps through unless _catchesTaps.
Engine::UI::Image* Paint(Engine::Node* _node, Engine::Color _color, float _cornerRadius = 0.0f,
                         bool _catchesTaps = false);
// A picture from the data folder (_art, a data path) on _node, kept in its proportions; it
// lets taps through.
Engine::UI::Image* Picture(Engine::Node* _node, const std::string& _art);
// A rounded face filling _parent with its darker bottom edge showing _depth below it; both
// let taps through. Returns the face.
inline constexpr float kRaisedDepth = 16.0f;
Engine::UI::Image* Raised(Engine::Node* _parent, Engine::Color _face, Engine::Color _edge,
                          float _radius, float _depth = kRaisedDepth);
// A text label filling _node's rectangle; it lets taps through.
Engine::UI::Text* Label(Engine::Node* _node, const std::string& _text, float _size,
                        Engine::Color _color, Engine::Render::FontFace _face, float _outline);
// Scales a node that may be gone by now (tween setters outlive what they animate).
void SetScale(const Engine::Ref<Engine::Node>& _node, float _scale);
}  // namespace ScreenElements

}  // namespace Vesk
