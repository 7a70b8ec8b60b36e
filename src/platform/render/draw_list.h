#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/rgba8.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace platform {

/// One corner of drawn geometry: a position in pixels from the output's top-left corner, a
/// colour that multiplies the texture, and texture coordinates. Laid out as SDL's vertices.
struct Vertex {
    Vector2 position;
    Rgba8 color;
    Vector2 uv;
};

/// A run of triangles drawn with one texture (none: plain colour).
struct DrawCommand {
    TextureRef texture;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// One frame as the backends draw it: a background colour, then triangles in drawing order.
/// Consecutive geometry with the same texture shares one command.
class DrawList {
public:
    /// Starts an empty frame on `background`.
    void Reset(Color background);
    const Color& background() const { return m_background; }

    /// Adds `vertexCount` vertices, to be filled through the returned pointer, and triangles
    /// by `indices` counted from the first new vertex.
    Vertex* AddTriangles(const TextureRef& texture, size_t vertexCount, std::span<const int32_t> indices);
    /// Adds a quad whose corners go around it in order.
    void AddQuad(const TextureRef& texture, const Vertex (&corners)[4]);
    /// Adds a polygon as a fan around its first corner (convex, or every corner in sight of it).
    void AddConvexPolygon(const TextureRef& texture, std::span<const Vertex> corners);

    const std::vector<Vertex>& vertices() const { return m_vertices; }
    const std::vector<int32_t>& indices() const { return m_indices; }
    const std::vector<DrawCommand>& commands() const { return m_commands; }
    size_t triangleCount() const { return m_indices.size() / 3; }

private:
    /// Counts the `indexCount` indices just added into a command drawn with `texture`.
    void Extend(const TextureRef& texture, size_t indexCount);

    Color m_background{0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<Vertex> m_vertices;
    std::vector<int32_t> m_indices;
    std::vector<DrawCommand> m_commands;
};

/// A corner of a shape before it is painted: where it is in pixels, where it lies on the
/// picture in fractions of the picture (0..1; beyond that the picture repeats), its colour.
struct ShapePoint {
    Vector2 position;
    Vector2 fraction;
    Rgba8 color;
};

/// Adds a shape painted with the picture at `uv` of `texture` (none: plain colour), as a fan
/// around its first corner (up to 12). Where the fractions go beyond 0..1 the shape, which must
/// then be convex, is cut along the picture's repeats, so each piece samples the picture itself:
/// sheets and scrolled textures repeat the same way in every backend.
void AddPaintedPolygon(DrawList& list, const TextureRef& texture, const UvRect& uv, std::span<const ShapePoint> corners);

/// Adds a parallelogram painted with the picture repeated over it, one quad per repeat cell
/// that can show on a frame of `frameSize` pixels. Its corners go around it from the one at
/// fraction `from` = `corners[0].fraction`: (to.x, from.y), `to`, (from.x, to.y); their colour
/// is the first corner's. This is what `AddPaintedPolygon` paints for such a shape, without
/// cutting every cell out of the shape.
void AddRepeatedParallelogram(DrawList& list, const TextureRef& texture, const UvRect& uv, std::span<const ShapePoint, 4> corners,
                              glm::ivec2 frameSize);

} // namespace platform
