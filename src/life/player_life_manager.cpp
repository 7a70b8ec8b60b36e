#include "life/player_life_manager.h"

#include "core/player_states.h"
#include "flow/game_over_manager.h"
#include "mounts/dismount_of_player.h"
#include "persistence/player_stats.h"
#include "persistence/save_points.h"
#include "persistence/saved_levels.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/core/registry.h"
#include "platform/ui/language.h"

using TarnEnumerations::PlayerStatesEnum;
using TarnSavedData::Player::PlayerStats;

void PlayerLifeManager::Reflect(platform::Reflection<PlayerLifeManager>& r) {
    PLATFORM_FIELD(r, killPlayerWhenHealth0);
    PLATFORM_FIELD(r, deleteAllLevelsClearedWhenHealth0);
    PLATFORM_FIELD(r, deleteAllLevelsClearedOfCurrentWorldWhenHealth0);
    PLATFORM_FIELD(r, deleteSavePointsOfCurrentLevelWhenHealth0);
    PLATFORM_FIELD(r, keepLivesWhenHealth0);
    PLATFORM_FIELD(r, killPlayerWhenLives0);
    PLATFORM_FIELD(r, deleteAllLevelsClearedWhenLives0);
    PLATFORM_FIELD(r, deleteAllLevelsClearedOfCurrentWorldWhenLives0);
    PLATFORM_FIELD(r, deleteSavePointsOfCurrentLevelWhenLives0);
    PLATFORM_FIELD(r, defaultTotalLives);
    PLATFORM_FIELD(r, defaultHealth);
    PLATFORM_FIELD(r, immunityTime);
    PLATFORM_FIELD(r, countLive0);
    PLATFORM_FIELD(r, countHealth0);
    PLATFORM_FIELD(r, useHealthFilling);
    PLATFORM_FIELD(r, healthFillerImage);
    PLATFORM_FIELD(r, useHealthCounter);
    PLATFORM_FIELD(r, healthCounterParent);
    PLATFORM_FIELD(r, healthIconForLifeCounter);
    PLATFORM_FIELD(r, fillLenghtOfLife);
    PLATFORM_FIELD(r, showTotalLives);
    PLATFORM_FIELD(r, totalLivesText);
    PLATFORM_FIELD(r, formatTotalLives);
    PLATFORM_FIELD(r, usePlayerIcon);
    PLATFORM_FIELD(r, uIOfPlayerIcon);
    PLATFORM_FIELD(r, playerIcon);
}

void PlayerLifeManager::Start() {
    // With this setup AllLivesLost remains true even after the lives are reset to their default,
    // so each later application of the rules would find the lives lost again.
    if (defaultTotalLives == 0 && !countLive0)
        platform::Log::Error("Error: The player should have at less one live point or should count the live 0");
    // Published before the refresh below, because ApplyLossRules restores health from
    // PlayerStats::_defaultHealth.
    PlayerStats::_defaultTotalLives = defaultTotalLives;
    PlayerStats::_defaultHealth = defaultHealth;
    if (killPlayerWhenHealth0 || killPlayerWhenLives0) finishLevelController = GameOverManager::FindInScene(gameObject());
    else finishLevelController = platform::FindObjectOfType<GameOverManager>(true);
    if (fillLenghtOfLife) PlayerStats::SetHealth(defaultHealth);
    if (useHealthFilling) {
        // The health held now becomes the full bar. It is read after the optional refill and
        // before RefreshLife, since DrawHealth divides by it.
        initialLife = PlayerStats::GetHealth();
        RefreshLife();
    } else if (useHealthCounter) {
        RefreshLife();
    }
    if (usePlayerIcon && uIOfPlayerIcon) uIOfPlayerIcon->sprite = playerIcon;
}

void PlayerLifeManager::Update() {
    PlayerStats::AdvanceImmunityTime(timerOfImmunity, immunityTime);
}

void PlayerLifeManager::RefreshLife() {
    // A won level is over: nothing that happens to the frozen player costs a life any more.
    if (PlayerStates::GetPlayerStateValue(PlayerStatesEnum::PlayerWinLevel) != true) ApplyLossRules();
    // Drawn after the rules, so a lost life shows the restored health and the new count.
    DrawHealth();
    DrawLives();
}

