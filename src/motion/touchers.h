#pragma once

class PlayerHorizontalMovement;
namespace platform {
class Component;
class GameObject;
}

namespace motion {

/// Tagged "Player", or tagged "Mount".
bool IsPlayerOrMount(const platform::GameObject& object);
/// Tagged "Player", or tagged "Mount" while the player rides a mount.
bool IsPlayerOrRiddenMount(const platform::GameObject& object);
/// The horizontal movement of a touching player or mount; when it has none, one error line
/// saying that `platform` leaves it alone, and nullptr.
PlayerHorizontalMovement* RequireMovementOf(const platform::GameObject& toucher, const platform::Component& platform);

} // namespace motion
