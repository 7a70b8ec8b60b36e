#include "flow/level_end_view.h"

#include <string_view>

#include "catalogues/score_types_manager.h"
#include "core/player_states.h"
#include "flow/score_types_of_level.h"
#include "flow/totals_text.h"
#include "persistence/level_score.h"
#include "persistence/level_times.h"
#include "persistence/player_stats.h"
#include "persistence/saved_levels.h"
#include "platform/core/number_text.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"

using TarnEnumerations::PlayerStatesEnum;
using TarnSavedData::Levels;
using TarnSavedData::Player::PlayerStats;

namespace {

/// "1 life" or "3 lives": the count and the word for one or for many.
std::string Count(int count, std::string_view one, std::string_view many) {
    return platform::ToText(static_cast<int64_t>(count)) + " " + std::string(count == 1 ? one : many);
}

std::string Lives(int count) { return Count(count, "life", "lives"); }

} // namespace

void LevelEndView::Reflect(platform::Reflection<LevelEndView>& r) {
    PLATFORM_FIELD(r, title);
    PLATFORM_FIELD(r, details);
    PLATFORM_FIELD(r, titleWhenWon);
    PLATFORM_FIELD(r, titleWhenLost);
    PLATFORM_FIELD(r, titleWhenGameOver);
    PLATFORM_FIELD(r, scoresShown);
    PLATFORM_FIELD(r, timeFromTheFirstStep);
}

void LevelEndView::Start() {
    m_levelsClearedAtStart = Levels::GetTotalOfLevelsCleared();
    totals_text::DropUnknownScoreTypes(scoresShown, "LevelEndView on '" + gameObject().name + "'");
}

void LevelEndView::Update() {
    if (m_outcome == Outcome::InPlay && Timing()) m_playTime += platform::Time::deltaTime();
    const Outcome now = OutcomeNow();
    if (now == m_outcome) return;
    m_outcome = now;
    Show();
}

bool LevelEndView::Timing() const { return !timeFromTheFirstStep || PlayerStates::IsRaised(PlayerStatesEnum::PlayerStartedToMove); }

// The last life's flag is up only for a moment, so a game over is remembered once seen.
LevelEndView::Outcome LevelEndView::OutcomeNow() const {
    if (PlayerStates::IsRaised(PlayerStatesEnum::PlayerWinLevel)) return Outcome::Won;
    if (!PlayerStates::IsRaised(PlayerStatesEnum::PlayerLoseLevel)) return Outcome::InPlay;
    if (m_outcome == Outcome::GameOver || PlayerStates::IsRaised(PlayerStatesEnum::PlayerLoseAllLives)) return Outcome::GameOver;
    return Outcome::Lost;
}

void LevelEndView::Show() {
    if (m_outcome == Outcome::InPlay) return;
    const bool won = m_outcome == Outcome::Won;
    const bool gameOver = m_outcome == Outcome::GameOver;
    if (won) TarnSavedData::LevelTimes::RecordWinningTime(Levels::GetLevelIdentificationOfCurrentScene(), m_playTime);
    if (title) title->text = won ? titleWhenWon : gameOver ? titleWhenGameOver : titleWhenLost;
    if (details) details->text = won ? WonDetails() : gameOver ? GameOverDetails() : LostDetails();
}

std::string LevelEndView::WonDetails() const {
    using TarnSavedData::Scores::Score;
    const auto& types = ScoreTypesManager::instance().ScoresData;
    const std::string level = Levels::GetLevelIdentificationOfCurrentScene();
    std::string text;
    for (int type : scoresShown) {
        if (!ScoreTypesOfLevel::Offers(type) && Score::GetScoreOfLevel(type) == 0.0f) continue;
        text += types[type].scoreName + " " + platform::ToText(Score::GetScoreOfLevel(type));
        if (types[type].saveBestByLevel) text += "   best " + platform::ToText(Score::GetBestScoreOfLevel(type, level));
        text += "\n";
    }
    return text + "Time " + totals_text::MinutesAndSeconds(m_playTime);
}

std::string LevelEndView::LostDetails() const { return Lives(PlayerStats::GetTotalLives()) + " left"; }

std::string LevelEndView::GameOverDetails() const {
    std::string text = "All lives lost.";
    const int locked = m_levelsClearedAtStart - Levels::GetTotalOfLevelsCleared();
    if (locked > 0) text += "\n" + Count(locked, "cleared level", "cleared levels") + " must be won again.";
    return text + "\nYou start again with " + Lives(PlayerStats::GetTotalLives()) + ".";
}
