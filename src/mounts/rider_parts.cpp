#include "mounts/rider_parts.h"

#include <array>
#include <string_view>

#include "core/movement_holds.h"
#include "core/player_horizontal_movement.h"
#include "core/player_jump.h"
#include "mounts/behaviour_switch.h"
#include "platform/physics/rigidbody2d.h"

namespace mounts {

namespace {

constexpr std::array<std::string_view, 6> mountParts{"PlayerJump",       "PlayerHorizontalMovement", "MountLifeManager", "UseWeapon",
                                                     "JetpackPower",     "AnimatorManagerOfPlayer"};

void HoldRiderMovement(platform::Behaviour* movement, const platform::Component& seat, bool held) {
    if (!movement) return;
    if (held) MovementHolds::Take(*movement, seat, HoldReason::Ride);
    else MovementHolds::Release(*movement, seat, HoldReason::Ride);
}

} // namespace

void SetMountPartsEnabled(platform::GameObject& mount, bool enabled) {
    for (std::string_view part : mountParts) SetBehaviourEnabled(mount, part, enabled);
}

void SetPlayerPartsEnabled(platform::GameObject& player, const platform::Component* seat, bool enabled, bool includingWeapon) {
    if (auto* body = player.GetComponent<platform::Rigidbody2D>()) {
        if (!enabled) body->setVelocity({0.0f, 0.0f});
        body->setIsKinematic(!enabled);
        // Out of the simulation, the body no longer holds the rider in place: it goes where the seat goes.
        body->setSimulated(enabled);
    }
    if (seat) {
        HoldRiderMovement(player.GetComponent<PlayerHorizontalMovement>(), *seat, !enabled);
        HoldRiderMovement(player.GetComponent<PlayerJump>(), *seat, !enabled);
    }
    SetBehaviourEnabled(player, "PlayerLifeManager", enabled);
    SetAllBehavioursEnabled(player, "Collider2D", enabled);
    if (includingWeapon) SetBehaviourEnabled(player, "UseWeapon", enabled);
}

} // namespace mounts
