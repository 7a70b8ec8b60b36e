/*
 * Collects a frame's triangles in shared vertex and index arrays, with commands that mark runs of
 * indices using the same texture. The add methods append their indices first and then call Extend,
 * which relies on that order. The painting functions below sit on top of them: they split a shape
 * along whole-number fractions, so that each piece lies in one repeat of the picture and its
 * texture coordinates stay inside `uv`. Shapes with too many repeats are stretched instead, which
 * bounds the work.
 */
#include "platform/render/draw_list.h"

#include <array>
#include <cmath>
#include <limits>

namespace platform {

void DrawList::Reset(Color background) {
    m_background = background;
    m_vertices.clear();
    m_indices.clear();
    m_commands.clear();
}

void DrawList::Extend(const TextureRef& texture, size_t indexCount) {
    if (m_commands.empty() || m_commands.back().texture != texture) {
        // The indices are already in the array, so the run starts `indexCount` before its end. A
        // texture used earlier but not last gets a new command, which keeps the drawing order.
        m_commands.push_back({texture, static_cast<uint32_t>(m_indices.size() - indexCount), 0});
    }
    m_commands.back().indexCount += static_cast<uint32_t>(indexCount);
}

Vertex* DrawList::AddTriangles(const TextureRef& texture, size_t vertexCount, std::span<const int32_t> indices) {
    const auto base = static_cast<int32_t>(m_vertices.size());
    m_vertices.resize(m_vertices.size() + vertexCount);
    for (int32_t index : indices) m_indices.push_back(base + index);
    Extend(texture, indices.size());
    // The pointer holds only until the next geometry is added, as growing the vector may move the
    // vertices.
    return m_vertices.data() + base;
}

void DrawList::AddQuad(const TextureRef& texture, const Vertex (&corners)[4]) {
    static constexpr int32_t quad[] = {0, 1, 2, 2, 3, 0};
    Vertex* out = AddTriangles(texture, 4, quad);
    for (int i = 0; i < 4; ++i) out[i] = corners[i];
}

void DrawList::AddConvexPolygon(const TextureRef& texture, std::span<const Vertex> corners) {
    if (corners.size() < 3) return;
    const auto base = static_cast<int32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), corners.begin(), corners.end());
    // Five corners give the triangles 0-1-2, 0-2-3 and 0-3-4: always two fewer than corners, as
    // counted for Extend below.
    for (int32_t i = 1; i + 1 < static_cast<int32_t>(corners.size()); ++i) {
        m_indices.push_back(base);
        m_indices.push_back(base + i);
        m_indices.push_back(base + i + 1);
    }
    Extend(texture, (corners.size() - 2) * 3);
}

namespace {

/// Room for a convex shape of up to 12 corners cut by the four sides of a cell.
constexpr size_t maxClipped = 16;
using Polygon = std::array<ShapePoint, maxClipped>;

/// Above this many repeats a shape is painted stretched instead of cut.
constexpr float maxRepeats = 4096.0f;
constexpr float edgeTolerance = 1e-4f;

ShapePoint between(const ShapePoint& a, const ShapePoint& b, float t) {
    auto channel = [t](uint8_t from, uint8_t to) { return static_cast<uint8_t>(std::lround(from + (to - from) * t)); };
    return {a.position + (b.position - a.position) * t, a.fraction + (b.fraction - a.fraction) * t,
            {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b), channel(a.color.a, b.color.a)}};
}

/// Keeps the part of `in` where `fraction[axis] * sign >= limit * sign`.
size_t clip(const Polygon& in, size_t count, Polygon& out, int axis, float limit, float sign) {
    size_t written = 0;
    // Walks the edges a to b, keeping each corner on the wanted side and adding a point where an
    // edge crosses the limit. With limit 1 and sign 1, an edge from 0.5 to 2 has da = -0.5 and db
    // = 1, so t = 1/3 and the new point lies at 1. A convex shape crosses the limit at most twice,
    // so a cut adds at most one corner.
    for (size_t i = 0; i < count; ++i) {
        const ShapePoint& a = in[i];
        const ShapePoint& b = in[(i + 1) % count];
        const float da = (a.fraction[axis] - limit) * sign;
        const float db = (b.fraction[axis] - limit) * sign;
        if (da >= 0.0f && written < maxClipped) out[written++] = a;
        if ((da >= 0.0f) != (db >= 0.0f) && written < maxClipped) out[written++] = between(a, b, da / (da - db));
    }
    return written;
}

