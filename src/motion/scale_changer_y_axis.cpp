#include "motion/scale_changer_y_axis.h"

#include <algorithm>
#include <cmath>

#include "motion/motion_steps.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"

void ScaleChangerYAxis::Reflect(platform::Reflection<ScaleChangerYAxis>& r) {
    r.Field("actionToActive", &ScaleChangerYAxis::actionToActive)
        .Field("tagsThatCanActivates", &ScaleChangerYAxis::tagsThatCanActivates)
        .Field("objectToScaler", &ScaleChangerYAxis::objectToScaler)
        .Field("newScaleInY", &ScaleChangerYAxis::newScaleInY)
        .Field("velocityToScaler", &ScaleChangerYAxis::velocityToScaler)
        .Field("recoverScale", &ScaleChangerYAxis::recoverScale)
        .Field("timeToKeepScale", &ScaleChangerYAxis::timeToKeepScale)
        .Field("velocityToRecoverScale", &ScaleChangerYAxis::velocityToRecoverScale);
}

void ScaleChangerYAxis::Start() {
    if (objectToScaler) originalScaleInY = objectToScaler->localScale().y;
}

void ScaleChangerYAxis::OnTriggerEnter2D(platform::Collider2D& other) { Touched(ActionActivator::OnTriggerEnter2D, other.tag()); }
void ScaleChangerYAxis::OnCollisionEnter2D(platform::Collision2D& collision) { Touched(ActionActivator::OnCollisionEnter2D, collision.tag()); }

void ScaleChangerYAxis::Touched(ActionActivator event, const std::string& tag) {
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
        if (ScaleToward(newScaleInY, dt * velocityToScaler) && recoverScale) {
            startReduction = false;
            startTimerOfKeepScale = true;
        }
    }
    if (startTimerOfKeepScale) {
        timerOfKeepScale += dt;
        if (timerOfKeepScale >= timeToKeepScale) {
            startTimerOfKeepScale = false;
            timerOfKeepScale = 0.0f;
            startRecoverScale = true;
        }
    }
    if (startRecoverScale) ScaleToward(originalScaleInY, dt * velocityToRecoverScale);
}
