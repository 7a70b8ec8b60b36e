#include "weapons/destroy_after_seconds.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"

void DestroyAfterSeconds::Reflect(platform::Reflection<DestroyAfterSeconds>& r) {
    PLATFORM_FIELD(r, secondsToLive);
}

void DestroyAfterSeconds::Start() { platform::Engine::current().Destroy(gameObject(), secondsToLive); }