void emit(DrawList& list, const TextureRef& texture, const UvRect& uv, const ShapePoint* corners, size_t count, Vector2 cell) {
    std::array<Vertex, maxClipped> vertices;
    for (size_t i = 0; i < count; ++i) {
        // Fractions become relative to the cell; the clamp takes off the small overshoot that
        // edgeTolerance and rounding let through.
        const Vector2 fraction = glm::clamp(corners[i].fraction - cell, Vector2(0.0f), Vector2(1.0f));
        vertices[i] = {corners[i].position, corners[i].color, uv.At(fraction)};
    }
    list.AddConvexPolygon(texture, std::span<const Vertex>(vertices.data(), count));
}

} // namespace

void AddPaintedPolygon(DrawList& list, const TextureRef& texture, const UvRect& uv, std::span<const ShapePoint> corners) {
    if (corners.size() < 3 || corners.size() > 12) return;
    Vector2 low = corners[0].fraction;
    Vector2 high = corners[0].fraction;
    for (const ShapePoint& corner : corners) {
        low = glm::min(low, corner.fraction);
        high = glm::max(high, corner.fraction);
    }
    // The tolerance stops rounding from opening an extra cell: a high of 1.00005 still ends at
    // cell 1. The max keeps at least one cell for a shape with no extent, such as low = high = 2.
    const Vector2 firstCell = glm::floor(low + edgeTolerance);
    const Vector2 endCell = glm::max(glm::ceil(high - edgeTolerance), firstCell + 1.0f);
    const Vector2 cells = endCell - firstCell;
    // Within one cell nothing is cut, so a shape that is not convex can pass here as a fan.
    if (cells.x == 1.0f && cells.y == 1.0f) {
        emit(list, texture, uv, corners.data(), corners.size(), firstCell);
        return;
    }
    Polygon source;
    std::copy(corners.begin(), corners.end(), source.begin());
    if (cells.x * cells.y > maxRepeats) {
        // Stretches one picture over the whole shape; the lower bound avoids dividing by zero when
        // it has no extent on an axis.
        const Vector2 span = glm::max(high - low, Vector2(edgeTolerance));
        for (size_t i = 0; i < corners.size(); ++i) source[i].fraction = (corners[i].fraction - low) / span;
        emit(list, texture, uv, source.data(), corners.size(), Vector2(0.0f));
        return;
    }
    Polygon a;
    Polygon b;
    for (float cy = firstCell.y; cy < endCell.y; cy += 1.0f) {
        for (float cx = firstCell.x; cx < endCell.x; cx += 1.0f) {
            // Each cell starts again from the whole shape. The four cuts alternate between the two
            // buffers, as clip cannot write over its input, and the result ends in `b`.
            size_t count = clip(source, corners.size(), a, 0, cx, 1.0f);
            count = clip(a, count, b, 0, cx + 1.0f, -1.0f);
            count = clip(b, count, a, 1, cy, 1.0f);
            count = clip(a, count, b, 1, cy + 1.0f, -1.0f);
            if (count >= 3) emit(list, texture, uv, b.data(), count, {cx, cy});
        }
    }
}

