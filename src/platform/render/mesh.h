#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/reflection.h"

namespace platform {

/// Triangles over a list of corners: `vertices` in the object's space, one texture
/// coordinate per vertex in `uv` (fractions of the picture), and `triangles` as three vertex
/// indices each.
struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    static void Reflect(Reflection<Mesh>& r);

    /// An empty text when the mesh can be drawn, otherwise what is wrong with it.
    std::string Problem() const;
};

} // namespace platform
