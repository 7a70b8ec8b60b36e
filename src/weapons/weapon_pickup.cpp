#include "weapons/weapon_pickup.h"

#include "core/player_states.h"
#include "platform/core/engine.h"
#include "platform/physics/collider2d.h"

using TarnEnumerations::PlayerStatesEnum;

void WeaponPickup::OnTriggerEnter2D(platform::Collider2D& other) {
    const bool byTheRider = other.CompareTag("Mount") && PlayerStates::IsRaised(PlayerStatesEnum::PlayerIsRidingAMount);
    if (m_granted || !(other.CompareTag("Player") || byTheRider)) return;
    m_granted = true;
    Grant();
    platform::Engine::current().Destroy(gameObject());
}
