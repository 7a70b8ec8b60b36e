#pragma once

#include <cstddef>
#include <cstdint>

/// The published xxHash32 digest.
class xxHash {
public:
    /// xxHash32 of the first `len` bytes of `buf` with `seed`.
    static uint32_t CalculateHash(const uint8_t* buf, size_t len, uint32_t seed);
};
