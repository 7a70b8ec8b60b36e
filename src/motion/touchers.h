#pragma once

class PlayerHorizontalMovement;
namespace platform {
class Component;
class GameObject;
}

namespace motion {

/// The horizontal movement of a touching player or mount; when it has none, one error line
/// saying that `platform` leaves it alone, and nullptr.
PlayerHorizontalMovement* RequireMovementOf(const platform::GameObject& toucher, const platform::Component& platform);

} // namespace motion
