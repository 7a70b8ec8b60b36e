#pragma once

#include "platform/core/game_object.h"
#include "platform/render/affine2d.h"
#include "platform/render/rect.h"

namespace platform {

class Canvas;
class RectTransform;

/// Where a UI object lies: its rectangle in its own space, and the map from its own space to
/// the screen (pixels from the lower left).
struct UiPlacement {
    Rect rect;
    Affine2D toScreen;

    bool operator==(const UiPlacement&) const = default;
};

/// The placement of a child laid out by `layout` (nullptr: the default, filling the parent).
UiPlacement PlaceChild(const UiPlacement& parent, const RectTransform* layout, const Transform& transform);

/// The placement of a UI object, and its canvas; false when it is under no canvas, or under a
/// world canvas while no camera draws the world.
bool PlacementOf(const GameObject& object, UiPlacement& placement, const Canvas** canvas = nullptr);

/// The point of `rect`'s own space (origin at its pivot, canvas units) under a screen point;
/// false when the rectangle is not shown on the screen or is squashed flat.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint);

/// The screen point lies within the rectangle.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);

} // namespace platform
