#pragma once

#include <cstdint>
#include <type_traits>

namespace Engine {

// Base of everything a Ref<T> can point at (nodes, components, assets that can die).
// Each object holds a slot in one handle table; the slot's generation changes when the
// object dies, so stale handles read as "none" instead of dangling.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t HandleIndex() const { return m_handleIndex; }
    uint32_t HandleGeneration() const { return m_handleGeneration; }

private:
    uint32_t m_handleIndex = 0;
    uint32_t m_handleGeneration = 0;
};

namespace Handles {
// The live object in a slot, or nullptr when the generation no longer matches.
Object* Resolve(uint32_t _index, uint32_t _generation);
// Number of live objects (for leak checks in tests).
int LiveCount();
}  // namespace Handles

// A weak handle: an index plus a generation, zero is "none". Checked on every use.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* _target) {
        if (_target) {
            const Object* o = _target;
            m_index = o->HandleIndex();
            m_generation = o->HandleGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& _other) : m_index(_other.Index()), m_generation(_other.Generation()) {}

    T* Get() const {
        if (m_index == 0) return nullptr;
        // The slot was filled from a T (or a class derived from it), so the cast is exact.
        return static_cast<T*>(Handles::Resolve(m_index, m_generation));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Alive() const { return Get() != nullptr; }
    bool IsNone() const { return m_index == 0; }
    void Reset() { m_index = m_generation = 0; }

    // Same target slot and generation, live or not.
    bool operator==(const Ref& _o) const {
        return m_index == _o.m_index && m_generation == _o.m_generation;
    }

    uint32_t Index() const { return m_index; }
    uint32_t Generation() const { return m_generation; }

    // A handle to a base-class object that is known to be a U.
    template <class U>
    Ref<U> StaticCast() const {
        Ref<U> r;
        r.m_index = m_index;
        r.m_generation = m_generation;
        return r;
    }

private:
    template <class U>
    friend class Ref;
    uint32_t m_index = 0;
    uint32_t m_generation = 0;
};

}  // namespace Engine
