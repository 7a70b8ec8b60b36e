#include "flow/game_over_manager.h"

#include "catalogues/score_types_manager.h"
#include "core/movement_holds.h"
#include "core/player.h"
#include "core/player_states.h"
#include "flow/save_point.h"
#include "flow/score_types_of_level.h"
#include "flow/win_with_score.h"
#include "mounts/dismount_of_player.h"
#include "persistence/accumulated_score.h"
#include "persistence/level_score.h"
#include "persistence/save_points.h"
#include "persistence/saved_levels.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/physics/rigidbody2d.h"

using TarnEnumerations::PlayerStatesEnum;

namespace {

// The handle is taken by value, so the coroutine holds its own copy across the wait and does not
// depend on the manager's field.
platform::Routine ShowLater(platform::Handle<platform::GameObject> view, float delaySeconds) {
    co_await platform::WaitForSeconds{delaySeconds};
    // Looked up again after the wait, since the view may have been destroyed meanwhile.
    if (platform::GameObject* shown = view.get()) shown->SetActive(true);
}

} // namespace

void GameOverManager::Reflect(platform::Reflection<GameOverManager>& r) {
    PLATFORM_FIELD(r, uIOfLevelFinished);
    PLATFORM_FIELD(r, delayToShowLevelFinished);
    PLATFORM_FIELD(r, enableSavePoints);
    PLATFORM_FIELD(r, uIConfirmContinue);
    PLATFORM_FIELD(r, delayToShowContinueWindow);
    PLATFORM_FIELD(r, componentsOfPlayerToDisable);
    PLATFORM_FIELD(r, disableRigidbody2DOfPlayer);
    PLATFORM_FIELD(r, removePlayerVelocity);
}

GameOverManager* GameOverManager::FindInScene(const platform::GameObject& asking) {
    GameOverManager* manager = platform::FindObjectOfType<GameOverManager>(true);
    if (!manager) platform::Log::Error("'" + asking.name + "' found no GameOverManager in the scene: the level cannot end");
    return manager;
}

platform::Event<>& GameOverManager::levelStarts() {
    static platform::Event<> starts;
    return starts;
}

platform::Event<>& GameOverManager::playerReappears() {
    static platform::Event<> reappears;
    return reappears;
}

bool GameOverManager::ShowsTheEndOfTheLevel() const {
    // A view still waiting for its delay does not count as showing.
    auto showing = [](const platform::Handle<platform::GameObject>& view) { return view && view->activeInHierarchy(); };
    return showing(uIOfLevelFinished) || showing(uIConfirmContinue);
}

// A check raised in the scene before (a purchase in a menu) must not win this level.
void GameOverManager::Awake() {
    TarnSavedData::Scores::Score::scoresInLevel.clear();
    ScoreTypesOfLevel::Forget();
    WinWithScore::verificateIfWin = false;
    if (enableSavePoints) NumberSavePoints();
    levelStarts().Invoke();
}

// Again at the start: a manager copied from a template wakes as soon as it is made, before the
// save points after it in the level exist.
void GameOverManager::Start() {
    if (enableSavePoints) NumberSavePoints();
}

void GameOverManager::NumberSavePoints() {
    savePoints.clear();
    m_savePointPlaces.clear();
    for (SavePoint* savePoint : platform::FindObjectsOfType<SavePoint>(true)) {
        savePoint->savePointNumber = static_cast<int>(savePoints.size());
        savePoints.emplace_back(savePoint);
        const auto position = savePoint->transform().position();
        m_savePointPlaces.push_back({position.x, position.y});
    }
}

bool GameOverManager::CanContinueFromSavePoint() const {
    if (!enableSavePoints || !TarnSavedData::SavePoints::ExistSavePoint()) return false;
    const int number = TarnSavedData::SavePoints::GetSavePointNumber();
    return number >= 0 && number < static_cast<int>(m_savePointPlaces.size());
}

void GameOverManager::FinishTheGame(std::string_view winOrLose, bool showWindowOfContinue) {
    if (winOrLose == "lose" && !m_won) {
        if (showWindowOfContinue && CanContinueFromSavePoint()) {
            ShowAfter(uIConfirmContinue, delayToShowContinueWindow);
            PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerLoseLevel, true);
        } else {
            Lose();
        }
    } else if (winOrLose == "win" && !finishLevel) {
        Win();
    }
    DisableComponentsOfPlayer();
}

