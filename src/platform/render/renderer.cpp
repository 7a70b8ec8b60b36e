/*
 * Offers a renderer's sorting fields and material to reflection, and builds its draw key from the
 * current transform on each call.
 */
#include "platform/render/renderer.h"

#include "platform/core/registry.h"
#include "platform/core/transform.h"

namespace platform {

void Renderer::Reflect(Reflection<Renderer>& r) {
    PLATFORM_FIELD(r, sortingLayer);
    PLATFORM_FIELD(r, sortingOrder);
    PLATFORM_FIELD(r, material);
}

DrawKey Renderer::drawKey() const { return {DrawKey::Space::World, sortingLayer.index(), sortingOrder, transform().position().z}; }

} // namespace platform
