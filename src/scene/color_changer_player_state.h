#pragma once

#include <vector>

#include "catalogues/tarn_enumerations.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"
#include "platform/render/sprite_renderer.h"

/// Makes sprites swing between two colours while a player state holds (the player blinking
/// during immunity), and gives them back their own colours when it ends.
class ColorChanger_PlayerState : public platform::Behaviour {
public:
    TarnEnumerations::PlayerStatesEnum stateActivator = TarnEnumerations::PlayerStatesEnum::UsingPowerToFly;
    platform::Color color1;
    platform::Color color2;
    std::vector<platform::Handle<platform::SpriteRenderer>> spritesToChange;
    /// Swings per second.
    float lerpVelocity = 0.0f;

    static void Reflect(platform::Reflection<ColorChanger_PlayerState>& r);

    /// The sprites' own colours, taken when the object is created.
    std::vector<platform::Color> originalColors;
    float timerOfLerp = 0.0f;
    /// The swing goes from colour 1 to colour 2, or back.
    bool equalToColor1 = true;
    bool equalToColor2 = false;

    void Awake() override;
    void Update() override;

private:
    void Swing(platform::SpriteRenderer& sprite);
    /// The next swing starts from colour 1 (`fromColor1`) or from colour 2.
    void TurnTowards(bool fromColor1);
    void Restore();
};
