#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

class SavePoint;

/// Ends the level it sits in: "win" stores the level's scores and marks it cleared, "lose"
/// offers the continue window (when a save point was reached) or shows the level-finished
/// view. Either way the player is frozen. One per level scene.
class GameOverManager : public platform::Behaviour {
public:
    /// The level-finished view, shown at the end of the level.
    platform::Handle<platform::GameObject> uIOfLevelFinished;
    /// Seconds of game time before the level-finished view is shown.
    float delayToShowLevelFinished = 0.0f;
    /// Number the scene's save points by scene order when the level starts.
    bool enableSavePoints = false;
    /// The continue window, offered on a loss after a save point.
    platform::Handle<platform::GameObject> uIConfirmContinue;
    /// Seconds of game time before the continue window is shown.
    float delayToShowContinueWindow = 0.0f;
    /// Type names of the player's movement behaviours held at the end of the level (those that
    /// honour holds: `PlayerHorizontalMovement`, `PlayerJump`).
    std::vector<std::string> componentsOfPlayerToDisable;
    /// Also stop the player's body and make it kinematic.
    bool disableRigidbody2DOfPlayer = false;
    /// Also set the player's velocity to zero.
    bool removePlayerVelocity = false;

    static void Reflect(platform::Reflection<GameOverManager>& r);

    /// The scene's save points, indexed by their numbers; filled when save points are enabled.
    std::vector<platform::Handle<SavePoint>> savePoints;
    /// The level has been won, or lost without the continue window.
    bool finishLevel = false;

    void Awake() override;
    void Start() override;

    /// Ends the level: `winOrLose` is "win" or "lose"; `showWindowOfContinue` asks for the
    /// continue window on a loss. A loss after the level was won is ignored.
    void FinishTheGame(std::string_view winOrLose, bool showWindowOfContinue);
    /// The level-finished view or the continue window is showing.
    bool ShowsTheEndOfTheLevel() const;
    /// Freezes the player: dismounts, switches off the listed components and stops the body.
    void DisableComponentsOfPlayer();
    /// Puts the player back at the level's stored save point and undoes the freeze. Does
    /// nothing when save points are not enabled or the stored number is not one of this scene.
    void reapearPlayerInSavePoint();
    /// A loss now would offer the continue window: save points are enabled here, the level
    /// has a stored one and it names a save point of this scene.
    bool CanContinueFromSavePoint() const;

    /// Fires when a level scene starts (its manager wakes), once the level's scores are emptied,
    /// for the folders above this one to forget what an earlier scene left.
    static platform::Event<>& levelStarts();
    /// Fires when the player has been put back at a save point, for the player's life to
    /// refresh its displays.
    static platform::Event<>& playerReappears();

    /// The scene's manager, with one error line when there is none.
    static GameOverManager* FindInScene(const platform::GameObject& asking);

private:
    void Lose();
    void Win();
    void ShowAfter(const platform::Handle<platform::GameObject>& view, float delaySeconds);
    static void StoreScoresOnlyKeptOnWin();
    void NumberSavePoints();
    void ThawPlayer(platform::GameObject& player);

    struct Place {
        float x;
        float y;
    };

    bool m_won = false;
    /// Where each save point stood when the points were numbered: a save point that destroyed
    /// itself on touch is still a place to come back to.
    std::vector<Place> m_savePointPlaces;
    /// The last freeze made the body kinematic, so a reappearance makes it dynamic again.
    bool m_madeKinematic = false;
};
