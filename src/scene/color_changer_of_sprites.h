#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"
#include "platform/render/sprite_renderer.h"

/// Gives sprites a new colour, at once or fading toward it, when the player touches this
/// object or when it starts.
class ColorChangerOfSprites : public platform::Behaviour {
public:
    PLATFORM_NESTED_ENUM(ActivatorOfAction, OnTriggerEnter2D = 0, OnCollisionEnter2D = 1, WhenTheObjectStart = 2);

    ActivatorOfAction activatorOfAction = ActivatorOfAction::OnTriggerEnter2D;
    platform::Color newColor;
    std::vector<platform::Handle<platform::SpriteRenderer>> spritesToChange;
    /// Fade instead of switching at once.
    bool lerpColor = false;
    /// The fading factor's growth per second.
    float velocityToChangeColor = 0.0f;

    static void Reflect(platform::Reflection<ColorChangerOfSprites>& r);

    bool startToLerp = false;

    /// Switches the sprites to `newColor`, or starts fading them.
    void ChangeColor();

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnCollisionEnter2D(platform::Collision2D& collision) override;
};
