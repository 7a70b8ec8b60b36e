/*
 * Registers the render components in one place, each with the base it is listed under, so that a
 * new component needs its own row here.
 */
#include "platform/render/render_components.h"

#include "platform/core/registry.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/tile_layer_renderer.h"

namespace platform {

void RegisterRenderComponents() {
    PLATFORM_REGISTER_COMPONENT(Camera, Behaviour);
    // The base gets its own row, ahead of the four components that name it.
    PLATFORM_REGISTER_COMPONENT(Renderer, Behaviour);
    PLATFORM_REGISTER_COMPONENT(SpriteRenderer, Renderer);
    PLATFORM_REGISTER_COMPONENT(LineRenderer, Renderer);
    PLATFORM_REGISTER_COMPONENT(MeshFilter, Component);
    PLATFORM_REGISTER_COMPONENT(MeshRenderer, Renderer);
    PLATFORM_REGISTER_COMPONENT(TileLayerRenderer, Renderer);
}

} // namespace platform
