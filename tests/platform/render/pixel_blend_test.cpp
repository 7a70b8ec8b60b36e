#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/pixel_blend.h"

namespace {

using platform::BlendPixel;
using platform::BlendRow;
using platform::BlendRows;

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

// A rectangle blended in one call gives what its rows give one by one, and leaves the pixels
// between its rows alone.
TEST(PixelBlendTest, ARectangleBlendsAsItsRowsDo) {
    std::mt19937 random(5);
    constexpr size_t stride = 40, rows = 6, textureWidth = 32;
    std::vector<uint32_t> texture(textureWidth * 4);
    for (uint32_t& texel : texture) texel = RandomPixel(random);
    const std::vector<const uint32_t*> texelRows = {&texture[0], &texture[2 * textureWidth], &texture[2 * textureWidth],
                                                    &texture[textureWidth], &texture[3 * textureWidth], &texture[0]};
    for (const int64_t uStep : {int64_t{1} << 16, int64_t{30000}}) {
        for (const size_t count : {size_t{0}, size_t{3}, size_t{8}, size_t{13}, size_t{19}}) {
            std::vector<uint32_t> pixels(stride * rows);
            for (uint32_t& pixel : pixels) pixel = RandomPixel(random);
            std::vector<uint32_t> expected = pixels;
            const int64_t u = int64_t{1} << 16;
            for (size_t r = 0; r < rows; ++r) BlendRow(&expected[r * stride + 2], count, texelRows[r], u, uStep);
            BlendRows(&pixels[2], stride, texelRows, count, u, uStep);
            EXPECT_EQ(pixels, expected) << count << " pixels a row, step " << uStep;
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
