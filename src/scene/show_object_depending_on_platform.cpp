#include "scene/show_object_depending_on_platform.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/device/device.h"

void ShowObjectDependingOnPlatform::Reflect(platform::Reflection<ShowObjectDependingOnPlatform>& r) {
    PLATFORM_FIELD(r, gameObjectTarget);
    PLATFORM_FIELD(r, platformToShow);
    PLATFORM_FIELD(r, condition);
    PLATFORM_FIELD(r, whatToDo);
}

void ShowObjectDependingOnPlatform::Awake() {
    platform::GameObject* target = gameObjectTarget.get();
    if (!target) {
        platform::Log::Error("ShowObjectDependingOnPlatform on '" + name() + "': gameObjectTarget is not set; nothing changes");
        return;
    }
    const platform::PlatformKind running = platform::Device::platformKind();
    const bool listed = std::find(platformToShow.begin(), platformToShow.end(), running) != platformToShow.end();
    // Goes on only when membership matches the condition. An unlisted platform with
    // `IfIsNotInTheList` compares false with false and acts; an empty list therefore acts only in
    // that mode.
    if (listed != (condition == Condition::IfIsInTheList)) return;
    switch (whatToDo) {
    case WhatToDo::Destroy: platform::Destroy(target); break;
    case WhatToDo::Disable: target->SetActive(false); break;
    case WhatToDo::Enable: target->SetActive(true); break;
    }
}
