#include "platform/render/texture.h"

#include <atomic>

#include "platform/core/data_folder.h"
#include "platform/core/log.h"

namespace platform {

namespace {

std::atomic<uint64_t> nextTextureId{1};

/// The largest placeholder a picture that no longer decodes is given; a larger one draws untextured.
constexpr int64_t largestPlaceholderPixels = int64_t{1} << 24;

Bitmap checkered(int width, int height) {
    constexpr int cell = 4;
    if (int64_t{width} * height > largestPlaceholderPixels) return {};
    Bitmap checker(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            checker.at(x, y) = ((x / cell + y / cell) % 2 == 0) ? packPixel(255, 0, 255, 255) : packPixel(0, 0, 0, 255);
    return checker;
}

} // namespace

Texture::Texture(std::string name, Bitmap pixels)
    : m_id(nextTextureId++), m_name(std::move(name)), m_width(pixels.width), m_height(pixels.height), m_pixels(std::move(pixels)) {}

Texture::Texture(std::string name, std::filesystem::path file, int width, int height)
    : m_id(nextTextureId++), m_name(std::move(name)), m_width(width), m_height(height), m_file(std::move(file)) {}

TextureRef Texture::Load(std::string name, const std::filesystem::path& path, std::string& error) {
    if (!DataFolder::CheckReadable(path, imageFileCap, error)) return nullptr;
    if (int64_t width = 0, height = 0; PngHeaderSize(path, width, height)) {
        if (!CheckPngWhole(path, error)) return nullptr;
        if (width > 0 && height > 0 && width <= INT32_MAX && height <= INT32_MAX) {
            return std::make_shared<const Texture>(std::move(name), path, static_cast<int>(width), static_cast<int>(height));
        }
        error = path.string() + ": cannot read the image (its header gives " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels)";
        return nullptr;
    }
    Bitmap pixels;
    if (!LoadImageFile(path, pixels, error)) return nullptr;
    return std::make_shared<const Texture>(std::move(name), std::move(pixels));
}

const Bitmap& Texture::pixels() const {
    if (!m_file.empty()) Decode();
    return m_pixels;
}

void Texture::Decode() const {
    const std::filesystem::path file = std::move(m_file);
    m_file.clear();
    std::string error;
    if (LoadImageFile(file, m_pixels, error) && m_pixels.width == m_width && m_pixels.height == m_height) return;
    if (error.empty()) error = file.string() + ": decodes to a picture of another size than its header gives";
    Log::Error(error + "; drawing a placeholder");
    m_pixels = checkered(m_width, m_height);
}

} // namespace platform
