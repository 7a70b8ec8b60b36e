#include "core/player.h"

#include <utility>

#include "core/player_horizontal_movement.h"
#include "core/player_states.h"
#include "core/sibling_component.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody2d.h"

using TarnEnumerations::DirectionsXAxisEnum;
using TarnEnumerations::PlayerStatesEnum;

namespace {

/// Below this horizontal speed (either way) the player is not moving.
constexpr float movingThreshold = 0.01f;
/// The hub turns the character only beyond this horizontal speed.
constexpr float turningThreshold = 0.1f;

/// A momentary flag, the clock that times it and how long it stays up.
struct MomentaryState {
    // The number TurnFalseState is called with; it is not the clock's position, as index 5 uses
    // clock 3.
    int index;
    PlayerStatesEnum state;
    size_t timer;
    float seconds;
};

constexpr std::array<MomentaryState, 4> momentaryStates{{
    {0, PlayerStatesEnum::PlayerLoseOneLive, 0, 0.1f},
    {1, PlayerStatesEnum::PlayerLoseHealthPoint, 1, 0.1f},
    {2, PlayerStatesEnum::PlayerLoseAllLives, 2, 0.15f},
    {5, PlayerStatesEnum::PlayerReappearInSavePoint, 3, 0.1f},
}};

// Leaves the reference as it was when the object has no such component, so an earlier player's
// part can stay published.
template <class Target>
void publishIfPresent(const platform::GameObject& object, std::string_view typeName, platform::Handle<Target>& reference) {
    if (platform::Component* component = object.GetComponent(typeName)) reference = component;
}

} // namespace

void Player::Reflect(platform::Reflection<Player>& r) {
    PLATFORM_FIELD(r, playerIdentification);
}

platform::GameObject* Player::instance() {
    platform::Transform* transform = playerTransform.get();
    return transform ? &transform->gameObject() : nullptr;
}

void Player::Awake() { PlayerStates::InicializeStates(); }

void Player::OnEnable() {
    SetValuesOfStaticVariables();
    playerMovement = GetComponent<PlayerHorizontalMovement>();
}

// The transform is stored before the event fires, so a handler that calls instance() already gets
// this object.
void Player::SetValuesOfStaticVariables() {
    publishIfPresent(gameObject(), "PlayerPowers", playerPowers);
    playerTransform = &transform();
    published().Invoke(gameObject());
}

platform::Event<platform::GameObject&>& Player::published() {
    static platform::Event<platform::GameObject&> event;
    return event;
}

void Player::Start() {
    thisRigidBody = RequireSibling<platform::Rigidbody2D>(*this, "Rigidbody2D", "its moving, facing and vertical flags stay as they are");
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::LevelStart, true);
}

void Player::FixedUpdate() {
    m_xBeforeTheStep = transform().localPosition().x;
    m_stepped = true;
}

// Moving is the way the last physics step took the body along its parent (a platform carrying
// it does not count), not the speed the movement asks for since: against a wall that would
// flicker between frames with a step and frames without.
void Player::Update() {
    const bool stepped = std::exchange(m_stepped, false);
    if (PlayerStates::IsRaised(PlayerStatesEnum::PlayerIsRidingAMount) || !thisRigidBody) return;
    const platform::Vector2 velocity = thisRigidBody->velocity();
    if (stepped) {
        const float speed = (transform().localPosition().x - m_xBeforeTheStep) / platform::Time::fixedDeltaTime();
        PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerIsMovingInXAxis, speed >= movingThreshold || speed <= -movingThreshold);
    }
    DeriveFacing(velocity.x);
    DeriveVerticalFlags(velocity.y);
}

// Between -0.1 and 0.1 the last facing stays, so a body almost at rest does not flip back and
// forth.
void Player::DeriveFacing(float horizontalSpeed) {
    PlayerHorizontalMovement* movement = playerMovement.get();
    if (!movement || movement->howToChangeDirection != PlayerHorizontalMovement::HowToChangeDirection::DependingOnHisVelocity) return;
    if (horizontalSpeed > turningThreshold) movement->TurnTo(DirectionsXAxisEnum::Right);
    else if (horizontalSpeed < -turningThreshold) movement->TurnTo(DirectionsXAxisEnum::Left);
}

// At exactly zero both flags are down; unlike the horizontal check there is no dead zone.
void Player::DeriveVerticalFlags(float verticalSpeed) const {
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerVelocityYPositive, verticalSpeed > 0.0f);
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerVelocityYNegative, verticalSpeed < 0.0f);
}

void Player::LateUpdate() {
    for (const MomentaryState& momentary : momentaryStates)
        if (PlayerStates::IsRaised(momentary.state)) TurnFalseState(momentary.index);
}

void Player::TurnFalseState(int index) {
    for (const MomentaryState& momentary : momentaryStates) {
        if (momentary.index != index) continue;
        float& timer = timerToTurnFalseStates[momentary.timer];
        timer += platform::Time::deltaTime();
        // The test is strict and runs once a frame: with 0.1 s and frames of 0.04 s the clock
        // reads 0.04, 0.08, 0.12, and the flag falls on the third.
        if (timer > momentary.seconds) {
            PlayerStates::SetPlayerStateValue(momentary.state, false);
            // Back to zero, so that the next raise gets its full time.
            timer = 0.0f;
        }
        return;
    }
}
