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

std::vector<Canvas*>& enabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

} // namespace

std::span<Canvas* const> Canvas::enabled() { return enabledCanvases(); }

void Canvas::OnEnable() {
    StartDrawing();
    if (m_enabledSlot != notEnabled) return;
    m_enabledSlot = enabledCanvases().size();
    enabledCanvases().push_back(this);
}

void Canvas::OnDisable() {
    StopDrawing();
    StopListing();
}

Canvas::~Canvas() { StopListing(); }

void Canvas::StopListing() {
    if (m_enabledSlot == notEnabled) return;
    auto& canvases = enabledCanvases();
    canvases[m_enabledSlot] = canvases.back();
    canvases[m_enabledSlot]->m_enabledSlot = m_enabledSlot;
    canvases.pop_back();
    m_enabledSlot = notEnabled;
}

void Canvas::Refresh() const {
    if (m_listed && m_epoch == GameObject::structureEpoch()) return;
    m_nodes.clear();
    m_nested = false;
    for (const Transform* t = transform().parent(); t && !m_nested; t = t->parent()) m_nested = t->gameObject().GetComponent<Canvas>() != nullptr;
    if (gameObject().activeInHierarchy()) AddNodes(gameObject(), 0);
    m_epoch = GameObject::structureEpoch();
    m_listed = true;
    m_placedRoot.reset();
}

void Canvas::AddNodes(const GameObject& object, size_t parent) const {
    Graphic* graphic = object.GetComponent<Graphic>();
    const size_t index = m_nodes.size();
    m_nodes.push_back({&object, object.GetComponent<RectTransform>(), graphic && graphic->isActiveAndEnabled() ? graphic : nullptr, parent});
    const Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        const GameObject& child = transform.GetChild(i)->gameObject();
        if (!child.isDestroyed() && child.activeInHierarchy()) AddNodes(child, index);
    }
}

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
    Refresh();
    return m_nested;
}

bool Canvas::RootPlacement(UiPlacement& placement) const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) {
        const float scale = scaleFactor();
        const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        const Vector2 size = screen / scale;
        placement.rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
        placement.toScreen = Affine2D::Translation(screen * 0.5f) * Affine2D::Scale(Vector2(scale));
        return true;
    }
    const Camera* camera = Camera::main();
    if (!camera) return false;
    const RectTransform* layout = GetComponent<RectTransform>();
    const Vector2 size = layout ? layout->sizeDelta() : Vector2(0.0f);
    const Vector2 pivot = layout ? layout->pivot() : Vector2(0.5f);
    placement.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    placement.toScreen = camera->worldToScreen() * Affine2D::FromMatrix(transform().localToWorldMatrix());
    return true;
}

void Canvas::Place() const {
    UiPlacement root;
    if (!gameObject().activeInHierarchy() || !RootPlacement(root)) {
        m_placedRoot.reset();
        m_graphics.clear();
        m_hitAreas.clear();
        return;
    }
    Refresh();
    if (m_placedRoot == root && m_placedVersion == transform().subtreeVersion()) return;
    m_placements.resize(m_nodes.size());
    m_graphics.clear();
    m_hitAreas.clear();
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        const Node& node = m_nodes[i];
        UiPlacement& placement = m_placements[i];
        placement = i == 0 ? root : PlaceChild(m_placements[node.parent], node.layout, node.object->transform());
        if (!node.graphic) continue;
        m_graphics.push_back({node.graphic, placement});
        Affine2D fromScreen;
        if (node.graphic->raycastTarget() && placement.toScreen.Invert(fromScreen))
            m_hitAreas.push_back({&node.graphic->gameObject(), placement.rect, fromScreen});
    }
    m_placedRoot = root;
    m_placedVersion = transform().subtreeVersion();
}

std::span<const PlacedGraphic> Canvas::graphics() const {
    Place();
    return m_graphics;
}

void Canvas::Raycast(Vector2 screenPoint, std::vector<GameObject*>& hits) const {
    Place();
    for (auto area = m_hitAreas.rbegin(); area != m_hitAreas.rend(); ++area)
        if (area->rect.Contains(area->fromScreen.Apply(screenPoint))) hits.push_back(area->object);
}

DrawKey Canvas::drawKey() const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) return {DrawKey::Space::Screen, 0, sortingOrder, 0.0f};
    return {DrawKey::Space::World, sortingLayer.index(), sortingOrder, transform().position().z};
}

void Canvas::Draw(FrameContext& frame) {
    if (isNested()) return;
    for (const PlacedGraphic& placed : graphics())
        placed.graphic->Paint(frame.list, placed.placement.rect, frame.screenToPixels * placed.placement.toScreen);
}

} // namespace platform
