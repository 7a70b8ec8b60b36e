/*
 * Blends rows of texels over pixels eight at a time with AVX2. Bytes are widened to 16-bit lanes,
 * blended and packed back, and the pixels left at the end of a row go through the scalar blend.
 * The functions must run only on a processor with AVX2, which the callers check first.
 */
#include "platform/render/pixel_blend.h"

#if defined(PLATFORM_BLEND_AVX2)
#include <immintrin.h>

namespace platform::pixel_lanes {

namespace {

/// `BlendLanes` on 256 bits: the two pixels of each 64-bit quarter.
__attribute__((target("avx2"))) __m256i BlendLanes8(__m256i source, __m256i destination) {
    // Copies each pixel's alpha into all four of its lanes, so every channel is weighted by its
    // own pixel's alpha.
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(source, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m256i opaqueAlphaLanes = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    // source · alpha + destination · (255 − alpha) = destination · 255 + (source − destination) · alpha,
    // worked modulo 2^16: the true value fits in 16 bits, so the wrapped terms add up to it.
    const __m256i difference = _mm256_sub_epi16(_mm256_or_si256(source, opaqueAlphaLanes), destination);
    const __m256i destinationTimes255 = _mm256_sub_epi16(_mm256_slli_epi16(destination, 8), destination);
    const __m256i weighted = _mm256_add_epi16(destinationTimes255, _mm256_mullo_epi16(difference, alpha));
    // Adding 128 rounds, and the high half of the product with 257 divides by 255. Source 200 over
    // destination 100 at alpha 128 gives 25500 + 12800 = 38300, which becomes 150. Alpha 0 and 255
    // need no branch: they give back the destination and the source colour exactly.
    return _mm256_mulhi_epu16(_mm256_add_epi16(weighted, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

__attribute__((target("avx2"))) __m256i LoadEightTexels(const uint32_t* texels, int64_t u, int64_t uStep) {
    // A step of exactly one texel leaves the fraction of u without effect, so the eight texels are
    // adjacent.
    if (uStep == int64_t{1} << 16) return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + (u >> 16)));
    auto texel = [&](int64_t pixel) { return static_cast<int>(texels[(u + pixel * uStep) >> 16]); };
    return _mm256_set_epi32(texel(7), texel(6), texel(5), texel(4), texel(3), texel(2), texel(1), texel(0));
}

} // namespace

__attribute__((target("avx2"))) size_t BlendEightsAvx2(uint32_t* out, size_t count, const uint32_t* texels, int64_t u, int64_t uStep) {
    const __m256i zero = _mm256_setzero_si256();
    size_t i = 0;
    for (; i + 8 <= count; i += 8, u += 8 * uStep) {
        const __m256i source = LoadEightTexels(texels, u, uStep);
        auto* target = reinterpret_cast<__m256i*>(out + i);
        const __m256i destination = _mm256_loadu_si256(target);
        // Unpacking works within 128-bit halves: low holds pixels 0, 1, 4 and 5, high the others.
        // Packing works by the same halves and restores the order.
        const __m256i low = BlendLanes8(_mm256_unpacklo_epi8(source, zero), _mm256_unpacklo_epi8(destination, zero));
        const __m256i high = BlendLanes8(_mm256_unpackhi_epi8(source, zero), _mm256_unpackhi_epi8(destination, zero));
        _mm256_storeu_si256(target, _mm256_packus_epi16(low, high));
    }
    return i;
}

__attribute__((target("avx2"))) void BlendRowsAvx2(uint32_t* out, size_t stride, std::span<const uint32_t* const> texelRows, size_t count, int64_t u, int64_t uStep) {
    for (const uint32_t* texels : texelRows) {
        const size_t blended = BlendEightsAvx2(out, count, texels, u, uStep);
        // The position was passed by value, so it is advanced here past the pixels already
        // blended.
        int64_t texel = u + static_cast<int64_t>(blended) * uStep;
        for (size_t i = blended; i < count; ++i, texel += uStep) BlendPixel(out[i], texels[texel >> 16]);
        out += stride;
    }
}

} // namespace platform::pixel_lanes

#endif
