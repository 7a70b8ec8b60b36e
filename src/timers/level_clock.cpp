#include "timers/level_clock.h"

#include <string>

#include "catalogues/score_types_manager.h"
#include "core/player_states.h"
#include "persistence/accumulated_score.h"
#include "persistence/level_score.h"
#include "persistence/saved_levels.h"
#include "platform/core/time.h"

using TarnEnumerations::PlayerStatesEnum;
using TarnSavedData::Scores::Accumulated;
using TarnSavedData::Scores::Score;

void LevelClock::Start() { RefreshTimer(); }

void LevelClock::Update() {
    // Latched, so the clock keeps going after the start state has ended.
    if (!eventToStartIsActivated && PlayerStates::IsRaised(eventToStartTimer)) eventToStartIsActivated = true;
    if (!finishTime && eventToStartIsActivated && Runs()) {
        Advance(platform::Time::deltaTime());
        Score::SetScoreOfLevel(ScoreType.Index, timeOfCounter);
        RefreshTimer();
    }
    const bool lost = saveWhenDie && PlayerStates::IsRaised(PlayerStatesEnum::PlayerLoseLevel);
    const bool won = saveWhenWin && PlayerStates::IsRaised(PlayerStatesEnum::PlayerWinLevel);
    // Comes after the advance, so time counted in the deciding frame is part of the result. The
    // flag keeps later frames, in which the state may still be raised, from adding to the total
    // again.
    if (!bestScoreSaved && (lost || won)) SaveBestScore();
}

void LevelClock::RefreshTimer() {
    if (platform::Text* text = timeCounterText.get()) text->SetText(TimeText(timeOfCounter, timeFormat));
    ReactToTime();
}

void LevelClock::SaveBestScore() {
    const int type = ScoreType.Index;
    const float result = Score::GetScoreOfLevel(type);
    if (ResultIsBetter(result, type)) Score::SetBestScoreOfLevel(type, TarnSavedData::Levels::GetLevelIdentificationOfCurrentScene(), result);
    // A type counted only at a win gets the level's score from the level-end manager then.
    const auto& types = ScoreTypesManager::instance().ScoresData;
    // The type indexes the list directly, so its range is checked first.
    if (type >= 0 && type < static_cast<int>(types.size()) && types[type].accumulative && !types[type].accumulateOnlyIfWin)
        Accumulated::SetAccumulated(type, Accumulated::GetAccumulated(type) + result);
    bestScoreSaved = true;
}

bool LevelClock::ResultIsBetter(float result, int scoreType) const {
    const std::string level = TarnSavedData::Levels::GetLevelIdentificationOfCurrentScene();
    const float best = Score::GetBestScoreOfLevel(scoreType, level);
    // With a best of 40 and a result of 35, this flag rejects the result and the shortest-time
    // flag accepts it. If both are set, this one decides; with neither, no best is stored.
    if (saveTheBiggestTime) return result > best;
    // A best that reads 0 because none is stored yet does not stand for a time of 0.
    if (saveTheShortestTime) return !Score::HasBestScoreOfLevel(scoreType, level) || result < best;
    return false;
}
