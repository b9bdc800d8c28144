/*
 * Keeps components in a vector ordered by key, so a caller can loop over it by index while entries
 * are removed. Remove only nulls the component pointer and leaves the key, so both binary searches
 * still see a sorted range. Insert refills a nearby hole if it can, and Compact closes the rest.
 * m_holes counts the nulled entries and no hole lies before m_firstHole.
 */
#include "engine/scene/walk_list.h"

#include <algorithm>

namespace Engine {

size_t WalkList::Insert(Component* _component, const WalkKey& _key) {
    auto at = std::upper_bound(m_entries.begin(), m_entries.end(), _key,
                               [](const WalkKey& k, const Entry& e) { return k < e.key; });
    const size_t pos = static_cast<size_t>(at - m_entries.begin());
    // A hole close by takes the entries between it and the new one's place, one step over.
    constexpr size_t kNear = 64;
    if (m_holes > 0) {
        for (size_t h = pos; h-- > 0 && pos - h <= kNear;) {
            if (m_entries[h].component)
                continue;
            // With pos 5 and the nearest hole at 3, entry 4 moves to 3 and the new one lands at 4,
            // hence pos - 1.
            std::move(m_entries.begin() + h + 1, m_entries.begin() + pos, m_entries.begin() + h);
            m_entries[pos - 1] = Entry{_component, _key};
            --m_holes;
            return pos - 1;
        }
        for (size_t h = pos; h < m_entries.size() && h - pos <= kNear; ++h) {
            if (m_entries[h].component)
                continue;
            std::move_backward(m_entries.begin() + pos, m_entries.begin() + h,
                               m_entries.begin() + h + 1);
            m_entries[pos] = Entry{_component, _key};
            --m_holes;
            return pos;
        }
    }
    m_entries.insert(at, Entry{_component, _key});
    // Entries from pos on moved up by one, the first hole among them.
    if (m_firstHole != SIZE_MAX && pos <= m_firstHole)
        ++m_firstHole;
    return pos;
}

void WalkList::Remove(const Component* _component, const WalkKey& _key, size_t _hint) {
    // Inserts and squeezes shift entries, so a hint may be out of date; the pointer comparison
    // notices and the search by key takes over.
    if (_hint < m_entries.size() && m_entries[_hint].component == _component) {
        m_entries[_hint].component = nullptr;
        ++m_holes;
        m_firstHole = std::min(m_firstHole, _hint);
        return;
    }
    auto first = std::lower_bound(m_entries.begin(), m_entries.end(), _key,
                                  [](const Entry& e, const WalkKey& k) { return e.key < k; });
    for (auto it = first; it != m_entries.end() && !(_key < it->key); ++it) {
        if (it->component == _component) {
            it->component = nullptr;
            ++m_holes;
            m_firstHole = std::min(m_firstHole, static_cast<size_t>(it - m_entries.begin()));
            return;
        }
    }
}

// Without _all, 10 holes among 81 entries stay (80 < 81), while 10 among 80 are squeezed out.
void WalkList::Compact(bool _all) {
    if (m_holes == 0) {
        m_firstHole = SIZE_MAX;
        return;
    }
    // A hole costs the walk one check; squeezing costs a pass over the list.
    if (!_all && m_holes < 32 && m_holes * 8 < m_entries.size())
        return;
    size_t kept = std::min(m_firstHole, m_entries.size());
    for (size_t i = kept; i < m_entries.size(); ++i) {
        if (m_entries[i].component)
            m_entries[kept++] = m_entries[i];
    }
    m_entries.resize(kept);
    m_firstHole = SIZE_MAX;
    m_holes = 0;
}

void WalkList::Sort() {
    // Sorting would scatter the holes and break the bound kept in m_firstHole.
    Compact(true);
    // Keys are unique, so an unstable sort gives the one order (and needs no buffer).
    std::sort(m_entries.begin(), m_entries.end(),
              [](const Entry& a, const Entry& b) { return a.key < b.key; });
}

void WalkList::Clear() {
    m_entries.clear();
    m_firstHole = SIZE_MAX;
    m_holes = 0;
}

}  // namespace Engine
