#include "app/enemies_trace.h"

#include <algorithm>
#include <vector>

#include "app/json_line_writer.h"
#include "enemies/enemy.h"
#include "life/enemy_life_manager.h"
#include "platform/core/engine.h"

namespace app {

namespace {

using TarnEnumerations::EnemyStatesEnum;

std::string_view StateName(int state) { return platform::EnumName(static_cast<EnemyStatesEnum>(state)); }

void WriteEnemy(JsonLineWriter& out, const Enemy& enemy) {
    static const auto statesByName = KeysByName(Enemy::stateCount, StateName);
    static const PreparedKey health("health"), states("states");
    out.BeginObject();
    out.Key(health);
    if (const EnemyLifeManager* life = enemy.GetComponent<EnemyLifeManager>()) {
        out.Number(life->currentLife);
    } else {
        out.Null();
    }
    out.Key(states);
    out.BeginObject();
    for (const auto& [state, key] : statesByName) {
        out.Key(key);
        out.Bool(enemy.GetStateValue(static_cast<EnemyStatesEnum>(state)));
    }
    out.EndObject();
    out.EndObject();
}

} // namespace

void EnemiesTrace(JsonLineWriter& out) {
    std::vector<const Enemy*> shown;
    for (const Enemy* enemy : Enemy::all()) {
        if (!enemy->isDestroyed() && enemy->gameObject().activeInHierarchy()) shown.push_back(enemy);
    }
    // By name; of enemies sharing a name, the one listed last is shown.
    std::stable_sort(shown.begin(), shown.end(), [](const Enemy* a, const Enemy* b) { return a->name() < b->name(); });
    out.BeginObject();
    for (size_t i = 0; i < shown.size(); ++i) {
        if (i + 1 < shown.size() && shown[i + 1]->name() == shown[i]->name()) continue;
        out.Key(shown[i]->name());
        WriteEnemy(out, *shown[i]);
    }
    out.EndObject();
}

} // namespace app
