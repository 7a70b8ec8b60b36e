#pragma once

namespace app {

class JsonLineWriter;

/// The player state table as a trace section: every flag with an entry by its state's name,
/// and per weapon category (by number) whether it attacks and whether it is in use. Empty
/// before any player built the table.
void PlayerStatesTrace(JsonLineWriter& out);

} // namespace app
