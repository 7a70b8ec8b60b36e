#pragma once

#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/rgba8.h"

namespace platform {

static_assert(std::endian::native == std::endian::little, "pixels are packed for little-endian machines");

/// Packs a colour into a pixel whose bytes in memory are R, G, B, A.
constexpr uint32_t packPixel(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return uint32_t{r} | (uint32_t{g} << 8) | (uint32_t{b} << 16) | (uint32_t{a} << 24);
}
constexpr uint32_t packPixel(Rgba8 c) { return packPixel(c.r, c.g, c.b, c.a); }
constexpr Rgba8 unpackPixel(uint32_t p) {
    return {static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 24)};
}

/// Pixels in memory, rows from top to bottom; each pixel's bytes are R, G, B, A.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}

    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
    bool empty() const { return pixels.empty(); }
};

/// A PNG's width and height as its header gives them, read before anything else of the file;
/// false for a file that does not begin as a PNG.
bool PngHeaderSize(const std::filesystem::path& path, int64_t& width, int64_t& height);
/// Checks, without decoding the pixels, that a PNG's chunks run whole from its header to its
/// end with their checksums right; false with `error` naming the file and the damage.
bool CheckPngWhole(const std::filesystem::path& path, std::string& error);
/// Reads a PNG (or any image SDL_image reads); false with `error` naming the file.
bool LoadImageFile(const std::filesystem::path& path, Bitmap& out, std::string& error);
/// Writes a PNG; false with `error` naming the file.
bool SavePng(const Bitmap& bitmap, const std::filesystem::path& path, std::string& error);

} // namespace platform
