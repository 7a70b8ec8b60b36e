#pragma once

#include "platform/core/math.h"

namespace platform {

class Transform;

/// The local position of an object that may be laid out in a canvas: a UI object (one with a
/// `RectTransform`) stands at its anchored position, which takes the place of its local x and y.
Vector3 UiLocalPosition(const Transform& transform);

/// Moves an object, UI or not, to a local position read as `UiLocalPosition` reads it.
void SetUiLocalPosition(Transform& transform, const Vector3& position);

} // namespace platform
