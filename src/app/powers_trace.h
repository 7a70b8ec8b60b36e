#pragma once

#include <nlohmann/json.hpp>

namespace app {

/// Every power the current player has on, by name, with the seconds left on its countdown
/// (null when it runs without one): {"Jetpack": 4.5, "FlyingPower": null}.
nlohmann::json PowersTrace();

} // namespace app
