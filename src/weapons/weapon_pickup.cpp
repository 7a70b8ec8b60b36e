/*
 * Hands over a pickup's content on the first accepted contact, then destroys its object.
 */
#include "weapons/weapon_pickup.h"

#include "core/player_states.h"
#include "core/tags.h"
#include "platform/core/engine.h"
#include "platform/physics/collider2d.h"

using TarnEnumerations::PlayerStatesEnum;

void WeaponPickup::OnTriggerEnter2D(platform::Collider2D& other) {
    const bool byTheRider = other.CompareTag(tags::mount) && PlayerStates::IsRaised(PlayerStatesEnum::PlayerIsRidingAMount);
    if (m_granted || !(other.CompareTag(tags::player) || byTheRider)) return;
    // Raised before Grant, so a contact arriving during it is already refused.
    m_granted = true;
    Grant();
    platform::Engine::current().Destroy(gameObject());
}
