#include "mounts/mount.h"

#include "core/player_states.h"
#include "mounts/dismount_of_player.h"

using TarnEnumerations::PlayerStatesEnum;

namespace {

/// The mount counts as moving beyond this speed; it is never perfectly still on its feet.
constexpr float movingBand = 0.05f;

} // namespace

void Mount::ReportMotion(platform::Vector2 velocity) const {
    if (PlayerStates::GetPlayerStateValue(PlayerStatesEnum::PlayerIsRidingAMount) != true) return;
    if (DismountOfPlayer::currentMount != &gameObject()) return;
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerIsMovingInXAxis, velocity.x >= movingBand || velocity.x <= -movingBand);
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerVelocityYPositive, velocity.y > 0.0f);
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerVelocityYNegative, velocity.y < 0.0f);
}
