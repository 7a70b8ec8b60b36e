#pragma once

namespace app {

class JsonLineWriter;

/// The level's score of every score type as a trace section, by the type's name:
/// {"Coins": 12.0, "Gems": 1.0}.
void ScoresTrace(JsonLineWriter& out);

} // namespace app
