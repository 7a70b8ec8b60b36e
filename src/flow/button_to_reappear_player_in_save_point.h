#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

class GameOverManager;

/// The continue window's button: the player takes up the level again at its stored save point.
class ButtonToReappearPlayerInSavePoint : public platform::Behaviour {
public:
    /// Also close the continue window.
    bool disableWindowOfContinue = true;

    /// The scene's level-end manager, found when the object is created.
    platform::Handle<GameOverManager> finishLevelController;

    static void Reflect(platform::Reflection<ButtonToReappearPlayerInSavePoint>& r);

    /// Fires once the player is back at the save point, for the level clocks to set their time
    /// as the level's clocks ask.
    static platform::Event<>& continues();

    void Awake() override;

    /// What a click does; bound to a Button's onClick.
    void ReappearPlayerInSavePoint();
};
