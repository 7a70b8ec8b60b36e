#include "core/ladders.h"

#include <cmath>

#include "core/ladder_controls.h"
#include "core/movement_holds.h"
#include "core/player_horizontal_movement.h"
#include "core/player_states.h"
#include "core/tags.h"
#include "input/input_controls.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"

using TarnEnumerations::PlayerStatesEnum;

namespace {

constexpr float centringSpeed = 10.0f;

bool Riding() { return PlayerStates::IsRaised(PlayerStatesEnum::PlayerIsRidingAMount); }

} // namespace

void Ladders::Reflect(platform::Reflection<Ladders>& r) {
    ClimbingSettings::ReflectInto(r);
    PLATFORM_FIELD(r, centerCharacterInLadder);
}

void Ladders::OnTriggerEnter2D(platform::Collider2D& other) {
    if (!other.CompareTag(tags::player) || Riding()) return;
    player = &other.gameObject();
    isInTrigger = true;
}

// Leaving counts whatever the riding state, so a player who mounts on a ladder is let go.
void Ladders::OnTriggerExit2D(platform::Collider2D& other) {
    // Another object with the player tag that leaves the zone does not end the climb.
    if (!other.CompareTag(tags::player) || &other.gameObject() != player.get()) return;
    isInTrigger = false;
    Detach();
}

void Ladders::Update() {
    platform::GameObject* climber = player.get();
    if (!isInTrigger) {
        if (climber && climber->GetComponent<LadderControls>()) Detach();
        player.reset();
        return;
    }
    if (!climber || Riding()) return;
    const LadderControls* controls = climber->GetComponent<LadderControls>();
    const bool climbing = controls != nullptr;
    if (!climbing && (InputControls::GetControlDown(controlToGoUp) || InputControls::GetControlDown(controlToGoDown))) {
        Attach(*climber);
        return;
    }
    if (climbing && controls->reachedTheGround) {
        Detach();
        return;
    }
    if (climbing && PlayerStates::IsRaised(PlayerStatesEnum::PlayerIsGrounded) &&
        (InputControls::GetControlDown(controlToGoLeft) || InputControls::GetControlDown(controlToGoRight))) {
        Detach();
        return;
    }
    if (climbing && centerCharacterInLadder && (InputControls::GetControl(controlToGoUp) || InputControls::GetControl(controlToGoDown))) {
        platform::Vector3 position = climber->transform().position();
        const float x = transform().position().x;
        const float step = centringSpeed * platform::Time::deltaTime();
        position.x = std::abs(x - position.x) <= step ? x : position.x + (x > position.x ? step : -step);
        climber->transform().setPosition(position);
    }
}

void Ladders::Attach(platform::GameObject& climber) {
    if (PlayerStates::LevelIsOver()) return;
    auto& controls = climber.AddComponent<LadderControls>();
    static_cast<ClimbingSettings&>(controls) = *this;
    if (auto* movement = climber.GetComponent<PlayerHorizontalMovement>()) MovementHolds::Take(*movement, *this, HoldReason::Ladder);
    auto* body = climber.GetComponent<platform::Rigidbody2D>();
    madeKinematic = body && !body->isKinematic();
    if (body) {
        body->setVelocity({0.0f, 0.0f});
        body->setIsKinematic(true);
    }
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerInLadder, true);
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerIsMovingInXAxis, false);
}

// At the end of a level the player's body is left as the level end set it.
void Ladders::Detach() {
    platform::GameObject* climber = player.get();
    if (!climber) return;
    auto* controls = climber->GetComponent<LadderControls>();
    if (!controls) return;
    platform::DestroyImmediate(controls);
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerInLadder, false);
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerMovesInLadder, false);
    LadderControls::ClearClimbingDirections();
    if (auto* movement = climber->GetComponent<PlayerHorizontalMovement>()) MovementHolds::Release(*movement, *this, HoldReason::Ladder);
    if (auto* body = climber->GetComponent<platform::Rigidbody2D>(); body && madeKinematic && !PlayerStates::LevelIsOver()) body->setIsKinematic(false);
    madeKinematic = false;
}
