#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "framework/core/class_name.h"
#include "framework/signals/signal.h"

namespace Vesk {

// Holds exactly one instance per signal class.
class SignalHub {
  public:
    // The one instance of S, created and registered on first use.
    template <class S>
    S* Get() {
        if (ABaseSignal* s = Find(typeid(S)))
            return static_cast<S*>(s);
        return Create<S>();
    }

    // Creates and registers S's instance; a class already registered is reported and keeps
    // its first instance.
    template <class S>
    S* Bind() {
        if (ABaseSignal* s = Find(typeid(S))) {
            Engine::Log::Error("Signal already registered for type " +
                               std::string(ClassNameOf<S>()));
            return static_cast<S*>(s);
        }
        return Create<S>();
    }

    // Only signals already made through Get or Bind are found.
    ISignal* GetSignalByHash(std::string_view _signalHash) const;
    // For an argument-less signal found by hash; nothing otherwise.
    void AddListenerToHash(std::string_view _signalHash, Delegate<> _handler);
    void RemoveListenerFromHash(std::string_view _signalHash, const Delegate<>& _handler);
    int Count() const { return static_cast<int>(signals.size()); }

  private:
    template <class S>
    S* Create() {
        static_assert(std::is_base_of_v<ABaseSignal, S>, "Signals hold ASignal classes only");
        auto instance = std::make_unique<S>();
        S* raw = instance.get();
        static_cast<ABaseSignal*>(raw)->_hash = std::string(ClassNameOf<S>());
        signals.emplace_back(std::type_index(typeid(S)), std::move(instance));
        return raw;
    }
    ABaseSignal* Find(std::type_index _type) const;

    std::vector<std::pair<std::type_index, std::unique_ptr<ABaseSignal>>> signals;
};

// The process-wide signal registry.
class Signals {
  public:
    static SignalHub& Hub();
    template <class S>
    static S* Get() {
        return Hub().Get<S>();
    }
    static void AddListenerToHash(std::string_view _signalHash, Delegate<> _handler) {
        Hub().AddListenerToHash(_signalHash, std::move(_handler));
    }
    static void RemoveListenerFromHash(std::string_view _signalHash, const Delegate<>& _handler) {
        Hub().RemoveListenerFromHash(_signalHash, _handler);
    }
};

}  // namespace Vesk
