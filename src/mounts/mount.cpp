/*
 * Each frame, copies the ridden mount's velocity into the shared player state flags. Awake finds
 * the body, Update reads its velocity, and ReportMotion decides whether this mount may write.
 */
#include "mounts/mount.h"

#include "core/player_states.h"
#include "core/sibling_component.h"
#include "mounts/dismount_of_player.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody2d.h"

using TarnEnumerations::PlayerStatesEnum;

namespace {

/// The mount counts as moving beyond this speed; it is never perfectly still on its feet.
constexpr float movingBand = 0.05f;

} // namespace

void Mount::Awake() {
    thisRigidBody = RequireSibling<platform::Rigidbody2D>(*this, "Rigidbody2D", "the mount's motion is not reported");
}

void Mount::Update() {
    if (const platform::Rigidbody2D* body = thisRigidBody.get()) ReportMotion(body->velocity());
}

void Mount::ReportMotion(platform::Vector2 velocity) const {
    if (PlayerStates::GetPlayerStateValue(PlayerStatesEnum::PlayerIsRidingAMount) != true) return;
    // Several mounts can update in one frame; the one held in currentMount is the only one that
    // writes, so an idle mount cannot overwrite its flags.
    if (DismountOfPlayer::currentMount != &gameObject()) return;
    // The ends of the band count as moving: 0.05 and -0.05 set the flag, 0.04 clears it.
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerIsMovingInXAxis, velocity.x >= movingBand || velocity.x <= -movingBand);
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerVelocityYPositive, velocity.y > 0.0f);
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerVelocityYNegative, velocity.y < 0.0f);
}
