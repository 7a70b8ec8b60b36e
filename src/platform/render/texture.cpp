/*
 * Numbers textures from an atomic counter, so threads constructing them get different ids.
 */
#include "platform/render/texture.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<uint64_t> nextTextureId{1};
}

Texture::Texture(std::string name, Bitmap pixels) : m_id(nextTextureId++), m_name(std::move(name)), m_pixels(std::move(pixels)) {}

} // namespace platform
