#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {
class Transform;
}

/// Squashes an object vertically when something with a listed tag enters or touches it,
/// optionally holding the squash for a while and springing back.
class ScaleChangerYAxis : public platform::Behaviour {
public:
    PLATFORM_NESTED_ENUM(ActionActivator, OnTriggerEnter2D = 0, OnCollisionEnter2D = 1);

    ActionActivator actionToActive = ActionActivator::OnTriggerEnter2D;
    std::vector<std::string> tagsThatCanActivates;
    platform::Handle<platform::Transform> objectToScaler;
    float newScaleInY = 0.0f;
    /// Scale units per second.
    float velocityToScaler = 0.0f;
    bool recoverScale = false;
    float timeToKeepScale = 0.0f;
    float velocityToRecoverScale = 0.0f;

    bool startReduction = false;
    bool startRecoverScale = false;
    bool startTimerOfKeepScale = false;
    float timerOfKeepScale = 0.0f;
    float originalScaleInY = 1.0f;

    static void Reflect(platform::Reflection<ScaleChangerYAxis>& r);

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnCollisionEnter2D(platform::Collision2D& collision) override;

private:
    void Touched(ActionActivator event, const std::string& tag);
    /// Moves the vertical scale toward `target` by at most `maxDelta`; true once within 0.02.
    bool ScaleToward(float target, float maxDelta);
};
