#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/core/delegate.h"

namespace Vesk {

class ISignal {
  public:
    virtual ~ISignal() = default;
    // The signal class's qualified name, '+' between an enclosing and a nested class.
    virtual const std::string& Hash() const = 0;
};

class ABaseSignal : public ISignal {
  public:
    const std::string& Hash() const override { return _hash; }

  private:
    friend class SignalHub;
    std::string _hash;
};

// A signal of zero to three arguments. A signal class derives from ASignal<...> and declares
// its qualified name:
//     class SignalStepReady : public Vesk::ASignal<> {
//       public:
//         static constexpr std::string_view kClassName = "Games.Levels.Common+SignalStepReady";
//     };
// Listeners run in the order added; adding a handler twice runs it twice; removal takes the
// last equal handler (same object and method, or same owner token).
template <class... Args>
class ASignal : public ABaseSignal {
    static_assert(sizeof...(Args) <= 3, "a signal carries at most three arguments");

  public:
    using Handler = Delegate<Args...>;

    void AddListener(Handler _handler) { callback.Add(std::move(_handler)); }
    template <class T>
    void AddListener(T* _target, void (T::*_method)(Args...)) {
        AddListener(Handler::Bind(_target, _method));
    }
    void AddListener(const void* _owner, std::function<void(Args...)> _call) {
        AddListener(Handler::Bind(_owner, std::move(_call)));
    }

    void RemoveListener(const Handler& _handler) { callback.Remove(_handler); }
    template <class T>
    void RemoveListener(T* _target, void (T::*_method)(Args...)) {
        RemoveListener(Handler::Bind(_target, _method));
    }
    void RemoveListener(const void* _owner) { callback.RemoveOwner(_owner); }

    // Calls every listener once, over the list as it was when the dispatch began.
    void Dispatch(Args... _args) const { callback.Invoke(_args...); }
    int ListenerCount() const { return callback.Count(); }

  private:
    Multicast<Args...> callback;
};

}  // namespace Vesk
