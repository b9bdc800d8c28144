#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace Vesk {

// What makes two handlers "the same handler": the target object (or owner token) and the
// method bound on it.
struct DelegateId {
    const void* target = nullptr;
    std::array<unsigned char, 16> method{};
    const std::type_info* kind = nullptr;

    bool operator==(const DelegateId& _o) const {
        if (target != _o.target || method != _o.method)
            return false;
        if (kind == _o.kind)
            return true;
        return kind && _o.kind && *kind == *_o.kind;
    }
};

// One handler: a member binding, a free function, or a callable under an owner token.
// A member binding on an engine object never calls a dead object.
template <class... Args>
class Delegate {
  public:
    Delegate() = default;

    template <class T>
    static Delegate Bind(T* _target, void (T::*_method)(Args...)) {
        Delegate d;
        d.m_id.target = _target;
        d.m_id.kind = &typeid(_method);
        StoreMethod(d.m_id, _method);
        if constexpr (std::is_base_of_v<Engine::Object, T>) {
            Engine::Ref<T> ref(_target);
            d.m_call = [ref, _method](Args... _args) {
                if (T* t = ref.Get())
                    (t->*_method)(_args...);
            };
        } else {
            d.m_call = [_target, _method](Args... _args) { (_target->*_method)(_args...); };
        }
        return d;
    }

    static Delegate Bind(void (*_function)(Args...)) {
        Delegate d;
        d.m_id.target = reinterpret_cast<const void*>(_function);
        d.m_id.kind = &typeid(_function);
        d.m_call = _function;
        return d;
    }

    // Handlers added under the same owner token are the same handler for removal.
    static Delegate Bind(const void* _owner, std::function<void(Args...)> _call) {
        Delegate d;
        d.m_id.target = _owner;
        d.m_id.kind = &typeid(void);
        d.m_call = std::move(_call);
        return d;
    }

    void operator()(Args... _args) const {
        if (m_call)
            m_call(_args...);
    }
    explicit operator bool() const { return static_cast<bool>(m_call); }
    const DelegateId& Id() const { return m_id; }
    bool operator==(const Delegate& _o) const { return m_id == _o.m_id; }

  private:
    template <class M>
    static void StoreMethod(DelegateId& _id, M _method) {
        static_assert(sizeof(M) <= sizeof(_id.method), "member pointer too large");
        std::memcpy(_id.method.data(), &_method, sizeof(M));
    }

    DelegateId m_id;
    std::function<void(Args...)> m_call;
};

// A multicast list of handlers: they run in the order added, a handler added twice runs
// twice, removal takes the last equal occurrence, and a dispatch works on the list as it was
// when it began.
template <class... Args>
class Multicast {
  public:
    void Add(Delegate<Args...> _handler) { m_handlers.push_back(std::move(_handler)); }
    void Add(const void* _owner, std::function<void(Args...)> _call) {
        Add(Delegate<Args...>::Bind(_owner, std::move(_call)));
    }
    // Removes the last handler equal to _handler; nothing when there is none.
    bool Remove(const Delegate<Args...>& _handler) {
        for (auto it = m_handlers.rbegin(); it != m_handlers.rend(); ++it) {
            if (*it == _handler) {
                m_handlers.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }
    bool RemoveOwner(const void* _owner) {
        return Remove(Delegate<Args...>::Bind(_owner, nullptr));
    }
    void Invoke(Args... _args) const {
        if (m_handlers.empty())
            return;
        std::vector<Delegate<Args...>> copy = m_handlers;
        for (const auto& h : copy)
            h(_args...);
    }
    int Count() const { return static_cast<int>(m_handlers.size()); }
    bool Empty() const { return m_handlers.empty(); }
    void Clear() { m_handlers.clear(); }

  private:
    std::vector<Delegate<Args...>> m_handlers;
};

}  // namespace Vesk
