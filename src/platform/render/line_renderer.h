#pragma once

#include <vector>

#include "platform/render/renderer.h"

namespace platform {

/// Draws a strip through its points: the width and the colour change evenly from the first
/// point to the last. With a material picture, the picture is stretched along the whole line.
class LineRenderer final : public Renderer {
public:
    std::vector<Vector3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    /// Points are in the world; otherwise they move with the object.
    bool useWorldSpace = true;
    /// The last point joins the first.
    bool loop = false;

    static void Reflect(Reflection<LineRenderer>& r);

    int positionCount() const { return static_cast<int>(positions.size()); }
    /// Grows (with points at the origin) or shrinks the list of points.
    void setPositionCount(int count);
    /// Sets point `index`; an index outside the points is an error line.
    void SetPosition(int index, const Vector3& position);
    /// Point `index`, or the origin (and an error line) outside the points.
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }

    void Draw(FrameContext& frame) override;
};

} // namespace platform
