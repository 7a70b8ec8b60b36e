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
    auto& registry = ComponentRegistry::instance();
    registry.Register<Camera, Behaviour>("Camera");
    registry.Register<Renderer, Behaviour>("Renderer");
    registry.Register<SpriteRenderer, Renderer>("SpriteRenderer");
    registry.Register<LineRenderer, Renderer>("LineRenderer");
    registry.Register<MeshFilter, Component>("MeshFilter");
    registry.Register<MeshRenderer, Renderer>("MeshRenderer");
    registry.Register<TileLayerRenderer, Renderer>("TileLayerRenderer");
}

} // namespace platform
