#pragma once

#include <array>

#include "platform/core/math.h"

namespace platform {

/// A 2D affine map; it takes a collider's own coordinates into its body's.
struct Affine2 {
    glm::mat2 linear{1.0f};
    Vector2 translation{0.0f};

    Vector2 operator()(Vector2 point) const { return linear * point + translation; }
    /// How much the map stretches lengths at most (a circle's radius grows by this).
    float largestStretch() const;
    /// The map mirrors (turns counter-clockwise outlines clockwise).
    bool mirrors() const { return glm::determinant(linear) < 0.0f; }
};

/// One convex piece of a collider in its body's space: what the world makes a fixture of.
struct ColliderShape {
    enum class Kind { Circle, Polygon, Segment };
    /// The most corners a polygon piece may have.
    static constexpr int maxCorners = 8;

    Kind kind = Kind::Polygon;
    /// Polygon corners (counter-clockwise), segment ends, or the circle's centre.
    std::array<Vector2, maxCorners> points{};
    int pointCount = 0;
    float radius = 0.0f;

    static ColliderShape Circle(Vector2 centre, float radius);
    static ColliderShape Segment(Vector2 from, Vector2 to);
    /// A convex polygon of at most `maxCorners` corners, in any winding.
    static ColliderShape Polygon(const Vector2* corners, int count);
    /// The rectangle of `size` around `centre`, taken through `placement`.
    static ColliderShape Rectangle(const Affine2& placement, Vector2 centre, Vector2 size);

    /// Same kind and points within `tolerance`.
    bool NearlyEquals(const ColliderShape& other, float tolerance) const;
};

} // namespace platform
