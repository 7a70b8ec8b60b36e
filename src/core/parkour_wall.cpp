#include "core/parkour_wall.h"

#include "core/movement_holds.h"
#include "core/player.h"
#include "core/player_horizontal_movement.h"
#include "core/player_jump.h"
#include "core/player_states.h"
#include "core/tags.h"
#include "input/input_controls.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/routine.h"
#include "platform/core/time.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/rigidbody2d.h"

using TarnEnumerations::PlayerStatesEnum;

namespace {

platform::Routine ReleaseLater(platform::Handle<PlayerHorizontalMovement> movement, const ParkourWall& wall, float delaySeconds) {
    co_await platform::WaitForSeconds{delaySeconds};
    if (PlayerHorizontalMovement* resumed = movement.get()) MovementHolds::Release(*resumed, wall, HoldReason::WallJump);
}

/// A wall does nothing to a player whose level is over, who rides or who climbs.
bool PlayerIsFree() {
    return !PlayerStates::LevelIsOver() && !PlayerStates::IsRaised(PlayerStatesEnum::PlayerIsRidingAMount) &&
           !PlayerStates::IsRaised(PlayerStatesEnum::PlayerInLadder);
}

} // namespace

void ParkourWall::Reflect(platform::Reflection<ParkourWall>& r) {
    PLATFORM_FIELD(r, forceToAddInX);
    PLATFORM_FIELD(r, forceToAddInY);
    PLATFORM_FIELD(r, inputControlOfJump);
    PLATFORM_FIELD(r, velocityToSlideDown);
}

void ParkourWall::Start() {
    platform::GameObject* player = Player::instance();
    if (!player) return;
    playerMovement = player->GetComponent<PlayerHorizontalMovement>();
    playerRB = player->GetComponent<platform::Rigidbody2D>();
}

void ParkourWall::OnCollisionEnter2D(platform::Collision2D& collision) {
    if (!collision.CompareTag(tags::player)) return;
    playerJump = collision.gameObject().GetComponent<PlayerJump>();
    // Fills in what `Start` could not find, for instance when there was no player yet.
    if (!playerRB) playerRB = collision.rigidbody();
    if (!playerMovement) playerMovement = collision.gameObject().GetComponent<PlayerHorizontalMovement>();
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerIsInParkourWall, true);
    isInCollider = true;
    startTimerToWait = true;
    startTimer = true;
    canJump = true;
    // Every new contact waits the whole delay again before sliding.
    timerToWaitToSlideDown = 0.0f;
}

void ParkourWall::OnCollisionExit2D(platform::Collision2D& collision) {
    if (!collision.CompareTag(tags::player)) return;
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerIsInParkourWall, false);
    isInCollider = false;
    playerJump.reset();
    startTimerToWait = false;
    canSlideDown = false;
}

void ParkourWall::RunTimers(float dt) {
    if (startTimerToWait) {
        timerToWaitToSlideDown += dt;
        if (timerToWaitToSlideDown >= delayToSlideDown) canSlideDown = true;
    }
    if (startTimer) {
        timerToReactivateJump += dt;
        // The slide starts on reaching its delay, the jump returns only past its own: counting
        // from zero, with both delays 0.5 and frames of 0.25 s, that is after two frames and after
        // three.
        if (timerToReactivateJump > delayBetweenJumps) {
            startTimer = false;
            canJump = true;
            timerToReactivateJump = 0.0f;
        }
    }
}

void ParkourWall::Update() {
    RunTimers(platform::Time::deltaTime());
    if (!isInCollider || !PlayerIsFree()) return;
    platform::Rigidbody2D* body = playerRB.get();
    // Only the vertical speed is replaced; the sideways speed is kept.
    if (canSlideDown && body) body->setVelocity({body->velocity().x, -velocityToSlideDown});
    if (!canJump) return;
    if (PlayerJump* jump = playerJump.get()) {
        jump->isGrounded = true;
        jump->isInDoubleJump = false;
    }
    if (InputControls::GetControlDown(inputControlOfJump.Index)) WallJump();
    // After a wall jump only this timer or a new contact gives `canJump` back.
    startTimer = true;
}

// The wall holds the player's movement for a moment; the hold also ends if the wall is switched
// off or destroyed during the pause.
void ParkourWall::WallJump() {
    timerToWaitToSlideDown = 0.0f;
    startTimerToWait = true;
    canSlideDown = false;
    if (PlayerHorizontalMovement* movement = playerMovement.get()) {
        MovementHolds::Take(*movement, *this, HoldReason::WallJump);
        StartCoroutine(ReleaseLater(movement, *this, movementPauseAfterJump));
    }
    if (platform::Rigidbody2D* body = playerRB.get()) body->setVelocity({forceToAddInX, forceToAddInY});
    canJump = false;
}
