#pragma once

namespace platform {

/// Registers the drawing components: Camera, SpriteRenderer, LineRenderer, MeshFilter, MeshRenderer.
void RegisterRenderComponents();

} // namespace platform
