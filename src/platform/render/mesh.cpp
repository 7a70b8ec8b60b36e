#include "platform/render/mesh.h"

#include "platform/core/registry.h"

#include <string>

namespace platform {

void Mesh::Reflect(Reflection<Mesh>& r) {
    PLATFORM_FIELD(r, vertices);
    PLATFORM_FIELD(r, uv);
    PLATFORM_FIELD(r, triangles);
}

std::string Mesh::Problem() const {
    if (triangles.size() % 3 != 0) return "its triangles list has " + std::to_string(triangles.size()) + " indices, not a multiple of 3";
    for (size_t i = 0; i < triangles.size(); ++i) {
        // The sign is tested first, because a negative index cast to size_t would become a huge
        // number.
        if (triangles[i] < 0 || static_cast<size_t>(triangles[i]) >= vertices.size()) {
            return "triangles[" + std::to_string(i) + "] is " + std::to_string(triangles[i]) + " but there are " +
                   std::to_string(vertices.size()) + " vertices";
        }
    }
    if (!uv.empty() && uv.size() != vertices.size()) {
        return "it has " + std::to_string(uv.size()) + " texture coordinates for " + std::to_string(vertices.size()) + " vertices";
    }
    return {};
}

} // namespace platform
