/*
 * Registers the life components under the platform's Behaviour base and keeps
 * Player::playerLifeManager pointing at the life manager of the most recently published player
 * that has one.
 */
#include "life/life_components.h"

#include "core/player.h"
#include "life/enemy_life_manager.h"
#include "life/enemy_life_reductor.h"
#include "life/player_life_increase_on_enter.h"
#include "life/player_life_increase_on_stay.h"
#include "life/player_life_manager.h"
#include "life/player_life_reductor.h"
#include "platform/core/registry.h"

namespace life {

void RegisterLifeComponents() {
    PLATFORM_REGISTER_COMPONENT(PlayerLifeManager, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(PlayerLifeReductor, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(PlayerLifeIncrease_OnEnter, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(PlayerLifeIncrease_OnStay, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(EnemyLifeManager, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(EnemyLifeReductor, platform::Behaviour);
    // The static initialiser runs once, so calling this function again does not add a second
    // subscription.
    static const bool publishing = [] {
        Player::published().Subscribe([](platform::GameObject& player) {
            // A published player without a PlayerLifeManager leaves the earlier pointer in place.
            if (auto* life = player.GetComponent<PlayerLifeManager>()) Player::playerLifeManager = life;
        });
        return true;
    }();
    (void)publishing;
}

} // namespace life
