#pragma once

#include "catalogues/tarn_enumerations.h"
#include "core/climbing_settings.h"
#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

/// Climbing: added to the player while it is on a ladder, it moves the character directly at
/// the ladder's speeds by the ladder's controls, and raises the climbing flags. Going down stops
/// where the character's feet (its jump's ground checker) meet the ground.
class LadderControls : public platform::Behaviour, public ClimbingSettings {
public:
    static void Reflect(platform::Reflection<LadderControls>& r);

    /// Clears the flags of a climb in each direction.
    static void ClearClimbingDirections();

    /// Going down, the feet met the ground: the climber stands there and gets off the ladder.
    bool reachedTheGround = false;

    void Update() override;

private:
    /// How far down the climber goes this frame, at most `wanted`.
    float DownwardStep(float wanted);
    bool ClimbSideways(int control, float direction, TarnEnumerations::PlayerStatesEnum flag);
};
