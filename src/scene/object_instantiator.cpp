/*
 * Spawns copies of the templates in timed groups. A matching touch, or `Start`, sets
 * `startToInstantiate`, which is not cleared here, so later touches change nothing. From then on
 * `Update` advances one of two timers per frame: the wait for the next object, or the pause that
 * closes a group. The run ends once `groupsInstantiated` reaches `maxGroups`.
 */
#include "scene/object_instantiator.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"

void ObjectInstantiator::Reflect(platform::Reflection<ObjectInstantiator>& r) {
    PLATFORM_FIELD(r, instantiateWhenGameStart);
    PLATFORM_FIELD(r, whenStartToInstantiate);
    PLATFORM_FIELD(r, whereInstantiate);
    PLATFORM_FIELD(r, tagsToActivate);
    PLATFORM_FIELD(r, objToInstantiate);
    PLATFORM_FIELD(r, timeToInstantiate);
    PLATFORM_FIELD(r, timeToNextGroup);
    PLATFORM_FIELD(r, maxGroups);
}

void ObjectInstantiator::Start() {
    if (objToInstantiate.empty()) platform::Log::Error("ObjectInstantiator on '" + name() + "': objToInstantiate is empty; it makes nothing");
    if (!whereInstantiate) platform::Log::Error("ObjectInstantiator on '" + name() + "': no whereInstantiate; it makes nothing");
    if (instantiateWhenGameStart) startToInstantiate = true;
}

void ObjectInstantiator::OnTriggerEnter2D(platform::Collider2D& other) { Touched(other.tag(), WhenStart::OnTriggerEnter2D); }

void ObjectInstantiator::OnCollisionEnter2D(platform::Collision2D& collision) { Touched(collision.tag(), WhenStart::OnCollisionEnter2D); }

void ObjectInstantiator::Touched(const std::string& tag, WhenStart event) {
    if (event == whenStartToInstantiate && std::find(tagsToActivate.begin(), tagsToActivate.end(), tag) != tagsToActivate.end())
        startToInstantiate = true;
}

void ObjectInstantiator::Update() {
    // Checked before `InstantiateNext`, which indexes the list and dereferences `whereInstantiate`
    // without tests of its own.
    if (!startToInstantiate || groupsInstantiated >= maxGroups || objToInstantiate.empty() || !whereInstantiate) return;
    if (inTimerToNextGroup) WaitForTheNextGroup();
    else WaitForTheNextObject();
}

void ObjectInstantiator::WaitForTheNextGroup() {
    timerToNextGroup += platform::Time::deltaTime();
    // A group is counted when its pause ends, so the last one has a pause too.
    if (timerToNextGroup <= timeToNextGroup) return;
    inTimerToNextGroup = false;
    timerToNextGroup = 0.0f;
    ++groupsInstantiated;
}

void ObjectInstantiator::WaitForTheNextObject() {
    timerToInstantiate += platform::Time::deltaTime();
    // The first object also waits. With two templates, 1 s between objects and a 3 s pause,
    // objects come at about 1 and 2 s, then 6 and 7 s.
    if (timerToInstantiate < timeToInstantiate) return;
    timerToInstantiate = 0.0f;
    InstantiateNext();
    // A missing template still uses up its turn and its delay.
    if (++objsInstantiatedOfList < static_cast<int>(objToInstantiate.size())) return;
    objsInstantiatedOfList = 0;
    inTimerToNextGroup = true;
}

void ObjectInstantiator::InstantiateNext() {
    const platform::GameObject* original = objToInstantiate[objsInstantiatedOfList].get();
    // The copy takes its place from `whereInstantiate` but its rotation from the template.
    if (original) platform::Instantiate(original, whereInstantiate->position(), original->transform().rotation());
}
