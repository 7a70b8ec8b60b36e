#include "platform/ui/ui_placement.h"

#include <cmath>

#include "platform/core/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace platform {

namespace {

const RectTransform defaultLayout;

Affine2D turnAndScale(const Transform& transform) {
    const Vector3 scale = transform.localScale();
    // Most UI is not turned: spare it the angles' trigonometry.
    if (transform.localRotation() == Quaternion(1.0f, 0.0f, 0.0f, 0.0f)) return {glm::mat2(scale.x, 0.0f, 0.0f, scale.y), Vector2(0.0f)};
    const float radians = glm::radians(transform.localEulerAngles().z);
    const float c = std::cos(radians), s = std::sin(radians);
    return {glm::mat2(c, s, -s, c) * glm::mat2(scale.x, 0.0f, 0.0f, scale.y), Vector2(0.0f)};
}

/// The outermost canvas above (or on) the object.
const Canvas* rootCanvasOf(const GameObject& object) {
    const Canvas* found = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (const Canvas* canvas = t->gameObject().GetComponent<Canvas>()) found = canvas;
    return found;
}

// Recurses up to the canvas, then places each level on the way back; `placement` holds the
// parent's result until the child's overwrites it. A failure at the root is passed down unchanged.
bool placeUnder(const GameObject& object, const Canvas& canvas, UiPlacement& placement) {
    if (&object == &canvas.gameObject()) return canvas.RootPlacement(placement);
    const Transform* parent = object.transform().parent();
    if (!parent || !placeUnder(parent->gameObject(), canvas, placement)) return false;
    placement = PlaceChild(placement, object.GetComponent<RectTransform>(), object.transform());
    return true;
}

} // namespace

UiPlacement PlaceChild(const UiPlacement& parent, const RectTransform* layout, const Transform& transform) {
    const RectTransform& rt = layout ? *layout : defaultLayout;
    const Vector2 low = parent.rect.min() + parent.rect.size() * rt.anchorMin();
    const Vector2 high = parent.rect.min() + parent.rect.size() * rt.anchorMax();
    const Vector2 size = (high - low) + rt.sizeDelta();
    const Vector2 pivotInParent = low + (high - low) * rt.pivot() + rt.anchoredPosition();
    UiPlacement child;
    child.rect = {-rt.pivot().x * size.x, -rt.pivot().y * size.y, size.x, size.y};
    child.toScreen = parent.toScreen * Affine2D::Translation(pivotInParent) * turnAndScale(transform);
    return child;
}

bool PlacementOf(const GameObject& object, UiPlacement& placement, const Canvas** canvas) {
    const Canvas* root = rootCanvasOf(object);
    // Written even when the result is false, and null when there is no canvas above the object.
    if (canvas) *canvas = root;
    return root && placeUnder(object, *root, placement);
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint) {
    UiPlacement placement;
    Affine2D fromScreen;
    if (!PlacementOf(rect.gameObject(), placement) || !placement.toScreen.Invert(fromScreen)) return false;
    localPoint = fromScreen.Apply(screenPoint);
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    UiPlacement placement;
    Affine2D fromScreen;
    if (!PlacementOf(rect.gameObject(), placement) || !placement.toScreen.Invert(fromScreen)) return false;
    return placement.rect.Contains(fromScreen.Apply(screenPoint));
}

} // namespace platform
