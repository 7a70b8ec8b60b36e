/*
 * Ends the level through the scene's GameOverManager, then lifts the pause even when no manager
 * was found.
 */
#include "flow/button_finish_the_game.h"

#include "flow/game_over_manager.h"
#include "flow/pause_button.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"

void ButtonFinishTheGame::Reflect(platform::Reflection<ButtonFinishTheGame>& r) {
    PLATFORM_FIELD(r, win);
    PLATFORM_FIELD(r, disableWindowOfContinue);
}

void ButtonFinishTheGame::FinishTheGame() {
    GameOverManager* manager = GameOverManager::FindInScene(gameObject());
    if (manager) {
        // Must precede the call below, which reads the delay when it schedules the view.
        if (!win) manager->delayToShowLevelFinished = 0.0f;
        manager->FinishTheGame(win ? "win" : "lose", false);
        if (disableWindowOfContinue && manager->uIConfirmContinue) manager->uIConfirmContinue->SetActive(false);
    }
    PauseButton::ResumeGame();
    // The view's delay counts game time, so at a time scale of 0 it would not run out.
    platform::Time::SetTimeScale(1.0f);
}
