/*
 * Lists the mesh as the component's one reflected field.
 */
#include "platform/render/mesh_filter.h"

#include "platform/core/registry.h"

namespace platform {

void MeshFilter::Reflect(Reflection<MeshFilter>& r) {
    PLATFORM_FIELD(r, mesh);
}

} // namespace platform
