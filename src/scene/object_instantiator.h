#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {
class GameObject;
class Transform;
}

/// Spawns `maxGroups` groups at a point, each a pass over its templates, one object every
/// `timeToInstantiate` seconds and a pause of `timeToNextGroup` between groups; from the level's
/// start or from a touch by a listed tag.
class ObjectInstantiator : public platform::Behaviour {
public:
    PLATFORM_NESTED_ENUM(WhenStart, OnTriggerEnter2D = 0, OnCollisionEnter2D = 1);

    bool instantiateWhenGameStart = false;
    WhenStart whenStartToInstantiate = WhenStart::OnTriggerEnter2D;
    platform::Handle<platform::Transform> whereInstantiate;
    std::vector<std::string> tagsToActivate;
    /// One group, in order.
    std::vector<platform::Handle<platform::GameObject>> objToInstantiate;
    /// Seconds between two objects of a group.
    float timeToInstantiate = 0.0f;
    /// Seconds of pause between two groups.
    float timeToNextGroup = 0.0f;
    int maxGroups = 0;

    float timerToInstantiate = 0.0f;
    float timerToNextGroup = 0.0f;
    /// The next object's position in the group.
    int objsInstantiatedOfList = 0;
    bool inTimerToNextGroup = false;
    int groupsInstantiated = 0;
    bool startToInstantiate = false;

    static void Reflect(platform::Reflection<ObjectInstantiator>& r);

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnCollisionEnter2D(platform::Collision2D& collision) override;

private:
    void Touched(const std::string& tag, WhenStart event);
    void WaitForTheNextGroup();
    void WaitForTheNextObject();
    /// Makes the group's next object; a template that is gone leaves its place empty.
    void InstantiateNext();
};
