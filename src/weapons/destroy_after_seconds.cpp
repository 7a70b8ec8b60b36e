/*
 * Schedules the object's destruction once, secondsToLive after this component starts.
 */
#include "weapons/destroy_after_seconds.h"

#include "platform/core/engine.h"

void DestroyAfterSeconds::Start() { platform::Engine::current().Destroy(gameObject(), secondsToLive); }
