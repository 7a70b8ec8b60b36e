#pragma once

namespace platform {
class GameObject;
}

/// Tagged "Player", or tagged "Mount".
bool IsPlayerOrMount(const platform::GameObject& object);
/// Tagged "Player", or tagged "Mount" while the player rides a mount: what player zones count.
bool IsPlayerOrRiddenMount(const platform::GameObject& object);
