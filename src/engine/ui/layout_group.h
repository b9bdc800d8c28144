#pragma once

#include "engine/scene/component.h"

namespace Engine::UI {

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight
};

// A component that places the children of its node; the canvas layout pass calls Arrange()
// on it before placing those children.
class LayoutGroup : public Component {
  public:
    virtual void Arrange() = 0;

    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

  protected:
    // 0, 0.5 or 1: where the used block sits in the free space, horizontally and vertically
    // (vertical counts from the top).
    float AlignX() const;
    float AlignY() const;
};

}  // namespace Engine::UI
