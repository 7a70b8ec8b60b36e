#include "platform/render/renderer.h"

#include "platform/core/transform.h"

namespace platform {

DrawKey Renderer::drawKey() const { return {DrawKey::Space::World, sortingLayer.index(), sortingOrder, transform().position().z}; }

} // namespace platform
