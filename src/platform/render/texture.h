#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/bitmap.h"

namespace platform {

/// A picture the backends draw from: its pixels in memory and an identity for the backends'
/// caches of uploaded copies. Textures never change; new pixels make a new texture.
class Texture {
public:
    Texture(std::string name, Bitmap pixels);

    /// Unique for the life of the process.
    uint64_t id() const { return m_id; }
    const std::string& name() const { return m_name; }
    int width() const { return m_pixels.width; }
    int height() const { return m_pixels.height; }
    const Bitmap& pixels() const { return m_pixels; }

private:
    uint64_t m_id;
    std::string m_name;
    Bitmap m_pixels;
};

using TextureRef = std::shared_ptr<const Texture>;

} // namespace platform
