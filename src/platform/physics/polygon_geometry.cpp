/*
 * Cuts outlines into the convex pieces that physics shapes need. ConvexPieces is the entry that
 * ties the rest together: it drops repeated points, fans an outline that is already convex, and
 * otherwise triangulates it by ear clipping. When the outline crosses itself or the clipping gets
 * stuck, it falls back to the convex hull. Most decisions rest on the sign of `turn`, where
 * positive is a left bend and therefore a convex corner of a counter-clockwise outline.
 */
#include "platform/physics/polygon_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

float cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

/// Turn at `b` going from `a` to `c`: positive when it bends left.
float turn(Vector2 a, Vector2 b, Vector2 c) { return cross(b - a, c - b); }

/// The outline without repeated consecutive points (the closing point included).
std::vector<Vector2> withoutRepeats(std::span<const Vector2> outline) {
    // Points are compared with the last one kept, so a run of tiny steps collapses until it has
    // moved more than 1e-6 away.
    std::vector<Vector2> cleaned;
    for (Vector2 point : outline)
        if (cleaned.empty() || glm::distance(cleaned.back(), point) > 1e-6f) cleaned.push_back(point);
    while (cleaned.size() > 1 && glm::distance(cleaned.front(), cleaned.back()) <= 1e-6f) cleaned.pop_back();
    return cleaned;
}

bool insideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Counter-clockwise triangle: inside or on an edge is left of (or on) all three edges.
    return turn(a, b, p) >= 0.0f && turn(b, c, p) >= 0.0f && turn(c, a, p) >= 0.0f;
}

/// The segments ab and cd cross or touch.
bool segmentsMeet(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const float abc = turn(a, b, c);
    const float abd = turn(a, b, d);
    const float cda = turn(c, d, a);
    const float cdb = turn(c, d, b);
    // A proper crossing: each segment has its ends strictly on opposite sides of the other.
    // Touching ends and overlapping collinear segments give zero turns and are left to onSegment.
    if (((abc > 0.0f && abd < 0.0f) || (abc < 0.0f && abd > 0.0f)) && ((cda > 0.0f && cdb < 0.0f) || (cda < 0.0f && cdb > 0.0f))) return true;
    auto onSegment = [](Vector2 p, Vector2 q, Vector2 r) {
        return turn(p, q, r) == 0.0f && std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    return onSegment(a, b, c) || onSegment(a, b, d) || onSegment(c, d, a) || onSegment(c, d, b);
}

/// Two edges that do not follow each other meet.
bool crossesItself(const std::vector<Vector2>& ring) {
    const size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 2; j < n; ++j) {
            // The first and last edges share corner 0, so they would always meet. In a square only
            // the pairs (0, 2) and (1, 3) are tested.
            if (i == 0 && j == n - 1) continue;
            if (segmentsMeet(ring[i], ring[(i + 1) % n], ring[j], ring[(j + 1) % n])) return true;
        }
    }
    return false;
}

/// Fans a convex counter-clockwise outline into pieces of at most `maxCorners` corners.
std::vector<std::vector<Vector2>> fan(const std::vector<Vector2>& hull, int maxCorners) {
    if (static_cast<int>(hull.size()) <= maxCorners) return {hull};
    std::vector<std::vector<Vector2>> pieces;
    // Each piece spends one corner on hull[0] and shares one with the next piece, hence the 2.
    // `maxCorners` must be at least 3, or the loop would not advance.
    const size_t step = static_cast<size_t>(maxCorners - 2);
    // With 10 corners and a limit of 8 the step is 6: the pieces are corners 0 to 7, then 0, 7, 8
    // and 9.
    for (size_t start = 1; start + 1 < hull.size(); start += step) {
        std::vector<Vector2> piece{hull[0]};
        for (size_t i = start; i < hull.size() && i <= start + step; ++i) piece.push_back(hull[i]);
        if (piece.size() >= 3) pieces.push_back(std::move(piece));
    }
    return pieces;
}

} // namespace

float SignedArea(std::span<const Vector2> outline) {
    float twice = 0.0f;
    // Shoelace sum; the modulo closes the outline. A counter-clockwise unit square sums to 2, an
    // area of 1.
    for (size_t i = 0; i < outline.size(); ++i) twice += cross(outline[i], outline[(i + 1) % outline.size()]);
    return twice * 0.5f;
}

