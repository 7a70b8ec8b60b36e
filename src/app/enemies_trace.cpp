#include "app/enemies_trace.h"

#include <string>

#include "enemies/enemy.h"
#include "life/enemy_life_manager.h"
#include "platform/core/engine.h"

namespace app {

nlohmann::json EnemiesTrace() {
    using TarnEnumerations::EnemyStatesEnum;
    nlohmann::json enemies = nlohmann::json::object();
    for (const Enemy* enemy : Enemy::all()) {
        if (enemy->isDestroyed() || !enemy->gameObject().activeInHierarchy()) continue;
        nlohmann::json states = nlohmann::json::object();
        for (int state = 0; state < Enemy::stateCount; ++state) {
            const auto value = static_cast<EnemyStatesEnum>(state);
            states[std::string(platform::EnumName(value))] = enemy->GetStateValue(value);
        }
        const EnemyLifeManager* life = enemy->GetComponent<EnemyLifeManager>();
        enemies[enemy->name()] = {{"states", std::move(states)}, {"health", life ? nlohmann::json(life->currentLife) : nlohmann::json()}};
    }
    return enemies;
}

} // namespace app
