#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

/// Lays `source` over `destination` by the source's alpha (pixels packed as in `Bitmap`):
/// each channel becomes round((source · alpha + destination · (255 − alpha)) / 255), the
/// alpha channel taking 255 for the source's. Red and blue, then green and alpha, are worked on
/// two at a time in the lanes of one integer.
inline void BlendPixel(uint32_t& destination, uint32_t source) {
    const uint32_t alpha = source >> 24;
    if (alpha == 255) {
        destination = source;
        return;
    }
    if (alpha == 0) return;
    const uint32_t keep = 255 - alpha;
    const uint32_t d = destination;
    // Each lane holds at most 255 * 255 + 255, so the lanes never spill into each other.
    auto divideBy255 = [](uint32_t lanes) { return ((lanes + ((lanes >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu; };
    const uint32_t redBlue = divideBy255((source & 0x00ff00ffu) * alpha + (d & 0x00ff00ffu) * keep + 0x00800080u);
    const uint32_t greenAlpha = divideBy255((((source >> 8) & 0xffu) | 0x00ff0000u) * alpha + ((d >> 8) & 0x00ff00ffu) * keep + 0x00800080u);
    destination = redBlue | (greenAlpha << 8);
}

#if defined(__SSE2__)

namespace pixel_lanes {

/// `BlendPixel` on the two pixels of each 64-bit half: eight 16-bit lanes of source and of
/// destination.
inline __m128i BlendLanes(__m128i source, __m128i destination) {
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    const __m128i opaqueAlphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    // At most 255 · 255 + 128 per lane: no lane overflows its 16 bits.
    const __m128i weighted = _mm_add_epi16(_mm_mullo_epi16(_mm_or_si128(source, opaqueAlphaLanes), alpha), _mm_mullo_epi16(destination, keep));
    // (sum + (sum >> 8)) >> 8, as `BlendPixel` divides, equals (sum · 257) >> 16 for any 16-bit sum.
    const __m128i sum = _mm_add_epi16(weighted, _mm_set1_epi16(128));
    return _mm_mulhi_epu16(sum, _mm_set1_epi16(257));
}

/// The four texels of pixels 0 to 3 of a row; one load when they lie side by side.
inline __m128i LoadTexels(const uint32_t* texels, int64_t u, int64_t uStep) {
    if (uStep == int64_t{1} << 16) return _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + (u >> 16)));
    auto texel = [&](int64_t pixel) { return static_cast<int>(texels[(u + pixel * uStep) >> 16]); };
    return _mm_set_epi32(texel(3), texel(2), texel(1), texel(0));
}

#if defined(__GNUC__) && defined(__x86_64__)
#define PLATFORM_BLEND_AVX2 1
/// The processor has AVX2: rows are blended eight pixels at a time.
inline const bool hasAvx2 = __builtin_cpu_supports("avx2");
/// Blends the pixels of the row in groups of eight, as `BlendRow` does; how many it blended.
size_t BlendEightsAvx2(uint32_t* out, size_t count, const uint32_t* texels, int64_t u, int64_t uStep);
/// `BlendRows` with eight pixels at a time and the rest of each row one at a time.
void BlendRowsAvx2(uint32_t* out, size_t stride, std::span<const uint32_t* const> texelRows, size_t count, int64_t u, int64_t uStep);
#endif

} // namespace pixel_lanes

#endif

/// Blends `count` texels over the pixels from `out` on: pixel i takes texel
/// `texels[(u + i · uStep) >> 16]` (texel positions in 16.16 fixed point, all inside the row).
/// Four pixels at a time with SSE2 where the processor has it, one at a time elsewhere; the
/// results are `BlendPixel`'s either way.
inline void BlendRow(uint32_t* out, size_t count, const uint32_t* texels, int64_t u, int64_t uStep) {
    size_t i = 0;
#if defined(PLATFORM_BLEND_AVX2)
    if (pixel_lanes::hasAvx2) i = pixel_lanes::BlendEightsAvx2(out, count, texels, u, uStep);
    u += static_cast<int64_t>(i) * uStep;
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (; i + 4 <= count; i += 4, u += 4 * uStep) {
        const __m128i source = pixel_lanes::LoadTexels(texels, u, uStep);
        const __m128i alpha = _mm_and_si128(source, alphaBits);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaBits)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), source);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xffff) continue;
        const __m128i destination = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        const __m128i low = pixel_lanes::BlendLanes(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(destination, zero));
        const __m128i high = pixel_lanes::BlendLanes(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(destination, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i, u += uStep) BlendPixel(out[i], texels[u >> 16]);
}

/// `BlendRow` on the rows of a rectangle: row r starts `r · stride` pixels after `out` and reads
/// its texels from `texelRows[r]`, all rows from the same `u`. One call for a whole sprite keeps
/// the per-row cost of a small sprite down to its pixels.
inline void BlendRows(uint32_t* out, size_t stride, std::span<const uint32_t* const> texelRows, size_t count, int64_t u, int64_t uStep) {
#if defined(PLATFORM_BLEND_AVX2)
    if (pixel_lanes::hasAvx2) {
        pixel_lanes::BlendRowsAvx2(out, stride, texelRows, count, u, uStep);
        return;
    }
#endif
    for (const uint32_t* texels : texelRows) {
        BlendRow(out, count, texels, u, uStep);
        out += stride;
    }
}

/// Sets `count` pixels from `out` on to `value`.
inline void FillPixels(uint32_t* out, size_t count, uint32_t value) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i lanes = _mm_set1_epi32(static_cast<int>(value));
    for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), lanes);
#endif
    for (; i < count; ++i) out[i] = value;
}

} // namespace platform
