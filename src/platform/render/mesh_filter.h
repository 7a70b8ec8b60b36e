#pragma once

#include "platform/core/component.h"
#include "platform/core/reflection.h"
#include "platform/render/mesh.h"

namespace platform {

/// Holds the mesh that the `MeshRenderer` of the same object draws.
class MeshFilter final : public Component {
public:
    Mesh mesh;

    static void Reflect(Reflection<MeshFilter>& r);
};

} // namespace platform
