#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine {

// Named triggers and booleans that start authored animations. The owner supplies each
// animation as a function that builds and starts a tween sequence; the animator only decides
// when to start one. Setting a trigger, or changing a boolean, that has no animation behind it
// does nothing. Animations run on layers: starting one stops whatever runs on its layer.
// Disabling or destroying the animator stops its animations.
class Animator : public Component {
  public:
    using Animation = std::function<Tween()>;

    void AddTrigger(const std::string& _name, Animation _play, int _layer = 0);
    // _onTrue plays when the boolean becomes true, _onFalse when it becomes false (either may
    // be empty). The boolean starts false.
    void AddBool(const std::string& _name, Animation _onTrue, Animation _onFalse, int _layer = 0);

    void SetTrigger(const std::string& _name);
    // Plays only on a change of value.
    void SetBool(const std::string& _name, bool _value);
    bool GetBool(const std::string& _name) const;
    bool HasTrigger(const std::string& _name) const { return m_triggers.count(_name) != 0; }

    // Whether an animation is still running on the layer.
    bool IsPlaying(int _layer = 0) const;
    void Stop(int _layer = 0);

  protected:
    void OnDisable() override;
    void OnDestroy() override;

  private:
    struct Trigger {
        Animation play;
        int layer = 0;
    };
    struct Bool {
        Animation onTrue, onFalse;
        int layer = 0;
        bool value = false;
    };
    void Play(const Animation& _animation, int _layer);
    void StopAll();

    std::map<std::string, Trigger> m_triggers;
    std::map<std::string, Bool> m_bools;
    std::map<int, Tween> m_running;
};

}  // namespace Engine
