#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/reflection.h"
#include "platform/render/drawable.h"
#include "platform/render/sorting_layer.h"
#include "platform/ui/ui_placement.h"

namespace platform {

class Graphic;
class RectTransform;

/// A graphic with its placement, as a canvas draws it.
struct PlacedGraphic {
    Graphic* graphic;
    UiPlacement placement;
};

/// The root of a UI: draws the graphics of its object and of everything below it, in
/// hierarchy order (a parent before its children, siblings in order), so later siblings lie
/// on top.
///
/// Over the screen (`ScreenSpaceOverlay`) it covers the whole screen and is drawn over the
/// world, canvases by `sortingOrder`; its units are pixels divided by `scaleFactor()`. With
/// `scaleWithScreenSize` the scale follows the screen against `referenceResolution`, matching
/// its width (`matchWidthOrHeight` 0), its height (1), or a blend between. In the world
/// (`WorldSpace`) it is placed by its transform, sized by its `RectTransform`'s `sizeDelta` in
/// canvas units (one unit is one world unit before the transform's scale), and sorts among the
/// renderers by `sortingLayer` and `sortingOrder`. A canvas inside another one is part of it.
class Canvas final : public Behaviour, public Drawable {
public:
    PLATFORM_NESTED_ENUM(RenderMode, ScreenSpaceOverlay, WorldSpace);

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    bool scaleWithScreenSize = true;
    Vector2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 0.5f;
    SortingLayer sortingLayer;
    int sortingOrder = 0;

    static void Reflect(Reflection<Canvas>& r);

    /// Screen pixels per canvas unit of an overlay canvas.
    float scaleFactor() const;
    /// The placement of the canvas's own object; false for a world canvas without a camera.
    bool RootPlacement(UiPlacement& placement) const;
    /// Every graphic it shows, in drawing order, with its placement (none while inactive, or
    /// while a world canvas has no camera).
    std::span<const PlacedGraphic> graphics() const;
    /// Appends the objects of its graphics under a screen point that catch pointers, topmost first.
    void Raycast(Vector2 screenPoint, std::vector<GameObject*>& hits) const;
    /// Part of an enclosing canvas rather than drawn by itself.
    bool isNested() const;
    /// The enabled canvases, nested ones included, in no particular order.
    static std::span<Canvas* const> enabled();

    DrawKey drawKey() const override;
    void Draw(FrameContext& frame) override;
    void OnEnable() override;
    void OnDisable() override;
    ~Canvas() override;

private:
    // The objects below the canvas, with their layouts and graphics, are listed once and listed
    // again only after the hierarchy changes somewhere (`GameObject::structureEpoch`). They are
    // placed once too, and placed again only when one of them moved or changed its layout
    // (`Transform::subtreeVersion`) or the canvas itself is placed differently (a new screen
    // size, a world canvas's camera moving): drawing and every query of what lies under a point
    // read the placements kept.

    /// An active object of the canvas, its parent's entry before it.
    struct Node {
        const GameObject* object;
        const RectTransform* layout;
        Graphic* graphic;  // its graphic when it is drawn, else nullptr
        size_t parent;
    };

    /// Where a graphic that catches pointers takes them: its rectangle, seen from the screen.
    struct HitArea {
        GameObject* object;
        Rect rect;
        Affine2D fromScreen;
    };

    /// Makes the list of nodes again when the hierarchy changed since it was made.
    void Refresh() const;
    void AddNodes(const GameObject& object, size_t parent) const;
    /// Places the nodes again when anything that places them changed since they were placed.
    void Place() const;
    void StopListing();

    mutable std::vector<Node> m_nodes;
    mutable uint64_t m_epoch = 0;
    mutable bool m_listed = false;
    mutable bool m_nested = false;

    mutable std::vector<UiPlacement> m_placements;
    mutable std::vector<PlacedGraphic> m_graphics;
    mutable std::vector<HitArea> m_hitAreas;
    mutable std::optional<UiPlacement> m_placedRoot;  // empty until placed, and while not shown
    mutable uint64_t m_placedVersion = 0;
    size_t m_enabledSlot = notEnabled;
    static constexpr size_t notEnabled = static_cast<size_t>(-1);
};

} // namespace platform
