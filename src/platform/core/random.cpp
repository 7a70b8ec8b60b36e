/*
 * Draws its numbers from one shared generator, so a seed fixes the sequence across both Range
 * overloads and value, and an added draw shifts what later calls get.
 */
#include "platform/core/random.h"

#include <random>

namespace platform {

namespace {

std::mt19937& generator() {
    static std::mt19937 engine{5489u};
    return engine;
}

} // namespace

void Random::Seed(uint32_t seed) { generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    // Dividing by the generator's largest output makes the upper bound reachable.
    const double unit = static_cast<double>(generator()()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

float Random::value() { return Range(0.0f, 1.0f); }

} // namespace platform
