#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"
#include "platform/render/affine2d.h"

namespace platform {

/// Looks at the world from the side: an orthographic view centred on its object, showing
/// `orthographicSize` world units above and below the centre, turned with its object about z.
///
/// Screen points are in pixels from the lower-left corner of the screen; their z is the
/// distance in front of the camera.
class Camera final : public Behaviour {
public:
    float orthographicSize = 5.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

    static void Reflect(Reflection<Camera>& r);

    /// The camera that draws the world: the first enabled one tagged "MainCamera", otherwise
    /// the first enabled one; nullptr when there is none.
    static Camera* main();

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    /// World x-y to screen pixels (lower-left origin).
    Affine2D worldToScreen() const;
    /// Screen pixels per world unit.
    float pixelsPerUnit() const;
    /// Width over height of the screen.
    float aspect() const;

    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Affine2D cameraToWorld() const;
};

} // namespace platform
