#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

/// What the level boxes of a level selection share: one object to show for each state of the
/// level, locked, open or cleared, the state worked out once when the box starts.
class LevelStateBox : public platform::Behaviour {
public:
    enum class State { Locked, Open, Cleared };

    platform::Handle<platform::GameObject> objectToActivateIfLevelUnlocked;
    platform::Handle<platform::GameObject> objectToActivateIfLevelLocked;
    platform::Handle<platform::GameObject> objectToAcivateIfLevelCleared;

    void Start() override;

    /// The state of the box's level now.
    virtual State StateNow() const = 0;

protected:
    template <class T>
    static void ReflectStateObjects(platform::Reflection<T>& r) {
        PLATFORM_FIELD(r, objectToActivateIfLevelUnlocked);
        PLATFORM_FIELD(r, objectToActivateIfLevelLocked);
        PLATFORM_FIELD(r, objectToAcivateIfLevelCleared);
    }

private:
    /// Shows the state's object and hides the other two, unless one of them is that very object.
    void Show(State state);
};
