#pragma once

namespace scores {

/// Registers the score pickups and displays, and has the displays' refresh flags lowered at
/// every level start.
void RegisterScoresComponents();

} // namespace scores
