/*
 * Applies one action to the target object in Awake if the current platform's presence in the list
 * matches the condition; otherwise, or without a target, nothing changes.
 */
#include "presentation/show_object_depending_on_platform.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/device/device.h"

void ShowObjectDependingOnPlatform::Reflect(platform::Reflection<ShowObjectDependingOnPlatform>& r) {
    r.Field("gameObjectTarget", &ShowObjectDependingOnPlatform::gameObjectTarget)
        .Field("platformToShow", &ShowObjectDependingOnPlatform::platformToShow)
        .Field("condition", &ShowObjectDependingOnPlatform::condition)
        .Field("whatToDo", &ShowObjectDependingOnPlatform::whatToDo);
}

void ShowObjectDependingOnPlatform::Awake() {
    const bool listed = std::find(platformToShow.begin(), platformToShow.end(), platform::Device::platformKind()) != platformToShow.end();
    // Both sides are booleans, so one test serves both conditions: with IfIsNotInTheList and an
    // unlisted platform it compares false with false and goes on to act. With an empty list, no
    // platform counts as listed.
    if (listed != (condition == Condition::IfIsInTheList)) return;
    platform::GameObject* target = gameObjectTarget.get();
    if (!target) return;
    switch (whatToDo) {
    case WhatToDo::Destroy: platform::Destroy(target); break;
    case WhatToDo::Disable: target->SetActive(false); break;
    case WhatToDo::Enable: target->SetActive(true); break;
    }
}
