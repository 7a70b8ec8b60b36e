#include "scene/color_changer_player_state.h"

#include <algorithm>
#include <cmath>

#include "core/player_states.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"

namespace {

/// Colours this close in every channel count as the same: interpolation in floats may stop a
/// hair short of its target.
constexpr float sameColourTolerance = 1e-3f;

bool Near(const platform::Color& a, const platform::Color& b) {
    return std::abs(a.r - b.r) <= sameColourTolerance && std::abs(a.g - b.g) <= sameColourTolerance &&
           std::abs(a.b - b.b) <= sameColourTolerance && std::abs(a.a - b.a) <= sameColourTolerance;
}

} // namespace

void ColorChanger_PlayerState::Reflect(platform::Reflection<ColorChanger_PlayerState>& r) {
    PLATFORM_FIELD(r, stateActivator);
    PLATFORM_FIELD(r, color1);
    PLATFORM_FIELD(r, color2);
    PLATFORM_FIELD(r, spritesToChange);
    PLATFORM_FIELD(r, lerpVelocity);
}

void ColorChanger_PlayerState::Awake() {
    originalColors.clear();
    for (const auto& sprite : spritesToChange) originalColors.push_back(sprite ? sprite->color : platform::Color{});
}

void ColorChanger_PlayerState::Update() {
    if (!PlayerStates::IsRaised(stateActivator)) {
        timerOfLerp = 0.0f;
        Restore();
        return;
    }
    timerOfLerp += platform::Time::deltaTime() * lerpVelocity;
    for (const auto& handle : spritesToChange)
        if (platform::SpriteRenderer* sprite = handle.get()) Swing(*sprite);
}

// Only reaching the colour it swings to turns the swing: a slow swing still close to the colour
// it left must not turn back at once.
void ColorChanger_PlayerState::Swing(platform::SpriteRenderer& sprite) {
    const float factor = std::clamp(timerOfLerp, 0.0f, 1.0f);
    if (equalToColor1) {
        sprite.color = platform::lerp(color1, color2, factor);
        if (Near(sprite.color, color2)) TurnTowards(false);
    } else if (equalToColor2) {
        sprite.color = platform::lerp(color2, color1, factor);
        if (Near(sprite.color, color1)) TurnTowards(true);
    }
}

void ColorChanger_PlayerState::TurnTowards(bool fromColor1) {
    equalToColor1 = fromColor1;
    equalToColor2 = !fromColor1;
    timerOfLerp = 0.0f;
}

void ColorChanger_PlayerState::Restore() {
    for (size_t i = 0; i < spritesToChange.size() && i < originalColors.size(); ++i)
        if (platform::SpriteRenderer* sprite = spritesToChange[i].get()) sprite->color = originalColors[i];
}
