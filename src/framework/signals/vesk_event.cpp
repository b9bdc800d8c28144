/*
 * Stores type-erased callbacks in one static map from type and tag to an ordered list, and runs
 * that list when a value is sent. The templates in the header wrap each callback and pass its id,
 * so entries can be matched here without knowing the value's type. A failed lookup in the send is
 * what leads the caller to log the warning.
 */
#include "framework/signals/vesk_event.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/reset.h"
#include "engine/log/log.h"

namespace Vesk {
namespace {

// One subscription of a key, kept in the order subscribed.
struct Entry {
    DelegateId id;
    VeskEvent::OnEventWrapper call;
};

using EventKey = VeskEvent::EventKey;
using ObserverDictionary = std::unordered_map<EventKey, std::vector<Entry>, EventKey::Hash>;

ObserverDictionary& Observers() {
    static ObserverDictionary observerDictionary;
    static bool registered = false;
    if (!registered) {
        registered = true;
        // The reset empties the map in place, so one registration serves for the whole process.
        Engine::RegisterReset("Vesk.VeskEvent", [] { Observers().clear(); });
    }
    return observerDictionary;
}

}  // namespace

void VeskEvent::Add(std::type_index _type, std::string_view _tag, const DelegateId& _id,
                    OnEventWrapper _wrapper) {
    auto& entries = Observers()[EventKey{_type, std::string(_tag)}];
    for (Entry& e : entries) {
        if (e.id == _id) {
            // Replacing in place keeps the callback's original position: with A, B subscribed,
            // subscribing A again still runs A before B.
            e.call = std::move(_wrapper);
            return;
        }
    }
    entries.push_back({_id, std::move(_wrapper)});
}

void VeskEvent::Remove(std::type_index _type, std::string_view _tag, const DelegateId& _id) {
    auto& observers = Observers();
    auto it = observers.find(EventKey{_type, std::string(_tag)});
    if (it == observers.end())
        return;
    // The emptied list stays in the map on purpose of the return value of Send: a present key,
    // even with no entries, counts as sent.
    std::erase_if(it->second, [&](const Entry& e) { return e.id == _id; });
}

bool VeskEvent::Send(std::type_index _type, std::string_view _tag, const void* _value) {
    auto& observers = Observers();
    auto it = observers.find(EventKey{_type, std::string(_tag)});
    if (it == observers.end())
        return false;
    // Subscriptions made or dropped by a callback count from the next dispatch.
    std::vector<Entry> copy = it->second;
    // If A unsubscribes B while running, B is still called this time because the loop walks the
    // copy. The value pointer is valid just for the duration of the send, so a callback must copy
    // what it wants to keep.
    for (const Entry& e : copy)
        e.call(_value);
    return true;
}

void VeskEvent::Fail(std::string_view _tag, const std::string& _action) {
    Engine::Log::Warning("VeskEvent.Dispatch failed to send: (tag:" + std::string(_tag) +
                         ", action:" + _action + ")");
}

}  // namespace Vesk
