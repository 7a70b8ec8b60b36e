#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

/// What the boxes of the collection menus share: one object to show for each state of their
/// character, weapon or clothing item: not owned (locked), owned, or chosen.
class SelectionBox : public platform::Behaviour {
public:
    /// Treat the thing as owned even when it was never bought.
    bool startUnlocked = false;
    platform::Handle<platform::GameObject> objectToActivateIfIsUnlocked;
    platform::Handle<platform::GameObject> objectToActivateIfIsLocked;
    platform::Handle<platform::GameObject> objectToActivateIfIsSelected;

    /// Shows the object of the thing's state now and hides the other two. A thing that is not
    /// in its catalogue is reported once and shown as it was.
    void RefreshSelection();

protected:
    template <class T>
    static void ReflectStateObjects(platform::Reflection<T>& r) {
        PLATFORM_FIELD(r, objectToActivateIfIsUnlocked);
        PLATFORM_FIELD(r, objectToActivateIfIsLocked);
        PLATFORM_FIELD(r, objectToActivateIfIsSelected);
    }

    /// The thing is in its catalogue; otherwise the text of the error naming it.
    virtual std::string ProblemOfTheThing() const = 0;
    virtual bool IsInInventory() const = 0;
    virtual bool IsChosen() const = 0;

private:
    enum class State { Locked, Owned, Chosen };
    State StateNow() const;
    void Show(State state);

    bool m_problemReported = false;
};
