#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace testing_support {

/// The shipped level's own input timeline (`data/demo/<scene>.json`) up to `frame`: its events
/// before that frame, then every key still held released at it, so a test can carry on from
/// where the timeline has brought the player.
nlohmann::json LevelTimelineUpTo(const std::string& scene, int frame);

} // namespace testing_support
