#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {
class GameObject;
class Transform;
}

/// Creates a copy of a template at a point when a control is pressed, and optionally keeps
/// creating them while it is held, or destroys the last one when it is let go.
class InstantiateWithKey : public platform::Behaviour {
public:
    platform::Handle<platform::Transform> positionToInstantiate;
    platform::Handle<platform::GameObject> gameObjectToInstantiate;
    int inputControl = 0;
    bool destroyObjectWhenKeyIsRaised = false;
    bool instantiateWhilePress = false;
    /// Seconds between copies while the control is held.
    float timeToReinstantiate = 0.0f;

    float timer = 0.0f;
    /// The control is held.
    bool startTimer = false;
    platform::Handle<platform::GameObject> lastInstantiatedObject;

    template <class T>
    static void ReflectInto(platform::Reflection<T>& r) {
        PLATFORM_FIELD(r, positionToInstantiate);
        PLATFORM_FIELD(r, gameObjectToInstantiate);
        PLATFORM_FIELD(r, inputControl);
        PLATFORM_FIELD(r, destroyObjectWhenKeyIsRaised);
        PLATFORM_FIELD(r, instantiateWhilePress);
        PLATFORM_FIELD(r, timeToReinstantiate);
    }
    static void Reflect(platform::Reflection<InstantiateWithKey>& r);

    void Update() override;

protected:
    /// Whether the control counts this frame.
    virtual bool KeyCounts() const { return true; }
    /// Forgets a held control, so no copies come without a press.
    void StopHolding();

private:
    void MakeCopy();
};
