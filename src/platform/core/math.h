#pragma once

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

/// A colour with components from 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    bool operator==(const Color&) const = default;
};

/// Linear interpolation with the factor clamped to 0..1; factor 1 gives `to` exactly.
Color lerp(const Color& from, const Color& to, float factor);
float lerp(float from, float to, float factor);
float clamp01(float value);

/// Rotation from Euler angles in degrees, applied about z, then x, then y.
Quaternion fromEuler(const Vector3& degrees);
/// Euler angles in degrees of a rotation, each in [0, 360).
Vector3 toEuler(const Quaternion& rotation);
/// Rotation about the z axis by the given degrees (the only rotation a side view needs).
Quaternion fromZ(float degrees);

/// An angle in degrees brought into [0, 360).
float normalizeDegrees(float degrees);

} // namespace platform
