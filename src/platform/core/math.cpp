/*
 * Interpolates values and converts between Euler angles and quaternions, taking and returning
 * degrees. fromEuler multiplies Ry * Rx * Rz and toEuler undoes exactly that product, so the two
 * must change together. Several angle triples can describe one rotation, so toEuler may give back
 * a different but equal triple.
 */
#include "platform/core/math.h"

#include <algorithm>
#include <cmath>

namespace platform {

float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

float lerp(float from, float to, float factor) {
    const float t = clamp01(factor);
    // Returns `to` itself at the end, since from + (to - from) can miss it by a rounding error.
    return t >= 1.0f ? to : from + (to - from) * t;
}

Color lerp(const Color& from, const Color& to, float factor) {
    return {lerp(from.r, to.r, factor), lerp(from.g, to.g, factor), lerp(from.b, to.b, factor), lerp(from.a, to.a, factor)};
}

float normalizeDegrees(float degrees) {
    float result = std::fmod(degrees, 360.0f);
    if (result < 0.0f) result += 360.0f;
    // fmod of a tiny negative value can round up to exactly 360.
    if (result >= 360.0f) result = 0.0f;
    return result;
}

Quaternion fromZ(float degrees) { return glm::angleAxis(glm::radians(degrees), Vector3(0, 0, 1)); }

Quaternion fromEuler(const Vector3& degrees) {
    const Quaternion x = glm::angleAxis(glm::radians(degrees.x), Vector3(1, 0, 0));
    const Quaternion y = glm::angleAxis(glm::radians(degrees.y), Vector3(0, 1, 0));
    const Quaternion z = glm::angleAxis(glm::radians(degrees.z), Vector3(0, 0, 1));
    return glm::normalize(y * x * z);
}

Vector3 toEuler(const Quaternion& rotation) {
    // Inverse of fromEuler (rotation = Ry * Rx * Rz), read off the rotation matrix.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the matrix entry slightly past 1, where asin would give NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = 90 or 270 the y and z turns share one axis and cannot be told apart, so y takes
        // both: (90, 30, 10) comes back as about (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {normalizeDegrees(glm::degrees(x)), normalizeDegrees(glm::degrees(y)), normalizeDegrees(glm::degrees(z))};
}

} // namespace platform
