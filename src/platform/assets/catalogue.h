#pragma once

#include <cstdint>
#include <functional>

namespace platform {

/// The form of every designers' catalogue: `Derived`, which names its file in `assetName`
/// (e.g. "Data/WeaponFactory"), is read on first use and kept for the game.
/// `GameState::Reset()` forgets it, so a new game, and every test, reads the file afresh.
///
/// The loading code lives in "platform/assets/catalogue_definitions.h"; the catalogue's own
/// source includes it and instantiates the form once:
///
///     // weapon_factory.h
///     class WeaponFactory : public platform::Catalogue<WeaponFactory> {
///     public:
///         static constexpr const char* assetName = "Data/WeaponFactory";
///         ...
///     };
///     extern template class platform::Catalogue<WeaponFactory>;
///
///     // weapon_factory.cpp
///     template class platform::Catalogue<WeaponFactory>;
template <class Derived>
class Catalogue {
public:
    using Listener = std::function<void(const Derived&)>;
    using ListenerId = uint64_t;

    /// The catalogue, read on first use. A missing or bad file is one error line and a
    /// default-constructed catalogue.
    static const Derived& instance();
    /// True once the file has been read without error in this game.
    static bool loaded();

    /// Runs `listener` right after every first successful load of a game (the first read after
    /// each `GameState::Reset()`), and at once when the catalogue is loaded already. Saved data
    /// makes its first-run grants here.
    static ListenerId WhenFirstLoaded(Listener listener);
    static void StopListening(ListenerId id);

private:
    class Holder;
    static Holder& holder();
};

} // namespace platform
