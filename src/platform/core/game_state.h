#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace platform {

/// The game-wide state of the process, put back to its start in one call.
///
/// Game state kept in statics (the current player's references, flags that every component of
/// a kind shares, the player state table, the loaded catalogues) registers its reset here where
/// it is declared, most simply by being a `GameWide` value. A new game and every test fixture
/// call `Reset()`, so nothing is left over from the game before.
class GameState {
public:
    /// Runs `reset` at every `Reset()`, after the resets registered before it.
    static void OnReset(std::function<void()> reset);
    /// Puts every registered piece of game state back to its start.
    static void Reset();
};

/// A static holding game state (a number, a flag, an enumeration): read and written as its
/// `T`, and given back the value it was created with at every `GameState::Reset()`.
template <class T>
class GameWide {
public:
    explicit GameWide(T start = T{}) : m_value(start), m_start(start) {
        GameState::OnReset([this] { m_value = m_start; });
    }
    GameWide(const GameWide&) = delete;
    GameWide& operator=(const GameWide&) = delete;

    GameWide& operator=(T value) {
        m_value = value;
        return *this;
    }
    operator T&() { return m_value; }
    operator const T&() const { return m_value; }

private:
    T m_value;
    const T m_start;
};

/// A static holding game state of a class type (a handle, a table): it is the `T` itself, so
/// its members are used as they are, and `GameState::Reset()` gives it back its first value.
template <class T>
    requires std::is_class_v<T>
class GameWide<T> : public T {
public:
    GameWide() : GameWide(T{}) {}
    explicit GameWide(T start) : T(start), m_start(std::move(start)) {
        GameState::OnReset([this] { static_cast<T&>(*this) = m_start; });
    }
    GameWide(const GameWide&) = delete;
    GameWide& operator=(const GameWide&) = delete;
    using T::operator=;

private:
    const T m_start;
};

} // namespace platform
