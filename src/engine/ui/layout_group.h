#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine::UI {

class RectTransform;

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
    LayoutGroup() : Component(kRoleLayoutGroup) {}

    virtual void Arrange() = 0;

    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    // The rectangle of a child that takes part in a layout (active, not being destroyed),
    // or nullptr.
    static RectTransform* LayoutRectOf(const Node& _child);

    // Every layout pass first asks each group whether its settings changed since it last
    // arranged; one that changed arranges its children again.
    static void PollSettings();

  protected:
    void OnCreate() override;
    void OnDestroy() override;
    // Whether anything Arrange() reads besides the rectangles changed since the last call
    // (fields set directly included); subclasses add theirs to the base's answer.
    virtual bool SettingsChanged();
    // The active children with a rectangle, in a list the group keeps (no allocation).
    const std::vector<RectTransform*>& Children();

    // 0, 0.5 or 1: where the used block sits in the free space, horizontally and vertically
    // (vertical counts from the top).
    float AlignX() const;
    float AlignY() const;

  private:
    std::vector<RectTransform*> m_children;
    bool m_polled = false;
    bool m_wasEnabled = false;
    Padding m_lastPadding;
    ChildAlignment m_lastAlignment = ChildAlignment::UpperLeft;
};

}  // namespace Engine::UI
