#include "flow/button_to_reappear_player_in_save_point.h"

#include "core/player_states.h"
#include "flow/game_over_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"

using TarnEnumerations::PlayerStatesEnum;

void ButtonToReappearPlayerInSavePoint::Reflect(platform::Reflection<ButtonToReappearPlayerInSavePoint>& r) {
    PLATFORM_FIELD(r, disableWindowOfContinue);
}

platform::Event<>& ButtonToReappearPlayerInSavePoint::continues() {
    static platform::Event<> event;
    return event;
}

void ButtonToReappearPlayerInSavePoint::Awake() { finishLevelController = GameOverManager::FindInScene(gameObject()); }

void ButtonToReappearPlayerInSavePoint::ReappearPlayerInSavePoint() {
    GameOverManager* manager = finishLevelController.get();
    // A refusal leaves the states and the window as they were, and no event fires.
    if (!manager || !manager->CanContinueFromSavePoint()) return;
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerLoseLevel, false);
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerReappearInSavePoint, true);
    if (disableWindowOfContinue && manager->uIConfirmContinue) manager->uIConfirmContinue->SetActive(false);
    manager->reapearPlayerInSavePoint();
    continues().Invoke();
}