bool IsConvex(std::span<const Vector2> outline) {
    const size_t n = outline.size();
    if (n < 3) return false;
    int sign = 0;
    float turning = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[(i + 1) % n];
        const Vector2 c = outline[(i + 2) % n];
        const float bend = turn(a, b, c);
        // Nearly straight corners have no say in the direction.
        if (std::abs(bend) > 1e-7f) {
            const int s = bend > 0.0f ? 1 : -1;
            if (sign != 0 && s != sign) return false;
            sign = s;
        }
        // The signed turning angles of a simple convex outline add up to one full circle, positive
        // or negative by winding; a five-pointed star reaches two (5 times 144 degrees).
        turning += std::atan2(cross(b - a, c - b), glm::dot(b - a, c - b));
    }
    // A star turns the same way at every corner but winds around more than once.
    return sign != 0 && std::abs(std::abs(turning) - 2.0f * std::numbers::pi_v<float>) < 0.01f;
}

std::vector<Vector2> ConvexHull(std::span<const Vector2> points) {
    std::vector<Vector2> sorted(points.begin(), points.end());
    std::sort(sorted.begin(), sorted.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    if (sorted.size() < 3) return sorted;
    // Room for both chains before the closing point is dropped.
    std::vector<Vector2> hull(2 * sorted.size());
    size_t k = 0;
    // Lower chain, left to right: corners that bend right or lie on a straight run are popped
    // before the next point goes in.
    for (Vector2 p : sorted) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    // Upper chain, right to left, starting at the second-last point because the last is already
    // in. `lower` keeps the finished lower chain from being popped.
    for (size_t i = sorted.size() - 1, lower = k + 1; i-- > 0;) {
        const Vector2 p = sorted[i];
        while (k >= lower && turn(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    // The upper chain ends on the starting point again, so that repeat is cut off.
    hull.resize(k - 1);
    return hull;
}

bool Triangulate(std::span<const Vector2> outline, std::vector<Vector2>& triangles) {
    std::vector<Vector2> ring = withoutRepeats(outline);
    // From here on a positive bend means a convex corner, whichever way the outline was given.
    if (SignedArea(ring) < 0.0f) std::reverse(ring.begin(), ring.end());
    while (ring.size() > 3) {
        const size_t n = ring.size();
        bool cut = false;
        for (size_t i = 0; i < n && !cut; ++i) {
            const Vector2 a = ring[(i + n - 1) % n];
            const Vector2 b = ring[i];
            const Vector2 c = ring[(i + 1) % n];
            const float bend = turn(a, b, c);
            if (std::abs(bend) <= 1e-9f) {
                // A corner on a straight run adds nothing.
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                cut = true;
                break;
            }
            // A reflex corner cannot be an ear.
            if (bend < 0.0f) continue;
            bool ear = true;
            for (size_t j = 0; j < n && ear; ++j) {
                if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
                // Points on the triangle's edge count as inside, so a corner that merely touches
                // the candidate also blocks it.
                if (insideTriangle(ring[j], a, b, c)) ear = false;
            }
            if (!ear) continue;
            triangles.insert(triangles.end(), {a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
        }
        // No ear is left. Triangles cut so far stay in `triangles`, so the caller has to discard
        // them.
        if (!cut) return false;
    }
    if (ring.size() == 3 && std::abs(SignedArea(ring)) > 0.0f) triangles.insert(triangles.end(), ring.begin(), ring.end());
    return true;
}

std::vector<std::vector<Vector2>> ConvexPieces(std::span<const Vector2> outline, int maxCorners, bool& crossed) {
    crossed = false;
    const std::vector<Vector2> ring = withoutRepeats(outline);
    if (ring.size() < 3) return {};
    // The hull changes no convex shape, but makes it counter-clockwise and drops corners on
    // straight runs, as `fan` expects.
    if (IsConvex(ring)) return fan(ConvexHull(ring), maxCorners);
    std::vector<Vector2> triangles;
    if (crossesItself(ring) || !Triangulate(ring, triangles)) {
        crossed = true;
        return fan(ConvexHull(ring), maxCorners);
    }
    std::vector<std::vector<Vector2>> pieces;
    // Triangles are not merged, so a concave outline of six corners gives up to four pieces.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) pieces.push_back({triangles[i], triangles[i + 1], triangles[i + 2]});
    return pieces;
}

} // namespace platform
