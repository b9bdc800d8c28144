#include "engine/scene/walk_list.h"

#include <algorithm>

namespace Engine {

void WalkList::Insert(Component* _component, const WalkKey& _key) {
    auto at = std::upper_bound(m_entries.begin(), m_entries.end(), _key,
                               [](const WalkKey& k, const Entry& e) { return k < e.key; });
    size_t index = static_cast<size_t>(at - m_entries.begin());
    m_entries.insert(at, Entry{_component, _key});
    if (m_firstHole != SIZE_MAX && index <= m_firstHole)
        ++m_firstHole;
}

void WalkList::Remove(const Component* _component, const WalkKey& _key) {
    auto first = std::lower_bound(m_entries.begin(), m_entries.end(), _key,
                                  [](const Entry& e, const WalkKey& k) { return e.key < k; });
    for (auto it = first; it != m_entries.end() && !(_key < it->key); ++it) {
        if (it->component == _component) {
            it->component = nullptr;
            m_firstHole = std::min(m_firstHole, static_cast<size_t>(it - m_entries.begin()));
            return;
        }
    }
}

void WalkList::Compact() {
    if (m_firstHole == SIZE_MAX)
        return;
    size_t kept = m_firstHole;
    for (size_t i = m_firstHole; i < m_entries.size(); ++i) {
        if (m_entries[i].component)
            m_entries[kept++] = m_entries[i];
    }
    m_entries.resize(kept);
    m_firstHole = SIZE_MAX;
}

void WalkList::Sort() {
    Compact();
    // Keys are unique, so an unstable sort gives the one order (and needs no buffer).
    std::sort(m_entries.begin(), m_entries.end(),
              [](const Entry& a, const Entry& b) { return a.key < b.key; });
}

void WalkList::Clear() {
    m_entries.clear();
    m_firstHole = SIZE_MAX;
}

}  // namespace Engine
