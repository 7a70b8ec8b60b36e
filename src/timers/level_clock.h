#pragma once

#include "catalogues/tarn_enumerations.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/ui/text.h"
#include "scores/list_of_scores.h"
#include "timers/time_format.h"

/// What the count-down and the count-up clocks of a level share: they start when a chosen
/// player state is first seen, show their time as text, mirror it into the level score of a
/// score type, and store it once as the level's best (and add it to the total) when the level
/// is won or lost.
class LevelClock : public platform::Behaviour {
public:
    /// The player state whose first true value starts the clock.
    TarnEnumerations::PlayerStatesEnum eventToStartTimer = TarnEnumerations::PlayerStatesEnum::UsingPowerToFly;
    TimeFormat timeFormat = TimeFormat::showMinutesAndSeconds;
    /// Seconds on the clock.
    float timeOfCounter = 0.0f;
    platform::Handle<platform::Text> timeCounterText;
    /// A continue from a save point restarts the clock from its start.
    bool restartTime = false;
    /// A continue sets the clock to the time kept at the save point.
    bool continueWithLastSavedTime = false;
    /// The score type that mirrors the clock.
    TarnLists::ListOfScores ScoreType;
    /// Store the result when the level is lost, or won.
    bool saveWhenDie = false;
    bool saveWhenWin = false;
    /// The best result is the largest value; otherwise, with `saveTheShortestTime`, the smallest.
    bool saveTheBiggestTime = false;
    bool saveTheShortestTime = false;

    /// The clock has run out (count-down) or been stopped (count-up).
    bool finishTime = false;
    /// The result has been stored in this scene.
    bool bestScoreSaved = false;
    /// The start state has been seen.
    bool eventToStartIsActivated = false;

    /// Writes the time text, then applies what the clock's time means.
    void RefreshTimer();
    /// Stores the level score of `ScoreType` as the level's best when it beats the stored one,
    /// and adds it to the accumulated total of a type that accumulates while playing.
    void SaveBestScore();

    void Start() override;
    void Update() override;

protected:
    template <class T>
    static void ReflectInto(platform::Reflection<T>& r) {
        PLATFORM_FIELD(r, eventToStartTimer);
        PLATFORM_FIELD(r, timeFormat);
        PLATFORM_FIELD(r, timeOfCounter);
        PLATFORM_FIELD(r, timeCounterText);
        PLATFORM_FIELD(r, restartTime);
        PLATFORM_FIELD(r, continueWithLastSavedTime);
        PLATFORM_FIELD(r, ScoreType);
        PLATFORM_FIELD(r, saveWhenDie);
        PLATFORM_FIELD(r, saveWhenWin);
        PLATFORM_FIELD(r, saveTheBiggestTime);
        PLATFORM_FIELD(r, saveTheShortestTime);
    }

    /// The clock runs in this frame (once started and not finished).
    virtual bool Runs() const = 0;
    /// Moves the clock on by `seconds`.
    virtual void Advance(float seconds) = 0;
    /// What the time now on the clock does, after the text is written.
    virtual void ReactToTime() = 0;

private:
    bool ResultIsBetter(float result, int scoreType) const;
};
