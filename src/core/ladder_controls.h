#pragma once

#include "catalogues/tarn_enumerations.h"
#include "core/climbing_settings.h"
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

/// Climbing: added to the player while it is on a ladder, it moves the character directly at
/// the ladder's speeds by the ladder's controls, and raises the climbing flags.
class LadderControls : public platform::Behaviour, public ClimbingSettings {
public:
    static void Reflect(platform::Reflection<LadderControls>& r);

    /// Clears the flags of a climb in each direction.
    static void ClearClimbingDirections();

    void Update() override;

private:
    bool ClimbSideways(int control, float direction, TarnEnumerations::PlayerStatesEnum flag);
};
