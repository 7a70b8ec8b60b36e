/*
 * Places a tree of UI objects and paints its graphics. RootPlacement gives the canvas's own
 * rectangle and its mapping to the screen, collect derives each child's placement from its
 * parent's on the way down, and Draw paints the resulting list in order. The list is rebuilt on
 * each draw, so moved, added or disabled objects need no notice to the canvas.
 */
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void Canvas::Reflect(Reflection<Canvas>& r) {
    PLATFORM_FIELD(r, renderMode);
    PLATFORM_FIELD(r, scaleWithScreenSize);
    PLATFORM_FIELD(r, referenceResolution);
    PLATFORM_FIELD(r, matchWidthOrHeight);
    PLATFORM_FIELD(r, sortingLayer);
    PLATFORM_FIELD(r, sortingOrder);
}

namespace {

void collect(const GameObject& object, const UiPlacement& placement, std::vector<PlacedGraphic>& graphics) {
    // A disabled graphic hides just itself, since the walk still goes on to its children. An
    // inactive or destroyed child is skipped with everything below it.
    if (Graphic* graphic = object.GetComponent<Graphic>(); graphic && graphic->isActiveAndEnabled()) {
        graphics.push_back({graphic, placement});
    }
    const Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        const GameObject& child = transform.GetChild(i)->gameObject();
        if (child.isDestroyed() || !child.activeInHierarchy()) continue;
        collect(child, PlaceChild(placement, child.GetComponent<RectTransform>(), child.transform()), graphics);
    }
}

} // namespace

float Canvas::scaleFactor() const {
    // A reference size of zero or less has no usable ratio or logarithm, so the canvas stays
    // unscaled.
    if (!scaleWithScreenSize || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    const float logWidth = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    // Blending logarithms treats doubling and halving alike: twice the reference width and half
    // its height give 1 and -1, which at 0.5 blend to 0 and a scale of 1, where a plain average
    // would give 1.25.
    return std::exp2(lerp(logWidth, logHeight, matchWidthOrHeight));
}

bool Canvas::isNested() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return true;
    return false;
}

bool Canvas::RootPlacement(UiPlacement& placement) const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) {
        const float scale = scaleFactor();
        const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        const Vector2 size = screen / scale;
        // The origin is the middle of the canvas: a 1920 by 1080 screen at scale 1.5 is 1280 by
        // 720 units, starting at (-640, -360). The mapping scales first, then moves the origin to
        // the middle of the screen.
        placement.rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
        placement.toScreen = Affine2D::Translation(screen * 0.5f) * Affine2D::Scale(Vector2(scale));
        return true;
    }
    const Camera* camera = Camera::main();
    if (!camera) return false;
    const RectTransform* layout = GetComponent<RectTransform>();
    const Vector2 size = layout ? layout->sizeDelta : Vector2(0.0f);
    const Vector2 pivot = layout ? layout->pivot : Vector2(0.5f);
    // Offsets the rectangle so that its pivot lies on the transform's position. Without a
    // RectTransform the size is zero.
    placement.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    placement.toScreen = camera->worldToScreen() * Affine2D::FromMatrix(transform().localToWorldMatrix());
    return true;
}

void Canvas::CollectGraphics(std::vector<PlacedGraphic>& graphics) const {
    UiPlacement root;
    if (!gameObject().activeInHierarchy() || !RootPlacement(root)) return;
    collect(gameObject(), root, graphics);
}

DrawKey Canvas::drawKey() const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) return {DrawKey::Space::Screen, 0, sortingOrder, 0.0f};
    return {DrawKey::Space::World, sortingLayer.index(), sortingOrder, transform().position().z};
}

void Canvas::Draw(FrameContext& frame) {
    // The enclosing canvas already collects these graphics in its own walk, so drawing here would
    // paint them twice.
    if (isNested()) return;
    m_graphics.clear();
    CollectGraphics(m_graphics);
    for (const PlacedGraphic& placed : m_graphics) {
        placed.graphic->Paint(frame.list, placed.placement.rect, frame.screenToPixels * placed.placement.toScreen);
    }
}

} // namespace platform
