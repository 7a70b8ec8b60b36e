#include "scene/color_changer_of_sprites.h"

#include <cmath>

#include "core/tags.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"

namespace {

constexpr float sameColourDistance = 0.00001f;

bool Same(const platform::Color& a, const platform::Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return std::sqrt(dr * dr + dg * dg + db * db + da * da) < sameColourDistance;
}

} // namespace

void ColorChangerOfSprites::Reflect(platform::Reflection<ColorChangerOfSprites>& r) {
    PLATFORM_FIELD(r, activatorOfAction);
    PLATFORM_FIELD(r, newColor);
    PLATFORM_FIELD(r, spritesToChange);
    PLATFORM_FIELD(r, lerpColor);
    PLATFORM_FIELD(r, velocityToChangeColor);
}

void ColorChangerOfSprites::Start() {
    if (activatorOfAction == ActivatorOfAction::WhenTheObjectStart) ChangeColor();
}

void ColorChangerOfSprites::ChangeColor() {
    if (lerpColor) {
        startToLerp = true;
        return;
    }
    for (auto& sprite : spritesToChange) {
        if (sprite) sprite->color = newColor;
    }
}

void ColorChangerOfSprites::Update() {
    if (!startToLerp) return;
    // Nothing to fade, or the last sprite gone: the fade has nothing to wait for.
    if (spritesToChange.empty() || !spritesToChange.back()) {
        startToLerp = false;
        return;
    }
    // The factor is a share of the remaining gap, not a growing total: at velocity 2 and a frame
    // of 0.1 s it is 0.2, so a gap of 1 shrinks to 0.8, then 0.64.
    const float factor = platform::Time::deltaTime() * velocityToChangeColor;
    for (auto& sprite : spritesToChange) {
        if (sprite) sprite->color = platform::lerp(sprite->color, newColor, factor);
    }
    if (Same(spritesToChange.back()->color, newColor)) startToLerp = false;
}

void ColorChangerOfSprites::OnTriggerEnter2D(platform::Collider2D& other) {
    if (activatorOfAction == ActivatorOfAction::OnTriggerEnter2D && other.gameObject().CompareTag(tags::player)) ChangeColor();
}

void ColorChangerOfSprites::OnCollisionEnter2D(platform::Collision2D& collision) {
    if (activatorOfAction == ActivatorOfAction::OnCollisionEnter2D && collision.gameObject().CompareTag(tags::player)) ChangeColor();
}
