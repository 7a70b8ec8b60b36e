#pragma once

#include <nlohmann/json.hpp>

namespace app {

/// Every enemy of the running scenes as a trace section, by object name: its state table by
/// state name and its remaining health (null without a life manager):
/// {"Beetle": {"states": {"EnemyIsGrounded": true, ...}, "health": 1}}.
nlohmann::json EnemiesTrace();

} // namespace app
