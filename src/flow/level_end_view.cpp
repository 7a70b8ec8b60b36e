#include "flow/level_end_view.h"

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
#include "platform/ui/language.h"

using TarnEnumerations::PlayerStatesEnum;
using TarnSavedData::Levels;
using TarnSavedData::Player::PlayerStats;
using platform::Language;

namespace {

std::string LivesLeft(int64_t lives) { return lives == 1 ? Language::Format("{0} life left", {lives}) : Language::Format("{0} lives left", {lives}); }

std::string LevelsToWinAgain(int64_t levels) {
    return levels == 1 ? Language::Format("{0} cleared level must be won again.", {levels})
                       : Language::Format("{0} cleared levels must be won again.", {levels});
}

std::string StartAgainWith(int64_t lives) {
    return lives == 1 ? Language::Format("You start again with {0} life.", {lives}) : Language::Format("You start again with {0} lives.", {lives});
}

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
    // GameOverDetails subtracts the later total from this one: 5 at the start and 3 after the game
    // over means 2 levels were locked again.
    m_levelsClearedAtStart = Levels::GetTotalOfLevelsCleared();
    // WonDetails indexes the catalogue with these numbers without a check, so the unknown ones
    // must be gone before it runs.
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
    // A win is tested first, so it prevails when the losing flag is up as well.
    if (PlayerStates::IsRaised(PlayerStatesEnum::PlayerWinLevel)) return Outcome::Won;
    if (!PlayerStates::IsRaised(PlayerStatesEnum::PlayerLoseLevel)) return Outcome::InPlay;
    // GameOver holds itself only while PlayerLoseLevel stays raised; once that flag drops, the
    // line above returns InPlay and forgets it.
    if (m_outcome == Outcome::GameOver || PlayerStates::IsRaised(PlayerStatesEnum::PlayerLoseAllLives)) return Outcome::GameOver;
    return Outcome::Lost;
}

void LevelEndView::Show() {
    // Going back to play leaves the last texts in place; they are replaced at the next outcome.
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
        const std::string name = Language::Translate(types[type].scoreName);
        const float score = Score::GetScoreOfLevel(type);
        text += types[type].saveBestByLevel ? Language::Format("{0} {1}   best {2}", {name, score, Score::GetBestScoreOfLevel(type, level)})
                                            : name + " " + platform::ToText(score);
        text += "\n";
    }
    return text + Language::Format("Time {0}", {totals_text::MinutesAndSeconds(m_playTime)});
}

std::string LevelEndView::LostDetails() const { return LivesLeft(PlayerStats::GetTotalLives()); }

std::string LevelEndView::GameOverDetails() const {
    std::string text = Language::Translate("All lives lost.");
    const int locked = m_levelsClearedAtStart - Levels::GetTotalOfLevelsCleared();
    if (locked > 0) text += "\n" + LevelsToWinAgain(locked);
    return text + "\n" + StartAgainWith(PlayerStats::GetTotalLives());
}
