#pragma once

#include "core/tarn_enumerations.h"
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

/// Climbing: added to the player while it is on a ladder, it moves the character directly at
/// the ladder's speeds by the ladder's controls, and raises the climbing flags.
class LadderControls : public platform::Behaviour {
public:
    bool enableControlsForSides = false;
    float velocityToGoUp = 0.0f;
    float velocityToGoDown = 0.0f;
    float velocityForSides = 0.0f;
    int controlToGoUp = 0;
    int controlToGoDown = 0;
    int controlToGoLeft = 0;
    int controlToGoRight = 0;

    static void Reflect(platform::Reflection<LadderControls>& r);

    /// Clears the flags of a climb in each direction.
    static void ClearClimbingDirections();

    void Update() override;

private:
    bool ClimbSideways(int control, float direction, TarnEnumerations::PlayerStatesEnum flag);
};
