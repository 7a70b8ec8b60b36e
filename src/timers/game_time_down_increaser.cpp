#include "timers/game_time_down_increaser.h"

#include "core/tags.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/physics/collision2d.h"
#include "timers/game_time_down.h"

void GameTimeDown_Increaser::Reflect(platform::Reflection<GameTimeDown_Increaser>& r) {
    PLATFORM_FIELD(r, actionToActive);
    PLATFORM_FIELD(r, timeToIncrease);
    PLATFORM_FIELD(r, destroyItWhenItIsObtained);
    PLATFORM_FIELD(r, delayToDestroy);
}

void GameTimeDown_Increaser::Awake() {
    gameTime = platform::FindObjectOfType<GameTimeDown>(true);
    // Only logged: the pickup can still be collected and destroyed without a clock.
    if (!gameTime) platform::Log::Error("GameTimeDown_Increaser on '" + name() + "' found no GameTimeDown in the scene: it adds no time");
}

void GameTimeDown_Increaser::OnTriggerEnter2D(platform::Collider2D& other) { Touched(ActionToActive::OnTriggerEnter2D, other.tag()); }

void GameTimeDown_Increaser::OnCollisionEnter2D(platform::Collision2D& collision) {
    Touched(ActionToActive::OnCollisionEnter2D, collision.tag());
}

void GameTimeDown_Increaser::Touched(ActionToActive event, std::string_view otherTag) {
    // The obtained flag matters during the destruction delay, when the object still receives
    // contacts and a second touch would add the time again.
    if (m_obtained || event != actionToActive || (otherTag != tags::player && otherTag != tags::mount)) return;
    if (GameTimeDown* clock = gameTime.get()) clock->timeOfCounter += timeToIncrease;
    // A pickup that is not destroyed stays uncollected and adds its time at each new matching
    // contact.
    if (!destroyItWhenItIsObtained) return;
    m_obtained = true;
    platform::Engine::current().Destroy(gameObject(), delayToDestroy);
}