namespace {

/// The fractions of the frame's pixels that the map `pixel = origin + ax · (f.x − from.x) +
/// ay · (f.y − from.y)` reaches, as a box; false when the map squashes the plane.
bool FrameInFractions(Vector2 origin, Vector2 ax, Vector2 ay, Vector2 from, glm::ivec2 frameSize, Vector2& low, Vector2& high) {
    const float determinant = ax.x * ay.y - ax.y * ay.x;
    if (!(std::abs(determinant) > 1e-12f)) return false;
    const Vector2 frameCorners[4] = {{0.0f, 0.0f}, {static_cast<float>(frameSize.x), 0.0f}, Vector2(frameSize), {0.0f, static_cast<float>(frameSize.y)}};
    low = Vector2(std::numeric_limits<float>::max());
    high = Vector2(std::numeric_limits<float>::lowest());
    for (const Vector2& corner : frameCorners) {
        const Vector2 d = corner - origin;
        // Solves d = ax · u + ay · v by Cramer's rule. The map is affine, so the box around the
        // frame's four corners holds the whole frame.
        const Vector2 fraction = from + Vector2(d.x * ay.y - d.y * ay.x, ax.x * d.y - ax.y * d.x) / determinant;
        low = glm::min(low, fraction);
        high = glm::max(high, fraction);
    }
    return true;
}

} // namespace

void AddRepeatedParallelogram(DrawList& list, const TextureRef& texture, const UvRect& uv, std::span<const ShapePoint, 4> corners,
                              glm::ivec2 frameSize) {
    const Vector2 from = corners[0].fraction;
    const Vector2 to = corners[2].fraction;
    const Vector2 span = to - from;
    if (span.x == 0.0f || span.y == 0.0f) return;
    const Vector2 origin = corners[0].position;
    // Pixels per repeat along each side: 300 pixels over fractions 0 to 3 give 100. A negative
    // span, a mirrored picture, works too, since pixelAt measures from `from`.
    const Vector2 ax = (corners[1].position - origin) / span.x;
    const Vector2 ay = (corners[3].position - origin) / span.y;
    Vector2 low = glm::min(from, to);
    Vector2 high = glm::max(from, to);
    Vector2 shownLow, shownHigh;
    // Only repeats that can show are kept: 100 repeats of 64 pixels, starting at the left edge of
    // a frame 640 wide, shrink to 10 columns. If the map cannot be inverted, the full range stays.
    if (FrameInFractions(origin, ax, ay, from, frameSize, shownLow, shownHigh)) {
        low = glm::max(low, shownLow);
        high = glm::min(high, shownHigh);
        if (low.x >= high.x || low.y >= high.y) return;
    }
    const Vector2 firstCell = glm::floor(low + edgeTolerance);
    const Vector2 endCell = glm::max(glm::ceil(high - edgeTolerance), firstCell + 1.0f);
    const Vector2 cells = endCell - firstCell;
    if (cells.x * cells.y > maxRepeats) {
        // The uncropped shape covers at least as many cells, so this call takes the stretching
        // path.
        AddPaintedPolygon(list, texture, uv, corners);
        return;
    }
    auto pixelAt = [&](Vector2 fraction) { return origin + ax * (fraction.x - from.x) + ay * (fraction.y - from.y); };
    const Rgba8 color = corners[0].color;
    for (float cy = firstCell.y; cy < endCell.y; cy += 1.0f) {
        for (float cx = firstCell.x; cx < endCell.x; cx += 1.0f) {
            const Vector2 cell(cx, cy);
            // Fractions 0.5 to 2.25 give the pieces 0.5 to 1, 1 to 2 and 2 to 2.25. Neighbours
            // compute their common edge from the same fractions, so they meet without a gap.
            const Vector2 pieceLow = glm::max(low, cell);
            const Vector2 pieceHigh = glm::min(high, cell + 1.0f);
            if (pieceLow.x >= pieceHigh.x || pieceLow.y >= pieceHigh.y) continue;
            const Vector2 fractions[4] = {pieceLow, {pieceHigh.x, pieceLow.y}, pieceHigh, {pieceLow.x, pieceHigh.y}};
            Vertex quad[4];
            for (int i = 0; i < 4; ++i)
                quad[i] = {pixelAt(fractions[i]), color, uv.At(glm::clamp(fractions[i] - cell, Vector2(0.0f), Vector2(1.0f)))};
            list.AddQuad(texture, quad);
        }
    }
}

} // namespace platform