void PlayerLifeManager::ApplyLossRules() {

    if (PlayerStats::GetHealth() + (countHealth0 ? 1.0f : 0.0f) <= 0.0f) {
        showContinueIfHealth0 = !deleteSavePointsOfCurrentLevelWhenHealth0;
        if (!keepLivesWhenHealth0) PlayerStats::SetTotalLives(PlayerStats::GetTotalLives() - 1);
        PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerLoseOneLive, true);
        PlayerStats::SetHealth(PlayerStats::_defaultHealth);
        if (!AllLivesLost()) {
            DismountWhenRiding();
            ActivateAction("health0");
        }
    }
    if (AllLivesLost()) {
        showContinueIfLives0 = !deleteSavePointsOfCurrentLevelWhenLives0;
        PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerLoseAllLives, true);
        DismountWhenRiding();
        PlayerStats::SetTotalLives(defaultTotalLives);
        ActivateAction("lives0");
    }
}

// One life left and then lost gives 0, which is below 1 and means defeat. With countLive0 the sum
// is 1, so the player goes on until the count is -1.
bool PlayerLifeManager::AllLivesLost() const { return PlayerStats::GetTotalLives() + (countLive0 ? 1 : 0) < 1; }

// Riding takes both a parent transform and a current mount; a player parented to something else is
// left alone.
void PlayerLifeManager::DismountWhenRiding() const {
    if (transform().parent() && DismountOfPlayer::currentMount) DismountOfPlayer::DismountPlayer();
}

// Picks the group of settings belonging to the named loss; a name other than "health0" or "lives0"
// does nothing. The settings are independent, so deletions can happen without a game over.
void PlayerLifeManager::ActivateAction(std::string_view actionFor) {
    const bool health0 = actionFor == "health0";
    if (!health0 && actionFor != "lives0") return;
    const bool kill = health0 ? killPlayerWhenHealth0 : killPlayerWhenLives0;
    const bool deleteAll = health0 ? deleteAllLevelsClearedWhenHealth0 : deleteAllLevelsClearedWhenLives0;
    const bool deleteWorld = health0 ? deleteAllLevelsClearedOfCurrentWorldWhenHealth0 : deleteAllLevelsClearedOfCurrentWorldWhenLives0;
    const bool deleteSavePoint = health0 ? deleteSavePointsOfCurrentLevelWhenHealth0 : deleteSavePointsOfCurrentLevelWhenLives0;
    const bool showContinue = health0 ? showContinueIfHealth0 : showContinueIfLives0;

    // The continue choice was stored by ApplyLossRules as the opposite of the save point deletion
    // setting, so the game over does not offer to continue from a save point about to be deleted
    // below.
    if (kill) {
        if (GameOverManager* manager = finishLevelController.get()) manager->FinishTheGame("lose", showContinue);
    }
    if (deleteAll) TarnSavedData::Levels::DisableAllLevelsCleared();
    // The world is derived from the active scene's name, which limits the deletion to the world
    // being played.
    if (deleteWorld)
        TarnSavedData::Levels::DisableAllLevelsClearedOfAWorld(
            TarnSavedData::Levels::SceneNameToWorldNumber(platform::Engine::current().activeScene().name()));
    if (deleteSavePoint) TarnSavedData::SavePoints::DeleteSavePoint();
}

void PlayerLifeManager::DrawHealth() const {
    if (useHealthFilling && healthFillerImage) {
        // Starting with 60 and holding 15 fills 0.25 of the bar. A starting health of 0 leaves the
        // fill untouched, avoiding a division by zero.
        if (initialLife != 0.0f) healthFillerImage->SetFillAmount(PlayerStats::GetHealth() / initialLife);
    } else if (useHealthCounter) {
        DrawHealthIcons(PlayerStats::GetHealth());
    }
}

// Rebuilds the whole row each time: old icons are removed even when health is 0 or no icon can be
// resolved, which leaves the row empty.
void PlayerLifeManager::DrawHealthIcons(float health) const {
    platform::GameObject* row = healthCounterParent.get();
    if (!row) return;
    platform::Transform& rowTransform = row->transform();
    while (rowTransform.childCount() > 0) {
        platform::GameObject& icon = rowTransform.GetChild(0)->gameObject();
        // Detaching lowers childCount at once, so the loop ends regardless of when Destroy removes
        // the object.
        icon.transform().SetParent(nullptr, true);
        platform::Engine::current().Destroy(icon);
    }
    if (health <= 0.0f) return;
    const platform::GameObject* icon = healthIconForLifeCounter.Resolve();
    if (!icon) return;
    // Rounds up to whole icons: health 2.5 creates icons for k = 1, 2 and 3, and 0.2 still creates
    // one.
    for (int k = 1;; ++k) {
        platform::Engine::current().Instantiate(*icon, &rowTransform, false);
        if (static_cast<float>(k) >= health) break;
    }
}

void PlayerLifeManager::DrawLives() const {
    if (showTotalLives && totalLivesText) totalLivesText->text = platform::FormatNumber(PlayerStats::GetTotalLives(), " " + platform::Language::Translate(formatTotalLives));
}