void GameOverManager::Lose() {
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerLoseLevel, true);
    if (uIOfLevelFinished) ShowAfter(uIOfLevelFinished, delayToShowLevelFinished);
    else platform::Log::Warning("The player is died, but the component \"FinishLevelController\" don't have anything to show when the level is finished.");
    finishLevel = true;
}

void GameOverManager::Win() {
    // Stored before the view is scheduled, so a view that reads the saved scores finds this win
    // included.
    StoreScoresOnlyKeptOnWin();
    if (uIOfLevelFinished) ShowAfter(uIOfLevelFinished, delayToShowLevelFinished);
    else platform::Log::Warning("The player win, but the component \"FinishLevelController\" don't have anything to show when the level is finished.");
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerWinLevel, true);
    // A save point left behind could make a later loss offer to continue a level that was already
    // won.
    TarnSavedData::SavePoints::DeleteSavePoint();
    finishLevel = true;
    m_won = true;
    TarnSavedData::Levels::SetLevelCleared(TarnSavedData::Levels::GetLevelIdentificationOfCurrentScene(), true);
}

void GameOverManager::StoreScoresOnlyKeptOnWin() {
    using TarnSavedData::Scores::Accumulated;
    using TarnSavedData::Scores::Score;
    const std::string level = TarnSavedData::Levels::GetLevelIdentificationOfCurrentScene();
    const auto& types = ScoreTypesManager::instance().ScoresData;
    // The index is the score type's number, used alike for the catalogue, the level's score and
    // the saved values.
    for (int i = 0; i < static_cast<int>(types.size()); ++i) {
        const float gained = Score::GetScoreOfLevel(i);
        // Only a strictly higher score is written: with a best of 50, a gain of 50 changes nothing
        // and 60 replaces it.
        if (types[i].saveBestByLevel && types[i].saveBestOnlyIfWin && gained > Score::GetBestScoreOfLevel(i, level))
            Score::SetBestScoreOfLevel(i, level, gained);
        // Adds to the stored sum, 100 and a gain of 30 making 130, so running it twice would count
        // the level twice; the finishLevel test in FinishTheGame prevents that.
        if (types[i].accumulateOnlyIfWin) Accumulated::SetAccumulated(i, Accumulated::GetAccumulated(i) + gained);
    }
}

void GameOverManager::ShowAfter(const platform::Handle<platform::GameObject>& view, float delaySeconds) {
    // An unset view starts no coroutine, so a missing continue window is passed over silently.
    if (view) StartCoroutine(ShowLater(view, delaySeconds));
}

void GameOverManager::DisableComponentsOfPlayer() {
    if (PlayerStates::IsRaised(PlayerStatesEnum::PlayerIsRidingAMount)) DismountOfPlayer::DismountPlayer();
    platform::GameObject* player = Player::instance();
    if (!player) return;
    for (const std::string& typeName : componentsOfPlayerToDisable)
        if (auto* movement = dynamic_cast<platform::Behaviour*>(player->GetComponent(typeName))) MovementHolds::Take(*movement, *this, HoldReason::LevelEnd);
    auto* body = player->GetComponent<platform::Rigidbody2D>();
    if (!body) return;
    if (disableRigidbody2DOfPlayer) {
        body->setVelocity({0.0f, 0.0f});
        if (!body->isKinematic()) m_madeKinematic = true;
        body->setIsKinematic(true);
    }
    if (removePlayerVelocity) body->setVelocity({0.0f, 0.0f});
}

void GameOverManager::reapearPlayerInSavePoint() {
    if (!CanContinueFromSavePoint()) return;
    platform::GameObject* player = Player::instance();
    if (!player) return;
    const Place& place = m_savePointPlaces[static_cast<size_t>(TarnSavedData::SavePoints::GetSavePointNumber())];
    auto position = player->transform().position();
    player->transform().setPosition({place.x, place.y, position.z});
    ThawPlayer(*player);
    playerReappears().Invoke();
}

void GameOverManager::ThawPlayer(platform::GameObject& player) {
    MovementHolds::ReleaseAll(*this, HoldReason::LevelEnd);
    if (!m_madeKinematic) return;
    if (auto* body = player.GetComponent<platform::Rigidbody2D>()) body->setIsKinematic(false);
    m_madeKinematic = false;
}
