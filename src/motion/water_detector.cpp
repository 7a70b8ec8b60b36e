#include "motion/water_detector.h"

#include "motion/water2d.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"

namespace {
/// Momentum per unit of surface speed.
constexpr float splashDivisor = 40.0f;
}

// A falling body (negative vertical speed) pushes the surface down.
void WaterDetector::OnTriggerEnter2D(platform::Collider2D& other) {
    const platform::Rigidbody2D* body = other.gameObject().GetComponent<platform::Rigidbody2D>();
    platform::Transform* water = transform().parent();
    if (!body || !water) return;
    if (auto* surface = water->gameObject().GetComponent<Water2D>())
        surface->Splash(transform().localPosition().x, body->velocity().y * body->mass() / splashDivisor);
}
