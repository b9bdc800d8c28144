#pragma once

#include <functional>
#include <vector>

namespace Engine::UI {

// A multicast callback list: listeners run in the order added, adding twice runs twice, and a
// listener may add or remove listeners while the event is being raised (the raise walks a copy).
template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener _listener) {
        m_listeners.push_back({++m_nextId, std::move(_listener)});
        return m_nextId;
    }
    void RemoveListener(int _id) {
        for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it) {
            if (it->id == _id) {
                m_listeners.erase(it);
                return;
            }
        }
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(m_listeners.size()); }

    void Invoke(Args... _args) const {
        const auto copy = m_listeners;
        for (const auto& entry : copy) {
            if (entry.run)
                entry.run(_args...);
        }
    }

  private:
    struct Entry {
        int id;
        Listener run;
    };
    std::vector<Entry> m_listeners;
    int m_nextId = 0;
};

}  // namespace Engine::UI
