/*
 * Keeps the enabled cameras in one shared list, in the order they were enabled, and converts
 * between world and screen coordinates. The maps are worked out at each call from the transform,
 * the orthographic size and the screen size; the way back inverts the way there.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/transform.h"
#include "platform/render/screen.h"

namespace platform {

void Camera::Reflect(Reflection<Camera>& r) {
    PLATFORM_FIELD(r, orthographicSize);
    PLATFORM_FIELD(r, backgroundColor);
}

namespace {
std::vector<Camera*>& enabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

// Covers a camera destroyed while still enabled, which would leave main() a dangling pointer;
// after OnDisable it finds nothing to erase.
Camera::~Camera() { std::erase(enabledCameras(), this); }

void Camera::OnEnable() { enabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(enabledCameras(), this); }

Camera* Camera::main() {
    const auto& cameras = enabledCameras();
    for (Camera* camera : cameras)
        if (camera->CompareTag("MainCamera")) return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

// The lower bound keeps a zero or negative size from dividing by zero or flipping the view.
float Camera::pixelsPerUnit() const { return static_cast<float>(Screen::height()) / (2.0f * std::max(orthographicSize, 1e-4f)); }

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

Affine2D Camera::cameraToWorld() const {
    const float radians = glm::radians(transform().eulerAngles().z);
    const float c = std::cos(radians), s = std::sin(radians);
    return {glm::mat2(c, s, -s, c), Vector2(transform().position())};
}

Affine2D Camera::worldToScreen() const {
    Affine2D worldToCamera;
    cameraToWorld().Invert(worldToCamera);
    const float scale = pixelsPerUnit();
    const Vector2 centre(Screen::width() * 0.5f, Screen::height() * 0.5f);
    // Applied from right to left: into camera space, to pixels, then to the screen's centre. With
    // height 1080 and size 5 a unit is 108 pixels, so a point one unit above an unturned camera
    // lands at y = 540 + 108 = 648.
    return Affine2D::Translation(centre) * Affine2D::Scale(Vector2(scale)) * worldToCamera;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector2 screen = worldToScreen().Apply(Vector2(world));
    return {screen, world.z - transform().position().z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Affine2D screenToWorld;
    worldToScreen().Invert(screenToWorld);
    return {screenToWorld.Apply(Vector2(screen)), transform().position().z + screen.z};
}

} // namespace platform
