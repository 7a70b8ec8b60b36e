#pragma once

namespace app {

class JsonLineWriter;

/// Every power the current player has on, by name, with the seconds left on its countdown
/// (null when it runs without one): {"FlyingPower": null, "Jetpack": 4.5}.
void PowersTrace(JsonLineWriter& out);

} // namespace app
