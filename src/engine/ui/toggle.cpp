/*
 * Keeps the mark node's active state equal to the on/off value, updating it before listeners hear
 * of a change.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/node.h"

namespace Engine::UI {

void Toggle::SetIsOn(bool _on, bool _notify) {
    if (m_isOn == _on)
        return;
    m_isOn = _on;
    RefreshMark();
    if (_notify)
        onValueChanged.Invoke(m_isOn);
}

void Toggle::SetMark(Node* _mark) {
    m_mark = Ref<Node>(_mark);
    RefreshMark();
}

void Toggle::RefreshMark() {
    if (Node* mark = m_mark.Get())
        mark->SetActive(m_isOn);
}

}  // namespace Engine::UI
