#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

#include "framework/core/delegate.h"
#include "framework/core/singleton.h"
#include "framework/core/text_form.h"

namespace Vesk {

// A static bus that routes a value to the callbacks subscribed for its exact type and a tag.
// Callbacks of a key run in the order they were subscribed; subscribing the same callback
// again replaces its entry. A key whose callbacks were all unsubscribed dispatches silently;
// only a key that never had one warns.
class VeskEvent : public Singleton<VeskEvent> {
  public:
    static constexpr std::string_view kClassName = "Vesk.VeskEvent";
    static constexpr std::string_view DefaultTag = "default";

    template <class T>
    using OnEvent = Delegate<const T&>;
    // Converts the dispatched value back to its type and calls the subscribed callback.
    using OnEventWrapper = std::function<void(const void*)>;

    // What a dispatch is routed by: the value's exact type and the tag.
    struct EventKey {
        std::type_index Type;
        std::string Tag;
        bool operator==(const EventKey&) const = default;
        struct Hash {
            std::size_t operator()(const EventKey& _key) const {
                return std::hash<std::string>{}(_key.Tag) ^ std::hash<std::type_index>{}(_key.Type);
            }
        };
    };

    template <class T>
    static void Subscribe(OnEvent<T> _callback) {
        Subscribe<T>(DefaultTag, std::move(_callback));
    }
    template <class T>
    static void Subscribe(std::string_view _tag, OnEvent<T> _callback) {
        DelegateId id = _callback.Id();
        Add(typeid(T), _tag, id, [callback = std::move(_callback)](const void* _value) {
            callback(*static_cast<const T*>(_value));
        });
    }

    template <class T>
    static void Unsubscribe(const OnEvent<T>& _callback) {
        Unsubscribe<T>(DefaultTag, _callback);
    }
    template <class T>
    static void Unsubscribe(std::string_view _tag, const OnEvent<T>& _callback) {
        Remove(typeid(T), _tag, _callback.Id());
    }

    template <class T>
    static void Dispatch(const T& _action) {
        Dispatch<T>(DefaultTag, _action);
    }
    template <class T>
    static void Dispatch(std::string_view _tag, const T& _action) {
        if (!Send(typeid(T), _tag, &_action)) {
            Fail(_tag, TextForm(_action));
        }
    }

  private:
    static void Add(std::type_index _type, std::string_view _tag, const DelegateId& _id,
                    OnEventWrapper _wrapper);
    static void Remove(std::type_index _type, std::string_view _tag, const DelegateId& _id);
    // False when the key never had a subscriber.
    static bool Send(std::type_index _type, std::string_view _tag, const void* _value);
    static void Fail(std::string_view _tag, const std::string& _action);
};

}  // namespace Vesk
