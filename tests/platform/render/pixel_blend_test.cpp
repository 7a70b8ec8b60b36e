#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/pixel_blend.h"

namespace {

using platform::BlendPixel;
using platform::BlendRow;

/// A pixel whose alpha is most often fully opaque or fully clear, as in sprites.
uint32_t RandomPixel(std::mt19937& random) {
    const uint32_t colour = random() & 0x00ffffffu;
    const uint32_t kind = random() % 4;
    const uint32_t alpha = kind == 0 ? 0u : kind == 1 ? 255u : random() % 256;
    return colour | (alpha << 24);
}

// The rows blended in lanes (eight or four pixels at a time, the rest one by one) give exactly
// what blending each pixel gives, for every length, for texels side by side or stretched.
TEST(PixelBlendTest, ARowBlendsAsItsPixelsDoOneByOne) {
    std::mt19937 random(11);
    std::vector<uint32_t> texels(64);
    for (uint32_t& texel : texels) texel = RandomPixel(random);
    for (const int64_t uStep : {int64_t{1} << 16, int64_t{45000}, int64_t{1} << 15}) {
        for (size_t count = 0; count <= 37; ++count) {
            std::vector<uint32_t> row(count);
            for (uint32_t& pixel : row) pixel = RandomPixel(random);
            std::vector<uint32_t> expected = row;
            const int64_t u = 3 * (int64_t{1} << 16) + 1234;
            for (size_t i = 0; i < count; ++i) BlendPixel(expected[i], texels[static_cast<size_t>((u + static_cast<int64_t>(i) * uStep) >> 16)]);
            BlendRow(row.data(), count, texels.data(), u, uStep);
            EXPECT_EQ(row, expected) << count << " pixels, step " << uStep;
        }
    }
}

TEST(PixelBlendTest, OpaqueReplacesClearKeepsAndHalfMixesRounded) {
    uint32_t pixel = 0xff204080u;
    BlendPixel(pixel, 0x00ffffffu);
    EXPECT_EQ(pixel, 0xff204080u);
    BlendPixel(pixel, 0xff112233u);
    EXPECT_EQ(pixel, 0xff112233u);
    pixel = 0x00000000u;
    BlendPixel(pixel, 0x80ff00ffu);
    // 255 · 128 / 255 = 128 for red and blue, the alpha 128 over a clear pixel.
    EXPECT_EQ(pixel, 0x80800080u);
}

} // namespace
