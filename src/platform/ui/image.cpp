#include "platform/ui/image.h"

#include "platform/core/registry.h"
#include "platform/ui/reading_style.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

void Image::Reflect(Reflection<Image>& r) {
    PLATFORM_FIELD(r, sprite);
    PLATFORM_FIELD(r, imageType);
    PLATFORM_FIELD(r, fillMethod);
    PLATFORM_FIELD(r, fillOrigin);
    PLATFORM_FIELD(r, fillAmount);
    PLATFORM_FIELD(r, fillClockwise);
}

namespace {

/// The shown part of the rectangle, as corners in fractions of it (a fan around the first).
using Outline = std::vector<Vector2>;

Outline wholeRectangle() { return {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}; }

Outline linearFill(bool horizontal, bool fromFarEnd, float amount) {
    // Filling from the far end moves the lower bound: an amount of 0.25 covers 0.75 to 1.
    const float from = fromFarEnd ? 1.0f - amount : 0.0f;
    const float to = fromFarEnd ? 1.0f : amount;
    if (horizontal) return {{from, 0.0f}, {to, 0.0f}, {to, 1.0f}, {from, 1.0f}};
    return {{0.0f, from}, {1.0f, from}, {1.0f, to}, {0.0f, to}};
}

/// Where a ray from the centre at `degrees` leaves the unit square.
Vector2 edgePoint(float degrees) {
    const float radians = glm::radians(degrees);
    const Vector2 direction(std::cos(radians), std::sin(radians));
    // Stretches the direction until its longer axis spans half the square: 0 degrees gives (1,
    // 0.5), and 45 degrees gives the corner (1, 1).
    const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return Vector2(0.5f) + direction * reach;
}

Outline radialFill(int origin, bool clockwise, float amount) {
    if (amount >= 1.0f) return wholeRectangle();
    static constexpr float startDegrees[4] = {270.0f, 0.0f, 90.0f, 180.0f};
    const float start = startDegrees[std::clamp(origin, 0, 3)];
    const float sweep = amount * 360.0f;
    const float turn = clockwise ? -1.0f : 1.0f;

    // Corners crossed on the way, in sweep order.
    std::vector<float> crossed;
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // How far the sweep turns before it meets this corner. Clockwise from 270, the corner at
        // 225 is (225 - 270) * -1 = 45 degrees away, so a quarter fill, sweeping 90, includes it.
        const float travelled = normalizeDegrees((corner - start) * turn);
        if (travelled > 0.0f && travelled < sweep) crossed.push_back(travelled);
    }
    // The corners were visited by angle, not by distance from the start, and out of order the
    // outline would cross itself.
    std::sort(crossed.begin(), crossed.end());

    // The centre comes first because the fan spreads from the first point. A clockwise quarter
    // from the bottom gives the centre, (0.5, 0), (0, 0) and (0, 0.5).
    Outline outline{Vector2(0.5f), edgePoint(start)};
    for (float travelled : crossed) outline.push_back(edgePoint(start + travelled * turn));
    outline.push_back(edgePoint(start + sweep * turn));
    return outline;
}

} // namespace

void Image::SetFillAmount(float amount) { fillAmount = clamp01(amount); }

void Image::Paint(DrawList& list, const Rect& rect, const Affine2D& toPixels) {
    const float amount = clamp01(fillAmount);
    if (imageType == Type::Filled && amount <= 0.0f) return;
    Outline outline = wholeRectangle();
    if (imageType == Type::Filled) {
        switch (fillMethod) {
        case FillMethod::Horizontal: outline = linearFill(true, fillOrigin == 1, amount); break;
        case FillMethod::Vertical: outline = linearFill(false, fillOrigin == 1, amount); break;
        case FillMethod::Radial360: outline = radialFill(fillOrigin, fillClockwise, amount); break;
        }
    }
    const Rgba8 tint = toRgba8(sprite ? shownColor() : ReadingStyle::BackdropColor(shownColor()));
    std::vector<ShapePoint> corners;
    corners.reserve(outline.size());
    for (const Vector2& fraction : outline) corners.push_back({toPixels.Apply(rect.min() + fraction * rect.size()), fraction, tint});
    AddPaintedPolygon(list, sprite ? sprite->texture() : nullptr, sprite ? sprite->uv() : UvRect{}, corners);
}

} // namespace platform
