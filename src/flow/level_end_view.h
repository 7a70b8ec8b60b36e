#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/ui/text.h"

/// Says on the level-finished view how the level ended: won (the level's scores and the time it
/// took, which it keeps as the level's best time when it is the shortest yet), lost (the lives
/// left) or lost with the last life (what the game over cost). It sits on
/// an object that stays active through the level, since the outcome must be seen the moment it
/// happens: losing the last life is a momentary flag, long gone when the view shows.
class LevelEndView : public platform::Behaviour {
public:
    /// The view's title and the text under it.
    platform::Handle<platform::Text> title;
    platform::Handle<platform::Text> details;
    std::string titleWhenWon = "Level finished";
    std::string titleWhenLost = "Level lost";
    std::string titleWhenGameOver = "Game over";
    /// The score types listed when the level is won, by their numbers in the score catalogue;
    /// a type the level hands out nowhere is left out unless some was gained.
    std::vector<int> scoresShown;
    /// The level's time starts at the player's first step rather than when the level opens, as a
    /// level clock waiting for that step does.
    bool timeFromTheFirstStep = false;

    static void Reflect(platform::Reflection<LevelEndView>& r);

    void Start() override;
    void Update() override;

private:
    enum class Outcome { InPlay, Won, Lost, GameOver };

    Outcome OutcomeNow() const;
    /// The level's time is running.
    bool Timing() const;
    void Show();
    std::string WonDetails() const;
    std::string LostDetails() const;
    std::string GameOverDetails() const;

    Outcome m_outcome = Outcome::InPlay;
    /// Game time in play, seconds.
    float m_playTime = 0.0f;
    int m_levelsClearedAtStart = 0;
};
