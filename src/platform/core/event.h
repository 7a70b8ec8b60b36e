#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

/// A notification with listeners. A listener registered with an owner's life token is dropped
/// once that owner is destroyed (at once, not when its memory goes at the end of the frame),
/// so a destroyed component is never called back.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    ListenerId Subscribe(Listener listener) { return Add(std::move(listener), {}, false); }
    /// Listens for as long as the owner (anything with a life token) lives.
    template <class Owner>
    ListenerId Subscribe(const Owner& owner, Listener listener) {
        return Add(std::move(listener), owner.lifeToken(), true);
    }
    void Unsubscribe(ListenerId id) {
        std::erase_if(m_listeners, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { m_listeners.clear(); }
    size_t listenerCount() const { return m_listeners.size(); }

    /// Calls every listener in the order they subscribed; listeners may (un)subscribe meanwhile.
    void Invoke(Args... args) {
        std::erase_if(m_listeners, [](const Entry& e) { return e.owned && e.owner.expired(); });
        const auto snapshot = m_listeners;
        for (const Entry& entry : snapshot) {
            if (entry.owned && entry.owner.expired()) continue;
            entry.listener(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        std::weak_ptr<const void> owner;
        bool owned;
    };
    ListenerId Add(Listener listener, std::weak_ptr<const void> owner, bool owned) {
        const ListenerId id = ++m_nextId;
        m_listeners.push_back({id, std::move(listener), std::move(owner), owned});
        return id;
    }

    std::vector<Entry> m_listeners;
    ListenerId m_nextId = 0;
};

} // namespace platform
