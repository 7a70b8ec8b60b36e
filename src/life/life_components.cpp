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
    auto& registry = platform::ComponentRegistry::instance();
    registry.Register<PlayerLifeManager, platform::Behaviour>("PlayerLifeManager");
    registry.Register<PlayerLifeReductor, platform::Behaviour>("PlayerLifeReductor");
    registry.Register<PlayerLifeIncrease_OnEnter, platform::Behaviour>("PlayerLifeIncrease_OnEnter");
    registry.Register<PlayerLifeIncrease_OnStay, platform::Behaviour>("PlayerLifeIncrease_OnStay");
    registry.Register<EnemyLifeManager, platform::Behaviour>("EnemyLifeManager");
    registry.Register<EnemyLifeReductor, platform::Behaviour>("EnemyLifeReductor");
    static const bool publishing = [] {
        Player::published().Subscribe([](platform::GameObject& player) {
            if (auto* life = player.GetComponent<PlayerLifeManager>()) Player::playerLifeManager = life;
        });
        return true;
    }();
    (void)publishing;
}

} // namespace life
