#pragma once

#include <cstdint>

namespace platform {

/// Process-wide uniform random numbers; seeded for deterministic tests and replays.
class Random {
public:
    static void Seed(uint32_t seed);
    /// An integer in [minInclusive, maxExclusive); `minInclusive` when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// A float in [0, 1].
    static float value();
};

} // namespace platform
