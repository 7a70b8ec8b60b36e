#include "mounts/dismount_of_player.h"

#include "core/player.h"
#include "core/player_states.h"
#include "input/input_controls.h"
#include "mounts/mount_life_manager.h"
#include "mounts/ride_the_mount.h"
#include "mounts/rider_parts.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

using TarnEnumerations::PlayerStatesEnum;

void DismountOfPlayer::Reflect(platform::Reflection<DismountOfPlayer>& r) {
    PLATFORM_FIELD(r, inputToDismount);
    PLATFORM_FIELD(r, timeToReactivateMount);
}

void DismountOfPlayer::DismountPlayer() {
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerIsRidingAMount, false);
    if (platform::GameObject* mount = currentMount.get()) {
        if (auto* life = mount->GetComponent<MountLifeManager>(); life && life->mountUI) life->mountUI->SetActive(false);
        mounts::SetMountPartsEnabled(*mount, false);
    }
    const RideTheMount* seat = playerPositionInMountObj ? playerPositionInMountObj->GetComponent<RideTheMount>() : nullptr;
    if (platform::GameObject* player = Player::instance()) {
        mounts::SetPlayerPartsEnabled(*player, seat, true, seat && seat->disableWeaponOfPlayer);
        player->transform().setLocalRotation(platform::fromEuler(platform::Vector3(0.0f)));
        player->transform().SetParent(nullptr, true);
    }
    currentMount.reset();
    ridingActivated = false;
    startTimerToReactivate = true;
}

// Mounting is off by default, so this opens it when the level starts.
void DismountOfPlayer::Start() { ridingActivated = true; }

void DismountOfPlayer::Update() {
    if (startTimerToReactivate) {
        timerToReactivateMount += platform::Time::deltaTime();
        if (timerToReactivateMount > timeToReactivateMount) {
            timerToReactivateMount = 0.0f;
            startTimerToReactivate = false;
            ridingActivated = true;
        }
    }
    // On foot the control does nothing. A dismount made here begins its countdown in the next
    // `Update`.
    if (InputControls::GetControlDown(inputToDismount) && currentMount) DismountPlayer();
}
