#pragma once

// The one place Box2D enters the physics library; nothing outside src/platform/physics includes it.
#include <box2d/box2d.h>
#include <cmath>

#include "platform/core/math.h"

namespace platform::physics_detail {

inline b2Vec2 toB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

inline float toRadians(float degrees) { return degrees * (b2_pi / 180.0f); }
inline float toDegrees(float radians) { return radians * (180.0f / b2_pi); }

inline bool isFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

} // namespace platform::physics_detail
