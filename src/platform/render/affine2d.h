#pragma once

#include <glm/mat2x2.hpp>
#include <glm/mat4x4.hpp>

#include "platform/core/math.h"

namespace platform {

/// A map of the plane onto itself: p' = linear · p + offset. Composes like matrices:
/// (outer * inner).Apply(p) == outer.Apply(inner.Apply(p)).
struct Affine2D {
    glm::mat2 linear{1.0f};
    Vector2 offset{0.0f};

    Vector2 Apply(Vector2 point) const { return linear * point + offset; }
    Affine2D operator*(const Affine2D& inner) const { return {linear * inner.linear, linear * inner.offset + offset}; }
    bool operator==(const Affine2D&) const = default;
    /// How much the map scales areas (negative when it mirrors).
    float determinant() const { return glm::determinant(linear); }
    /// False (and `inverse` unchanged) when the map squashes the plane onto a line.
    bool Invert(Affine2D& inverse) const {
        const float det = determinant();
        if (!(std::abs(det) > 1e-12f)) return false;
        const glm::mat2 inverted = glm::inverse(linear);
        inverse = {inverted, -(inverted * offset)};
        return true;
    }

    static Affine2D Translation(Vector2 by) { return {glm::mat2(1.0f), by}; }
    static Affine2D Scale(Vector2 by) { return {glm::mat2(by.x, 0.0f, 0.0f, by.y), Vector2(0.0f)}; }
    /// The x-y part of a 3D placement (what a side view sees of it).
    static Affine2D FromMatrix(const glm::mat4& m) { return {glm::mat2(Vector2(m[0]), Vector2(m[1])), Vector2(m[3])}; }
};

} // namespace platform
