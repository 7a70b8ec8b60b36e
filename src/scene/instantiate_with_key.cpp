#include "scene/instantiate_with_key.h"

#include "input/input_controls.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

// The timer is not reset at a new press, so the first repeat after one may come early.
void InstantiateWithKey::Reflect(platform::Reflection<InstantiateWithKey>& r) {
    ReflectInto(r);
}

// The timer is not reset at a new press, so the first repeat after one may come early.
void InstantiateWithKey::Update() {
    if (!KeyCounts()) return;
    if (InputControls::GetControlDown(inputControl)) {
        MakeCopy();
        if (instantiateWhilePress) startTimer = true;
    }
    if (InputControls::GetControlUp(inputControl)) {
        if (instantiateWhilePress) startTimer = false;
        // Only the newest copy is destroyed; earlier ones made by repeating stay.
        if (destroyObjectWhenKeyIsRaised) platform::Destroy(lastInstantiatedObject.get());
    }
    if (!instantiateWhilePress || !startTimer) return;
    timer += platform::Time::deltaTime();
    // With an interval of 0.5 s and frames of 0.2 s, the timer reads 0.2, 0.4, 0.6 and the third
    // frame makes a copy. The extra 0.1 is dropped by the reset.
    if (timer < timeToReinstantiate) return;
    MakeCopy();
    timer = 0.0f;
}

void InstantiateWithKey::StopHolding() {
    startTimer = false;
    timer = 0.0f;
}

void InstantiateWithKey::MakeCopy() {
    const platform::GameObject* original = gameObjectToInstantiate.get();
    const platform::Transform* where = positionToInstantiate.get();
    if (!original || !where) return;
    lastInstantiatedObject = platform::Instantiate(original, where->position(), where->rotation());
}
