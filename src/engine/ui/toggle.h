#pragma once

#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace Engine {
class Node;
}  // namespace Engine

namespace Engine::UI {

// A button that holds an on / off value; each click flips it. The mark node is shown while on.
class Toggle : public Button {
  public:
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return m_isOn; }
    // Raises onValueChanged when the value changes and _notify is set.
    void SetIsOn(bool _on, bool _notify = true);
    void SetMark(Node* _mark);

  protected:
    void Clicked() override { SetIsOn(!m_isOn); }

  private:
    void RefreshMark();
    bool m_isOn = false;
    Ref<Node> m_mark;
};

}  // namespace Engine::UI
