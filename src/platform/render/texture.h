#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/bitmap.h"

namespace platform {

class Texture;
using TextureRef = std::shared_ptr<const Texture>;

/// A picture the backends draw from: its pixels in memory and an identity for the backends'
/// caches of uploaded copies. Textures never change; new pixels make a new texture. A texture
/// read from a PNG decodes its pixels the first time they are asked for, so that a run that
/// draws nothing (a headless one) decodes no picture.
class Texture {
public:
    Texture(std::string name, Bitmap pixels);
    /// A PNG of `width` x `height` pixels (from its header), decoded from `file` when first drawn.
    Texture(std::string name, std::filesystem::path file, int width, int height);

    /// The picture file `path` as a texture named `name`: a PNG checked whole and sized now and
    /// decoded when first drawn, any other picture decoded now; null with `error` naming the
    /// file when it cannot be read.
    static TextureRef Load(std::string name, const std::filesystem::path& path, std::string& error);

    /// Unique for the life of the process.
    uint64_t id() const { return m_id; }
    const std::string& name() const { return m_name; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    /// Its pixels, decoded now if they are still in the file. A file that no longer decodes
    /// is one error line and gives a checkered placeholder of the texture's size.
    const Bitmap& pixels() const;

private:
    void Decode() const;

    uint64_t m_id;
    std::string m_name;
    int m_width;
    int m_height;
    /// The PNG the pixels still have to be decoded from; empty once they are in memory.
    mutable std::filesystem::path m_file;
    mutable Bitmap m_pixels;
};

} // namespace platform
