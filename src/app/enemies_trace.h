#pragma once

namespace app {

class JsonLineWriter;

/// Every enemy of the running scenes as a trace section, by object name: its state table by
/// state name and its remaining health (null without a life manager):
/// {"Beetle": {"health": 1.0, "states": {"EnemyAttack": false, ...}}}.
void EnemiesTrace(JsonLineWriter& out);

} // namespace app
