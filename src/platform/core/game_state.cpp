#include "platform/core/game_state.h"

#include <vector>

namespace platform {

namespace {

std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> registered;
    return registered;
}

} // namespace

void GameState::OnReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void GameState::Reset() {
    // A reset may bring a static of its own to life, which then registers: go by position.
    for (size_t i = 0; i < resets().size(); ++i) {
        const std::function<void()> reset = resets()[i];
        reset();
    }
}

} // namespace platform
