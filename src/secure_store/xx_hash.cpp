/*
 * Passes the buffer and seed straight to the xxHash library's one-shot function.
 */
#include "secure_store/xx_hash.h"

#include <xxhash.h>

uint32_t xxHash::CalculateHash(const uint8_t* buf, size_t len, uint32_t seed) { return XXH32(buf, len, seed); }
