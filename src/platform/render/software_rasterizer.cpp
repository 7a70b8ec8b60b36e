/*
 * Draws a frame into a bitmap on the CPU. Rasterize walks each command's indices in order: where
 * two neighbouring triangles form an upright, evenly coloured rectangle, FillRectangle paints both
 * at once, otherwise FillTriangle paints one and the walk moves on by three. Both snap positions
 * to the same fixed-point grid and apply the same rule to pixel centres. Triangles that reach very
 * far out go through FillClippedTriangle, which hands the pieces back to FillTriangle. For each
 * pixel the texel is sampled, multiplied by the vertex colour and blended over the target.
 */
#include "platform/render/software_rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "platform/render/pixel_blend.h"

namespace platform {

namespace {

// Positions are snapped to 1/256 of a pixel; edge functions are then exact integers.
constexpr int subpixelBits = 8;
constexpr int64_t subpixel = int64_t{1} << subpixelBits;
constexpr int64_t halfPixel = subpixel / 2;
/// Triangles reaching further outside the target than this are clipped first, which keeps the
/// fixed-point products far from overflowing.
constexpr float guardBand = 8192.0f;

/// The nearest whole number, halves away from zero, as `std::llround` but without a library
/// call: exact for the values here, a float times a power of two, whose sum with 0.5 is exact.
inline int64_t roundToInt64(double value) {
    // The cast drops the fraction, so adding 0.5 first rounds: 2.5 gives 3, and -2.5 becomes
    // -(3.0), which is -3.
    return value >= 0.0 ? static_cast<int64_t>(value + 0.5) : -static_cast<int64_t>(0.5 - value);
}

// A coordinate of 1.5 becomes 384, as one pixel is 256 units.
int64_t snap(float coordinate) { return roundToInt64(static_cast<double>(coordinate) * subpixel); }

// C++ division rounds towards zero, which would be wrong left of or above the target. With -3 /
// 256 the quotient is 0 with a remainder and differing signs, so the result is -1.
int64_t floorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
// Negating before and after turns the floor into a ceiling: 5 / 2 becomes -floorDiv(-5, 2) = -(-3)
// = 3.
int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

/// The floor of a value well inside the range of int64_t, without a library call.
inline int64_t floorToInt64(double value) {
    // The cast truncates towards zero, so a negative fraction needs one less: -1.25 truncates to
    // -1, which lies above it, and gives -2.
    const auto truncated = static_cast<int64_t>(value);
    return truncated - (value < static_cast<double>(truncated) ? 1 : 0);
}

/// a * b / 255, rounded.
inline uint32_t mul255(uint32_t a, uint32_t b) {
    // Replaces a division by shifts. For 255 * 255, t is 65153, t >> 8 is 254, and (65153 + 254)
    // >> 8 is 255, so full times full stays full.
    const uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// Multiplies texel and tint channel by channel, with red in the lowest byte and alpha in the
// highest. A default tint is all 255 and would change nothing, so the texel is returned at once.
inline uint32_t modulate(uint32_t texel, Rgba8 tint) {
    if (tint == Rgba8{}) return texel;
    return packPixel(static_cast<uint8_t>(mul255(texel & 0xff, tint.r)), static_cast<uint8_t>(mul255((texel >> 8) & 0xff, tint.g)),
                     static_cast<uint8_t>(mul255((texel >> 16) & 0xff, tint.b)), static_cast<uint8_t>(mul255(texel >> 24, tint.a)));
}

/// Nearest-texel reads of a texture; without one, every texel is white.
struct Sampler {
    // Stays null for a missing or empty texture. The size then remains 1 by 1, so texture
    // coordinates can still be scaled by it.
    const uint32_t* texels = nullptr;
    int width = 1;
    int height = 1;

    explicit Sampler(const Texture* texture) {
        if (!texture || texture->pixels().empty()) return;
        texels = texture->pixels().pixels.data();
        width = texture->width();
        height = texture->height();
    }
    /// The texels of row `y` (clamped to the texture); only for a texture.
    const uint32_t* Row(int y) const {
        return texels + static_cast<size_t>(std::clamp(y, 0, height - 1)) * static_cast<size_t>(width);
    }
    // Coordinates outside the texture are clamped, so they repeat its border texels instead of
    // reading past the array.
    uint32_t At(int x, int y) const {
        if (!texels) return 0xffffffffu;
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return texels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

/// The first and one-past-last pixel whose centre lies in [low, high) of snapped coordinates.
std::pair<int64_t, int64_t> coveredPixels(int64_t low, int64_t high) {
    // The centre of pixel n lies at n * 256 + 128. For [0, 256) this gives 0 and 1, so pixel 0
    // alone. A centre exactly on the low end is included and one on the high end is not, so
    // rectangles that touch never share a pixel.
    return {ceilDiv(low - halfPixel, subpixel), ceilDiv(high - halfPixel, subpixel)};
}

/// An axis-aligned rectangle whose texture is laid straight and whose colour is even: the
/// shape almost every sprite, glyph run and UI image has. Filled without edge tests.
bool FillRectangle(Bitmap& target, std::span<const Vertex* const, 4> q, const Sampler& sampler) {
    // False means the shape does not qualify and nothing has been painted, so the caller can fall
    // back to triangles. True means it is finished, even if no pixel was covered.
    const Vertex& first = *q[0];
    for (const Vertex* corner : q)
        if (!(corner->color == first.color)) return false;
    float minX = first.position.x, maxX = minX, minY = first.position.y, maxY = minY;
    for (const Vertex* corner : q) {
        minX = std::min(minX, corner->position.x);
        maxX = std::max(maxX, corner->position.x);
        minY = std::min(minY, corner->position.y);
        maxY = std::max(maxY, corner->position.y);
    }
    // Each corner must sit on a corner of the rectangle, u must follow x only and v y only.
    float u[2] = {0.0f, 0.0f};
    float v[2] = {0.0f, 0.0f};
    bool uKnown[2] = {false, false};
    bool vKnown[2] = {false, false};
    bool cornerSeen[4] = {false, false, false, false};
    for (const Vertex* corner : q) {
        // Corners are compared exactly, so a slightly rotated quad is refused. In a quad of zero
        // width every corner counts as left, the right corners are never seen, and it is refused
        // below.
        const bool left = corner->position.x == minX;
        const bool top = corner->position.y == minY;
        if ((!left && corner->position.x != maxX) || (!top && corner->position.y != maxY)) return false;
        const int column = left ? 0 : 1;
        const int row = top ? 0 : 1;
        cornerSeen[column + 2 * row] = true;
        // Two corners in the same column must agree on u, and two in the same row on v, otherwise
        // the texture is slanted. u may still fall from left to right, which mirrors the image.
        if (uKnown[column] && u[column] != corner->uv.x) return false;
        if (vKnown[row] && v[row] != corner->uv.y) return false;
        u[column] = corner->uv.x;
        v[row] = corner->uv.y;
        uKnown[column] = vKnown[row] = true;
    }
    if (!(cornerSeen[0] && cornerSeen[1] && cornerSeen[2] && cornerSeen[3])) return false;
    const float uAtMinX = u[0], uAtMaxX = u[1], vAtMinY = v[0], vAtMaxY = v[1];

    const int64_t sx0 = snap(minX), sx1 = snap(maxX), sy0 = snap(minY), sy1 = snap(maxY);
    auto [column0, column1] = coveredPixels(sx0, sx1);
    auto [row0, row1] = coveredPixels(sy0, sy1);
    const int64_t firstColumn = std::max<int64_t>(column0, 0), endColumn = std::min<int64_t>(column1, target.width);
    const int64_t firstRow = std::max<int64_t>(row0, 0), endRow = std::min<int64_t>(row1, target.height);
    // This also protects the divisions below: a rectangle that snaps to zero width or height
    // covers no pixel centre and leaves here.
    if (firstColumn >= endColumn || firstRow >= endRow) return true;

    // Texel coordinates in 16.16 fixed point, stepped per pixel.
    const double width = static_cast<double>(sx1 - sx0) / subpixel;
    const double height = static_cast<double>(sy1 - sy0) / subpixel;
    const double texelsPerPixelX = (uAtMaxX - uAtMinX) * sampler.width / width;
    const double texelsPerPixelY = (vAtMaxY - vAtMinY) * sampler.height / height;
    const double startX = static_cast<double>(sx0) / subpixel;
    const double startY = static_cast<double>(sy0) / subpixel;
    const auto fixed = [](double texels) { return floorToInt64(texels * 65536.0); };
    const int64_t uStep = fixed(texelsPerPixelX);
    // Samples at the first visible pixel's centre, including whatever was cut off at the left.
    // With 64 texels over 128 pixels from x = 0, a pixel is 0.5 texels, so uStep is 32768 and
    // uStart 16384. Pixels 0 and 1 read texel 0, and pixel 2, at 81920, reads texel 1.
    const int64_t uStart = fixed(uAtMinX * sampler.width + (firstColumn + 0.5 - startX) * texelsPerPixelX);
    const Rgba8 tint = first.color;

    // u changes linearly, so the first and last pixel bound the whole row. When both are inside
    // the texture, no pixel needs clamping. Either can be the smaller, as a mirrored image has a
    // negative step. v needs no such test because Row clamps it.
    const int64_t uLast = uStart + uStep * (endColumn - firstColumn - 1);
    const bool staysInside = sampler.texels && std::min(uStart, uLast) >= 0 && (std::max(uStart, uLast) >> 16) < sampler.width;
    const bool plain = tint == Rgba8{};
    const auto texelRow = [&](int64_t row) {
        return static_cast<int>(floorToInt64(vAtMinY * sampler.height + (row + 0.5 - startY) * texelsPerPixelY));
    };
    const auto columns = static_cast<size_t>(endColumn - firstColumn);
    const auto stride = static_cast<size_t>(target.width);
    uint32_t* rowStart = &target.at(static_cast<int>(firstColumn), static_cast<int>(firstRow));
    if (staysInside && plain) {
        // The common case: every texel of a row is read straight from its row of the texture,
        // so the rows go to the blend in batches.
        constexpr int64_t batch = 64;
        const uint32_t* texelRows[batch];
        for (int64_t row = firstRow; row < endRow; row += batch, rowStart += batch * stride) {
            // The last batch may be shorter, and just that many entries of texelRows are filled
            // and passed on.
            const int64_t rows = std::min(batch, endRow - row);
            for (int64_t r = 0; r < rows; ++r) texelRows[r] = sampler.Row(texelRow(row + r));
            BlendRows(rowStart, stride, std::span(texelRows, static_cast<size_t>(rows)), columns, uStart, uStep);
        }
        return true;
    }
    for (int64_t row = firstRow; row < endRow; ++row, rowStart += stride) {
        const int texelY = texelRow(row);
        int64_t u = uStart;
        // Handles tinted, untextured and overhanging rectangles. The shift rounds a negative u
        // down, and At then clamps it to the border.
        for (uint32_t* out = rowStart; out != rowStart + columns; ++out, u += uStep) BlendPixel(*out, modulate(sampler.At(static_cast<int>(u >> 16), texelY), tint));
    }
    return true;
}

void FillTriangle(Bitmap& target, const Vertex& a, const Vertex& b, const Vertex& c, const Sampler& sampler);

/// Cuts a triangle reaching far outside the target down to the target, then fills the pieces.
void FillClippedTriangle(Bitmap& target, const Vertex& a, const Vertex& b, const Vertex& c, const Sampler& sampler) {
    // Cutting a convex polygon along one side adds at most one corner, so four sides turn 3
    // corners into at most 7, which fits in 9.
    std::array<Vertex, 9> polygon{a, b, c};
    std::array<Vertex, 9> scratch;
    size_t count = 3;
    // The limits lie one pixel outside the target, so edges made by cutting fall beyond the
    // visible pixels.
    const float limits[4] = {-1.0f, static_cast<float>(target.width) + 1.0f, -1.0f, static_cast<float>(target.height) + 1.0f};
    for (int side = 0; side < 4 && count >= 3; ++side) {
        const int axis = side / 2;
        const float sign = side % 2 == 0 ? 1.0f : -1.0f;
        size_t written = 0;
        for (size_t i = 0; i < count; ++i) {
            const Vertex& p = polygon[i];
            const Vertex& q = polygon[(i + 1) % count];
            // The sign makes the distance positive on the inner side for both lower and upper
            // limits, so one test serves all four sides.
            const float dp = (p.position[axis] - limits[side]) * sign;
            const float dq = (q.position[axis] - limits[side]) * sign;
            if (dp >= 0.0f) scratch[written++] = p;
            if ((dp >= 0.0f) != (dq >= 0.0f)) {
                // The signs differ here, so the divisor is not zero. With dp = 3 and dq = -1, t is
                // 0.75, and position, texture coordinates and colour are all taken three quarters
                // of the way from p to q.
                const float t = dp / (dp - dq);
                Vertex cut;
                cut.position = p.position + (q.position - p.position) * t;
                cut.uv = p.uv + (q.uv - p.uv) * t;
                auto channel = [t](uint8_t from, uint8_t to) { return static_cast<uint8_t>(std::lround(from + (to - from) * t)); };
                cut.color = {channel(p.color.r, q.color.r), channel(p.color.g, q.color.g), channel(p.color.b, q.color.b),
                             channel(p.color.a, q.color.a)};
                scratch[written++] = cut;
            }
        }
        polygon = scratch;
        count = written;
    }
    // The clipped polygon is convex, so a fan around corner 0 covers it. Fewer than three corners
    // leave nothing to draw.
    for (size_t i = 1; i + 1 < count; ++i) FillTriangle(target, polygon[0], polygon[i], polygon[i + 1], sampler);
}

bool outsideGuardBand(const Bitmap& target, const Vertex& v) {
    return v.position.x < -guardBand || v.position.y < -guardBand || v.position.x > target.width + guardBand ||
           v.position.y > target.height + guardBand || !std::isfinite(v.position.x) || !std::isfinite(v.position.y);
}

/// An edge function E(P) = A·x + B·y + C over snapped coordinates; positive inside.
struct Edge {
    int64_t a, b, c;
    int64_t bias;  // 0 on top and left edges, which own the pixels whose centres lie on them

    // The members are initialised in the order of their declaration, and c relies on a and b being
    // set before it.
    Edge(int64_t x0, int64_t y0, int64_t x1, int64_t y1) : a(-(y1 - y0)), b(x1 - x0), c(-(a * x0 + b * y0)) {
        // With y growing downwards and a positive area, a left edge runs upwards (a > 0) and a top
        // edge runs to the right (a == 0, b > 0). On other edges the bias turns 0 into -1, which
        // counts as outside, while the smallest inner value, 1, still passes.
        const bool topLeft = a > 0 || (a == 0 && b > 0);
        bias = topLeft ? 0 : -1;
    }
    int64_t At(int64_t x, int64_t y) const { return a * x + b * y + c; }
};

void FillTriangle(Bitmap& target, const Vertex& a, const Vertex& b0, const Vertex& c0, const Sampler& sampler) {
    if (outsideGuardBand(target, a) || outsideGuardBand(target, b0) || outsideGuardBand(target, c0)) {
        FillClippedTriangle(target, a, b0, c0, sampler);
        return;
    }
    const int64_t ax = snap(a.position.x), ay = snap(a.position.y);
    int64_t bx = snap(b0.position.x), by = snap(b0.position.y);
    int64_t cx = snap(c0.position.x), cy = snap(c0.position.y);
    // This is twice the signed area in snapped units. Its sign gives the winding, and zero means
    // the corners lie on one line and cover nothing.
    int64_t area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    if (area == 0) return;
    const Vertex* b = &b0;
    const Vertex* c = &c0;
    // The edge tests expect a positive area, so the other winding is reversed. Vertex pointers and
    // snapped coordinates must be swapped together, or colours and texture coordinates would go to
    // the wrong corner.
    if (area < 0) {
        std::swap(b, c);
        std::swap(bx, cx);
        std::swap(by, cy);
        area = -area;
    }
    // Each edge function grows towards the opposite corner and equals the area there, so the three
    // values divided by the area are the weights of the corners.
    const Edge bc(bx, by, cx, cy);  // weight of a
    const Edge ca(cx, cy, ax, ay);  // weight of b
    const Edge ab(ax, ay, bx, by);  // weight of c

    // The upper end is exclusive, so 1 is added to keep centres lying exactly on the largest
    // coordinate. The box may be generous, since the edge tests decide each pixel.
    auto [column0, column1] = coveredPixels(std::min({ax, bx, cx}), std::max({ax, bx, cx}) + 1);
    auto [row0, row1] = coveredPixels(std::min({ay, by, cy}), std::max({ay, by, cy}) + 1);
    const int64_t firstColumn = std::max<int64_t>(column0, 0), endColumn = std::min<int64_t>(column1, target.width);
    const int64_t firstRow = std::max<int64_t>(row0, 0), endRow = std::min<int64_t>(row1, target.height);
    if (firstColumn >= endColumn || firstRow >= endRow) return;

    // Attributes are planes over pixel space: value = base + dx·column + dy·row.
    const double inverseArea = 1.0 / static_cast<double>(area);
    struct Plane {
        double base, dx, dy;
        double At(int64_t column, int64_t row) const { return base + dx * static_cast<double>(column) + dy * static_cast<double>(row); }
    };
    const int64_t px0 = firstColumn * subpixel + halfPixel;
    const int64_t py0 = firstRow * subpixel + halfPixel;
    // The weights leave out the bias, which matters for coverage alone and would shift the
    // interpolated values.
    const double wa = static_cast<double>(bc.At(px0, py0)), wb = static_cast<double>(ca.At(px0, py0)), wc = static_cast<double>(ab.At(px0, py0));
    auto plane = [&](float va, float vb, float vc) {
        // The base is the value at the centre of the first pixel of the box, so At takes columns
        // and rows counted from there. One pixel is 256 snapped units, hence the factor in both
        // slopes.
        return Plane{(wa * va + wb * vb + wc * vc) * inverseArea,
                     (static_cast<double>(bc.a) * va + static_cast<double>(ca.a) * vb + static_cast<double>(ab.a) * vc) * subpixel * inverseArea,
                     (static_cast<double>(bc.b) * va + static_cast<double>(ca.b) * vb + static_cast<double>(ab.b) * vc) * subpixel * inverseArea};
    };
    const Plane u = plane(a.uv.x * sampler.width, b->uv.x * sampler.width, c->uv.x * sampler.width);
    const Plane v = plane(a.uv.y * sampler.height, b->uv.y * sampler.height, c->uv.y * sampler.height);
    // An even colour is used as it is, which avoids evaluating four planes for each pixel.
    const bool evenColor = a.color == b->color && a.color == c->color;
    const Plane red = plane(a.color.r, b->color.r, c->color.r);
    const Plane green = plane(a.color.g, b->color.g, c->color.g);
    const Plane blue = plane(a.color.b, b->color.b, c->color.b);
    const Plane alpha = plane(a.color.a, b->color.a, c->color.a);
    // Adding 0.5 before the truncating cast rounds to the nearest value. The clamp catches results
    // just outside 0 to 255, which floating-point error can produce and a byte cannot hold.
    auto channel = [](double value) { return static_cast<uint8_t>(std::clamp(value + 0.5, 0.0, 255.0)); };

    const int64_t stepX = subpixel;
    // Edge values are integers moved by whole pixel steps, so they stay exact across the target
    // and two triangles sharing an edge reach opposite decisions on it.
    int64_t rowA = bc.At(px0, py0) + bc.bias, rowB = ca.At(px0, py0) + ca.bias, rowC = ab.At(px0, py0) + ab.bias;
    for (int64_t row = firstRow; row < endRow; ++row) {
        int64_t ea = rowA, eb = rowB, ec = rowC;
        bool entered = false;
        uint32_t* out = &target.at(static_cast<int>(firstColumn), static_cast<int>(row));
        for (int64_t column = firstColumn; column < endColumn; ++column, ++out) {
            // The combined value is negative as soon as one of the three has its sign bit set, so
            // a single comparison tests all edges.
            if ((ea | eb | ec) >= 0) {
                entered = true;
                const int64_t i = column - firstColumn, j = row - firstRow;
                const uint32_t texel = sampler.At(static_cast<int>(std::floor(u.At(i, j))), static_cast<int>(std::floor(v.At(i, j))));
                const Rgba8 tint = evenColor ? a.color
                                             : Rgba8{channel(red.At(i, j)), channel(green.At(i, j)), channel(blue.At(i, j)), channel(alpha.At(i, j))};
                BlendPixel(*out, modulate(texel, tint));
            } else if (entered) {
                break;  // a triangle's row is one run
            }
            ea += bc.a * stepX;
            eb += ca.a * stepX;
            ec += ab.a * stepX;
        }
        rowA += bc.b * subpixel;
        rowB += ca.b * subpixel;
        rowC += ab.b * subpixel;
    }
}

/// The four corners when the two triangles at `at` make a quad split along a diagonal.
bool quadAt(const std::vector<int32_t>& indices, const std::vector<Vertex>& vertices, size_t at, size_t end, const Vertex* (&corners)[4]) {
    // For indices 0 1 2 and 0 2 3 the shared corners are 0 and 2 and the own ones 1 and 3, so the
    // result runs round the outline as 0, 1, 2, 3. The vertices must be shared by index; equal
    // positions under different indices do not count.
    if (at + 6 > end) return false;
    const int32_t* first = &indices[at];
    const int32_t* second = &indices[at + 3];
    int32_t shared[3];
    int32_t own[2];
    int sharedCount = 0;
    int ownCount = 0;
    for (int i = 0; i < 3; ++i) {
        const bool inSecond = first[i] == second[0] || first[i] == second[1] || first[i] == second[2];
        if (inSecond && sharedCount < 2) shared[sharedCount++] = first[i];
        else if (!inSecond && ownCount < 1) own[ownCount++] = first[i];
        else return false;
    }
    // A triangle that repeats an index could otherwise pass one corner off as two.
    if (shared[0] == shared[1]) return false;
    for (int i = 0; i < 3; ++i) {
        if (second[i] == shared[0] || second[i] == shared[1]) continue;
        if (ownCount == 2) return false;
        own[ownCount++] = second[i];
    }
    // A second triangle without a corner of its own, such as 0 2 0, leaves the count at 1 and is
    // no quad.
    if (ownCount != 2) return false;
    const Vector2 p = vertices[shared[0]].position;
    const Vector2 q = vertices[shared[1]].position;
    // If the shared edge were a side, the triangles would overlap and leave a gap, yet all four
    // rectangle corners would be present and FillRectangle would accept them.
    if (p.x == q.x || p.y == q.y) return false;  // the shared edge must be the diagonal
    corners[0] = &vertices[shared[0]];
    corners[1] = &vertices[own[0]];
    corners[2] = &vertices[shared[1]];
    corners[3] = &vertices[own[1]];
    return true;
}

} // namespace

void Rasterize(const DrawList& frame, Bitmap& target) {
    const Color& background = frame.background();
    // The background replaces the old contents, alpha included, without blending.
    FillPixels(target.pixels.data(), target.pixels.size(), packPixel(toRgba8(background)));
    const auto& vertices = frame.vertices();
    const auto& indices = frame.indices();
    for (const DrawCommand& command : frame.commands()) {
        const Sampler sampler(command.texture.get());
        const size_t end = command.firstIndex + command.indexCount;
        size_t at = command.firstIndex;
        // One or two indices left at the end of a command are ignored.
        while (at + 3 <= end) {
            const Vertex* quad[4];
            if (quadAt(indices, vertices, at, end, quad)) {
                if (FillRectangle(target, quad, sampler)) {
                    at += 6;
                    continue;
                }
            }
            // After a refused quad just its first triangle is drawn. The second is then tried
            // afresh and may pair with the one that follows.
            FillTriangle(target, vertices[indices[at]], vertices[indices[at + 1]], vertices[indices[at + 2]], sampler);
            at += 3;
        }
    }
}

} // namespace platform
