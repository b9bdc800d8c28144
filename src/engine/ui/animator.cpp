/*
 * Starts tweens by name and keeps at most one per layer in m_running. SetTrigger and SetBool look
 * up an animation and pass it to Play, which stops the layer's old tween before building the new
 * one.
 */
#include "engine/ui/animator.h"

namespace Engine {

void Animator::AddTrigger(const std::string& _name, Animation _play, int _layer) {
    m_triggers[_name] = {std::move(_play), _layer};
}

void Animator::AddBool(const std::string& _name, Animation _onTrue, Animation _onFalse,
                       int _layer) {
    Bool& b = m_bools[_name];
    b.onTrue = std::move(_onTrue);
    b.onFalse = std::move(_onFalse);
    b.layer = _layer;
}

void Animator::SetTrigger(const std::string& _name) {
    auto it = m_triggers.find(_name);
    if (it == m_triggers.end())
        return;
    Play(it->second.play, it->second.layer);
}

void Animator::SetBool(const std::string& _name, bool _value) {
    // An unknown name gets an entry here, starting false with no animations, so its value is
    // remembered even though Play has nothing to start.
    Bool& b = m_bools[_name];
    if (b.value == _value)
        return;
    b.value = _value;
    Play(_value ? b.onTrue : b.onFalse, b.layer);
}

bool Animator::GetBool(const std::string& _name) const {
    auto it = m_bools.find(_name);
    return it != m_bools.end() && it->second.value;
}

bool Animator::IsPlaying(int _layer) const {
    auto it = m_running.find(_layer);
    // Entries stay in the map after a tween ends by itself, so finding one is not enough.
    return it != m_running.end() && it->second.IsActive();
}

void Animator::Stop(int _layer) {
    auto it = m_running.find(_layer);
    if (it == m_running.end())
        return;
    it->second.Kill();
    m_running.erase(it);
}

void Animator::Play(const Animation& _animation, int _layer) {
    if (!_animation || !IsActiveAndEnabled())
        return;
    // Stopped before the new tween is built, so the old one is gone before the new one starts.
    Stop(_layer);
    Tween t = _animation();
    if (t)
        m_running[_layer] = t;
}

void Animator::StopAll() {
    for (auto& [layer, tween] : m_running)
        tween.Kill();
    m_running.clear();
}

void Animator::OnDisable() {
    StopAll();
}

void Animator::OnDestroy() {
    StopAll();
}

}  // namespace Engine
