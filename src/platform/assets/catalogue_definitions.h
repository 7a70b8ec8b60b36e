/*
 * Keeps one DataAsset per catalogue type in a static Holder, to which the static functions of
 * Catalogue forward. A game reset drops the asset but keeps the listeners, so the next Get loads
 * again and notifies them again.
 */
#pragma once

#include <optional>

#include "platform/assets/catalogue.h"
#include "platform/assets/data_asset.h"
#include "platform/core/event.h"
#include "platform/core/game_state.h"

namespace platform {

/// The loaded catalogue of the game, if any yet, and the listeners of its first loads.
template <class Derived>
class Catalogue<Derived>::Holder {
public:
    Holder() {
        // The callback holds `this`, so the holder must keep its address; the static in holder()
        // sees to that.
        GameState::OnReset([this] { m_asset.reset(); });
    }

    const Derived& Get() {
        if (!m_asset) {
            const Derived& catalogue = m_asset.emplace(Derived::assetName).Get();
            // m_asset is already set here, so a listener calling instance() gets this catalogue
            // without a second load. A failed load also leaves it set, and is not retried before a
            // reset.
            if (m_asset->loaded()) m_firstLoaded.Invoke(catalogue);
        }
        return m_asset->Get();
    }
    bool loaded() const { return m_asset && m_asset->loaded(); }

    ListenerId WhenFirstLoaded(Listener listener) {
        if (loaded()) listener(m_asset->Get());
        return m_firstLoaded.Subscribe(std::move(listener));
    }
    void StopListening(ListenerId id) { m_firstLoaded.Unsubscribe(id); }

private:
    std::optional<DataAsset<Derived>> m_asset;
    Event<const Derived&> m_firstLoaded;
};

template <class Derived>
typename Catalogue<Derived>::Holder& Catalogue<Derived>::holder() {
    static Holder catalogue;
    return catalogue;
}

template <class Derived>
const Derived& Catalogue<Derived>::instance() {
    return holder().Get();
}

template <class Derived>
bool Catalogue<Derived>::loaded() {
    return holder().loaded();
}

template <class Derived>
typename Catalogue<Derived>::ListenerId Catalogue<Derived>::WhenFirstLoaded(Listener listener) {
    return holder().WhenFirstLoaded(std::move(listener));
}

template <class Derived>
void Catalogue<Derived>::StopListening(ListenerId id) {
    holder().StopListening(id);
}

} // namespace platform
