#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Component;

// Where a component sits in the walk: execution order, then tree order, then the order in
// which components joined (for two on one node).
struct WalkKey {
    int order = 0;
    uint64_t tree = 0;
    uint64_t joined = 0;

    bool operator<(const WalkKey& _o) const {
        if (order != _o.order)
            return order < _o.order;
        if (tree != _o.tree)
            return tree < _o.tree;
        return joined < _o.joined;
    }
};

// The components one walk calls, kept sorted by WalkKey. Each entry carries its key, so a
// component is found by binary search and removed by leaving a hole in its place (the key
// stays, so the list stays searchable): removal costs O(log n) and never moves entries under
// a running walk. A new entry takes a nearby hole when there is one, so a node made where one
// was destroyed moves almost nothing; the holes are squeezed out once there are many, and only
// between walks.
class WalkList {
  public:
    size_t Size() const { return m_entries.size(); }
    // nullptr where a component was removed.
    Component* At(size_t _index) const { return m_entries[_index].component; }
    // The execution order the component joined with.
    int OrderAt(size_t _index) const { return m_entries[_index].key.order; }

    // Not during a walk. Returns the new entry's index.
    size_t Insert(Component* _component, const WalkKey& _key);
    // Adds many at once: Append each, then Sort once.
    void Append(Component* _component, const WalkKey& _key) {
        m_entries.push_back(Entry{_component, _key});
    }
    void Sort();
    // _hint: where the entry was last seen; searched for when it is not there any more.
    void Remove(const Component* _component, const WalkKey& _key, size_t _hint);
    // Calls _visit(component, index) for every entry that is not a hole.
    template <class Visit>
    void ForEachEntry(Visit&& _visit) const {
        for (size_t i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].component)
                _visit(m_entries[i].component, i);
        }
    }
    // Squeezes the holes out when they are many (or always, with _all).
    void Compact(bool _all = false);
    // After the tree was numbered again: every entry takes its node's new tree order (and the
    // component its new key); with _resort the list is sorted again (nodes moved).
    template <class ReadTree>
    void Rekey(ReadTree&& _readTree, bool _resort);
    void Clear();

  private:
    struct Entry {
        Component* component;
        WalkKey key;
    };
    std::vector<Entry> m_entries;
    size_t m_firstHole = SIZE_MAX;  // no hole before this index
    size_t m_holes = 0;
};

template <class ReadTree>
void WalkList::Rekey(ReadTree&& _readTree, bool _resort) {
    Compact(true);
    for (Entry& e : m_entries)
        e.key.tree = _readTree(e.component);
    if (_resort)
        Sort();
}

}  // namespace Engine
