/*
 * Tests the score targets when the shared verificateIfWin flag is up and finishes the level as won
 * if all hold.
 */
#include "flow/win_with_score.h"

#include "flow/game_over_manager.h"
#include "platform/core/registry.h"

void WinWithScore::Reflect(platform::Reflection<WinWithScore>& r) {
    ScoreConditions::ReflectInto(r);
}

void WinWithScore::Awake() { finishLevelController = GameOverManager::FindInScene(gameObject()); }

void WinWithScore::Update() {
    if (!verificateIfWin) return;
    if (GameOverManager* manager = finishLevelController.get(); manager && AllHold()) manager->FinishTheGame("win", false);
    // Lowered even when the targets fail, so the next test waits for another refresh.
    verificateIfWin = false;
}
