/*
 * Finds signal instances by type or by class name with a linear scan of one list, and keeps the
 * shared hub that the static helpers go through. Both hash methods look the signal up by name,
 * then add or remove the handler on it.
 */
#include "framework/signals/signal_hub.h"

#include "engine/core/reset.h"

namespace Vesk {

ABaseSignal* SignalHub::Find(std::type_index _type) const {
    for (const auto& [type, signal] : signals) {
        if (type == _type)
            return signal.get();
    }
    return nullptr;
}

ISignal* SignalHub::GetSignalByHash(std::string_view _signalHash) const {
    for (const auto& [type, signal] : signals) {
        if (signal->Hash() == _signalHash)
            return signal.get();
    }
    return nullptr;
}

void SignalHub::AddListenerToHash(std::string_view _signalHash, Delegate<> _handler) {
    // The cast gives null for an unknown hash and for a signal that carries arguments, so both
    // drop the handler without a log.
    if (auto* signal = dynamic_cast<ASignal<>*>(GetSignalByHash(_signalHash))) {
        signal->AddListener(std::move(_handler));
    }
}

void SignalHub::RemoveListenerFromHash(std::string_view _signalHash, const Delegate<>& _handler) {
    if (auto* signal = dynamic_cast<ASignal<>*>(GetSignalByHash(_signalHash))) {
        signal->RemoveListener(_handler);
    }
}

SignalHub& Signals::Hub() {
    static std::unique_ptr<SignalHub> hub;
    if (!hub) {
        hub = std::make_unique<SignalHub>();
        // The reset destroys the hub and its signals. The next call builds an empty hub, so signal
        // pointers taken before a reset must not be kept.
        Engine::RegisterReset("Vesk.Signals", [] { hub.reset(); });
    }
    return *hub;
}

}  // namespace Vesk
