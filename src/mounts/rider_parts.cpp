/*
 * Enables or disables fixed lists of components, named as text, on the mount and on the player.
 * Ride calls both functions with opposite values, which hands movement and jumping over from the
 * player to the mount.
 */
#include "mounts/rider_parts.h"

#include <array>
#include <string_view>

#include "mounts/behaviour_switch.h"
#include "platform/physics/rigidbody2d.h"

namespace mounts {

namespace {

// The entries are plain text that the compiler cannot check, so renaming one of these components
// means changing its entry too.
constexpr std::array<std::string_view, 6> mountParts{"PlayerJump",       "PlayerHorizontalMovement", "MountLifeManager", "UseWeapon",
                                                     "JetpackPower",     "AnimatorManagerOfPlayer"};
constexpr std::array<std::string_view, 3> playerParts{"PlayerHorizontalMovement", "PlayerJump", "PlayerLifeManager"};

} // namespace

void SetMountPartsEnabled(platform::GameObject& mount, bool enabled) {
    for (std::string_view part : mountParts) SetBehaviourEnabled(mount, part, enabled);
}

void SetPlayerPartsEnabled(platform::GameObject& player, bool enabled, bool includingWeapon) {
    if (auto* body = player.GetComponent<platform::Rigidbody2D>()) {
        // Clears the speed of the fall or jump that led onto the seat, so the body does not keep
        // it for later.
        if (!enabled) body->setVelocity({0.0f, 0.0f});
        body->setIsKinematic(!enabled);
        // Out of the simulation, the body no longer holds the rider in place: it goes where the seat goes.
        body->setSimulated(enabled);
    }
    for (std::string_view part : playerParts) SetBehaviourEnabled(player, part, enabled);
    SetAllBehavioursEnabled(player, "Collider2D", enabled);
    // When includingWeapon is false, the weapon user keeps whatever state it has, in both
    // directions.
    if (includingWeapon) SetBehaviourEnabled(player, "UseWeapon", enabled);
}

} // namespace mounts
