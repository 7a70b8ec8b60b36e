#pragma once

#include <span>
#include <vector>

#include "platform/core/math.h"

namespace platform {

/// Positive for a counter-clockwise outline.
float SignedArea(std::span<const Vector2> outline);

/// Every turn of the outline goes the same way (straight runs allowed).
bool IsConvex(std::span<const Vector2> outline);

/// The convex hull, counter-clockwise, without corners on straight runs.
std::vector<Vector2> ConvexHull(std::span<const Vector2> points);

/// Cuts a simple outline (either winding, convex or not) into triangles by ear clipping;
/// false when the outline crosses itself and no cut remains.
bool Triangulate(std::span<const Vector2> outline, std::vector<Vector2>& triangles);

/// Convex pieces of at most `maxCorners` corners covering a simple outline. An outline that
/// crosses itself is replaced by its convex hull, and `crossed` is set.
std::vector<std::vector<Vector2>> ConvexPieces(std::span<const Vector2> outline, int maxCorners, bool& crossed);

} // namespace platform
