#pragma once

#include "input/list_of_input_controls.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {
class Rigidbody2D;
}
class PlayerHorizontalMovement;
class PlayerJump;

/// A wall the player clings to: after a moment it slides down at a fixed speed, and the
/// wall-jump control (or the normal jump) throws it off with a fixed velocity, its horizontal
/// movement off for a tenth of a second. The next wall jump is possible half a second later.
class ParkourWall : public platform::Behaviour {
public:
    /// Horizontal velocity of a wall jump; positive is to the right.
    float forceToAddInX = 0.0f;
    float forceToAddInY = 0.0f;
    TarnLists::ListOfInputControls inputControlOfJump;
    float velocityToSlideDown = 0.0f;

    static constexpr float delayToSlideDown = 0.05f;
    static constexpr float delayBetweenJumps = 0.5f;
    static constexpr float movementPauseAfterJump = 0.1f;

    bool isInCollider = false;
    float timerToReactivateJump = 0.0f;
    bool startTimer = false;
    bool canJump = false;
    float timerToWaitToSlideDown = 0.0f;
    bool startTimerToWait = false;
    bool canSlideDown = false;
    platform::Handle<PlayerJump> playerJump;
    platform::Handle<PlayerHorizontalMovement> playerMovement;
    platform::Handle<platform::Rigidbody2D> playerRB;

    static void Reflect(platform::Reflection<ParkourWall>& r);

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(platform::Collision2D& collision) override;
    void OnCollisionExit2D(platform::Collision2D& collision) override;

private:
    void RunTimers(float dt);
    void WallJump();
};
