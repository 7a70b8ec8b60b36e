#include "motion/scale_changer_y_axis.h"

#include <algorithm>
#include <cmath>

#include "motion/motion_steps.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"

void ScaleChangerYAxis::Reflect(platform::Reflection<ScaleChangerYAxis>& r) {
    PLATFORM_FIELD(r, actionToActive);
    PLATFORM_FIELD(r, tagsThatCanActivates);
    PLATFORM_FIELD(r, objectToScaler);
    PLATFORM_FIELD(r, newScaleInY);
    PLATFORM_FIELD(r, velocityToScaler);
    PLATFORM_FIELD(r, recoverScale);
    PLATFORM_FIELD(r, timeToKeepScale);
    PLATFORM_FIELD(r, velocityToRecoverScale);
}

void ScaleChangerYAxis::Start() {
    if (objectToScaler) originalScaleInY = objectToScaler->localScale().y;
}

void ScaleChangerYAxis::OnTriggerEnter2D(platform::Collider2D& other) { Touched(ActionActivator::OnTriggerEnter2D, other.tag()); }
void ScaleChangerYAxis::OnCollisionEnter2D(platform::Collision2D& collision) { Touched(ActionActivator::OnCollisionEnter2D, collision.tag()); }

void ScaleChangerYAxis::Touched(ActionActivator event, const std::string& tag) {
    // Contacts are ignored during the squash and the hold, but one during recovery is accepted and
    // squashes again from the current scale.
    if (event != actionToActive || startReduction || startTimerOfKeepScale) return;
    if (std::find(tagsThatCanActivates.begin(), tagsThatCanActivates.end(), tag) == tagsThatCanActivates.end()) return;
    startReduction = true;
}

bool ScaleChangerYAxis::ScaleToward(float target, float maxDelta) {
    platform::Vector3 scale = objectToScaler->localScale();
    scale.y = motion::MoveTowards(scale.y, target, maxDelta);
    objectToScaler->setLocalScale(scale);
    return std::abs(scale.y - target) <= 0.02f;
}

void ScaleChangerYAxis::Update() {
    if (!objectToScaler) return;
    const float dt = platform::Time::deltaTime();
    if (startReduction) {
        startRecoverScale = false;
        // Without `recoverScale` the flag stays set, so the object is kept at `newScaleInY` and
        // later contacts change nothing.
        if (ScaleToward(newScaleInY, dt * velocityToScaler) && recoverScale) {
            startReduction = false;
            startTimerOfKeepScale = true;
        }
    }
    // This is checked in the same frame that ends the squash, so with a `timeToKeepScale` of 0
    // recovery begins at once.
    if (startTimerOfKeepScale) {
        timerOfKeepScale += dt;
        if (timerOfKeepScale >= timeToKeepScale) {
            startTimerOfKeepScale = false;
            timerOfKeepScale = 0.0f;
            startRecoverScale = true;
        }
    }
    // The flag stays set after arrival and is cleared by the next squash.
    if (startRecoverScale) ScaleToward(originalScaleInY, dt * velocityToRecoverScale);
}
