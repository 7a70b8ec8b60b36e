#include "mounts/ride_the_mount.h"

#include "core/player.h"
#include "core/player_horizontal_movement.h"
#include "core/player_states.h"
#include "core/tags.h"
#include "input/input_controls.h"
#include "mounts/dismount_of_player.h"
#include "mounts/mount_life_manager.h"
#include "mounts/rider_parts.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"

using TarnEnumerations::PlayerStatesEnum;

void RideTheMount::Reflect(platform::Reflection<RideTheMount>& r) {
    PLATFORM_FIELD(r, howToRide);
    PLATFORM_FIELD(r, inputControlToRide);
    PLATFORM_FIELD(r, disableWeaponOfPlayer);
}

void RideTheMount::Awake() {
    if (auto* mount = gameObject().GetComponentInParent<MountLifeManager>()) mountParent = &mount->gameObject();
    else platform::Log::Error("RideTheMount on '" + name() + "': neither it nor an object above it has a MountLifeManager; nobody rides it");
}

void RideTheMount::Update() {
    if (isInTrigger && InputControls::GetControlDown(inputControlToRide)) Ride();
}

void RideTheMount::OnTriggerEnter2D(platform::Collider2D& other) {
    if (!other.CompareTag(tags::player)) return;
    const platform::GameObject* player = Player::instance();
    // The speed is that of the player's own body, not of the collider that entered. Without a
    // player or a body it becomes 0, which does not mount in JumpOnTop mode.
    const auto* body = player ? player->GetComponent<platform::Rigidbody2D>() : nullptr;
    PlayerEntered(body ? body->velocity().y : 0.0f);
}

void RideTheMount::OnTriggerExit2D(platform::Collider2D& other) {
    if (other.CompareTag(tags::player)) PlayerLeft();
}

void RideTheMount::PlayerEntered(float playerVerticalSpeed) {
    switch (howToRide) {
    case HowToRide::JumpOnTop:
        // A fall at -3 mounts and a rise at 2 does not. A slight rise such as 0.05 still passes,
        // while exactly 0 is refused.
        if (playerVerticalSpeed < 0.1f && playerVerticalSpeed != 0.0f) Ride();
        break;
    case HowToRide::WhenEnterInTrigger: Ride(); break;
    case HowToRide::PressingInput: isInTrigger = true; break;
    }
}

void RideTheMount::PlayerLeft() {
    if (howToRide == HowToRide::PressingInput) isInTrigger = false;
}

void RideTheMount::Ride() {
    platform::GameObject* mount = mountParent.get();
    platform::GameObject* player = Player::instance();
    if (!DismountOfPlayer::ridingActivated || !mount || !player) return;
    if (auto* life = mount->GetComponent<MountLifeManager>(); life && life->mountUI) life->mountUI->SetActive(true);

    const platform::Vector3 seat = transform().position();
    player->transform().setPosition({seat.x, seat.y, player->transform().position().z});
    player->transform().SetParent(&transform(), true);
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerIsRidingAMount, true);
    FaceLikeTheMount(*mount);

    mounts::SetMountPartsEnabled(*mount, true);
    mounts::SetPlayerPartsEnabled(*player, this, false, disableWeaponOfPlayer);
    DismountOfPlayer::currentMount = mount;
    DismountOfPlayer::playerPositionInMountObj = &gameObject();
    PlayerStates::SetStateValueForAllAttackCategories(false);
}

// Mirrors the seat when the player faces against the mount. The player is already the seat's child
// and turns with it, so Ride has to parent first. With the mount facing right and
// PlayerDirectionIsLeft true, a scale.x of 1 becomes -1 and the flags end as left false, right
// true. A mount without PlayerHorizontalMovement leaves the facing as it is.
void RideTheMount::FaceLikeTheMount(const platform::GameObject& mount) {
    const auto* movement = mount.GetComponent<PlayerHorizontalMovement>();
    if (!movement) return;
    const bool mountFacesRight = movement->currentDirection == TarnEnumerations::DirectionsXAxisEnum::Right;
    const PlayerStatesEnum oppositeFacing = mountFacesRight ? PlayerStatesEnum::PlayerDirectionIsLeft : PlayerStatesEnum::PlayerDirectionIsRight;
    if (PlayerStates::GetPlayerStateValue(oppositeFacing) != true) return;
    platform::Vector3 scale = transform().localScale();
    scale.x = -scale.x;
    transform().setLocalScale(scale);
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerDirectionIsLeft, !mountFacesRight);
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerDirectionIsRight, mountFacesRight);
}
