#pragma once

#include "platform/core/math.h"

namespace motion {

/// `from` moved straight toward `to` by at most `maxDistance`, never past it.
platform::Vector3 MoveTowards(const platform::Vector3& from, const platform::Vector3& to, float maxDistance);
float MoveTowards(float from, float to, float maxDelta);
/// `from` moved the fraction `factor` (clamped to 0..1) of the way to `to`.
platform::Vector3 LerpTowards(const platform::Vector3& from, const platform::Vector3& to, float factor);

} // namespace motion
