#pragma once

#include <cstdint>
#include <span>

#include <glm/vec2.hpp>

#include "platform/render/affine2d.h"
#include "platform/render/draw_list.h"

namespace platform {

class Camera;

/// Where a drawable sorts. World drawables are drawn first, by sorting layer, then order, then
/// depth (the furthest first); screen drawables over them, by order alone. Ties keep the order
/// in which the drawables were enabled.
struct DrawKey {
    enum class Space { World, Screen };
    Space space = Space::World;
    int layer = 0;
    int order = 0;
    float depth = 0.0f;

    /// The key as one number that sorts as the drawing order does: orders count within 16 bits
    /// (-32768 to 32767) and layers within 15, beyond which they are clamped.
    uint64_t Packed() const;
};

/// What a drawable needs to add itself to a frame.
struct FrameContext {
    DrawList& list;
    glm::ivec2 size;
    /// Screen pixels (lower-left origin) to the list's pixels (top-left origin).
    Affine2D screenToPixels;
    /// The camera drawing the world, or nullptr (world drawables are then skipped).
    const Camera* camera = nullptr;
    /// World x-y to the list's pixels, when there is a camera.
    Affine2D worldToPixels;

    /// False for a shape whose pixel bounds miss the frame entirely.
    bool Visible(Vector2 low, Vector2 high) const {
        return high.x >= 0.0f && high.y >= 0.0f && low.x <= static_cast<float>(size.x) && low.y <= static_cast<float>(size.y);
    }
};

/// Something the frame draws. Renderers and canvases take part while enabled, through
/// `StartDrawing` and `StopDrawing`.
class Drawable {
public:
    Drawable() = default;
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;
    virtual ~Drawable();

    virtual DrawKey drawKey() const = 0;
    /// False when nothing of it can show in the frame; asked before the frame is sorted.
    virtual bool MayShow(const FrameContext& /*frame*/) const { return true; }
    virtual void Draw(FrameContext& frame) = 0;

    /// The drawables taking part, in no particular order.
    static std::span<Drawable* const> active();
    /// When it started drawing; breaks ties between equal keys.
    uint64_t drawSequence() const { return m_sequence; }

protected:
    void StartDrawing();
    void StopDrawing();

private:
    static constexpr size_t notDrawing = static_cast<size_t>(-1);
    size_t m_slot = notDrawing;
    uint64_t m_sequence = 0;
};

/// `a` is drawn before (under) `b`.
bool DrawsBefore(const DrawKey& a, uint64_t sequenceA, const DrawKey& b, uint64_t sequenceB);
inline bool DrawsBefore(const Drawable& a, const Drawable& b) { return DrawsBefore(a.drawKey(), a.drawSequence(), b.drawKey(), b.drawSequence()); }

} // namespace platform
