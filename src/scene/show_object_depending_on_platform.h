#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/device/platform_kind.h"

/// Destroys, hides or shows an object, when it is created, depending on whether the platform
/// the game runs on is in a list.
class ShowObjectDependingOnPlatform : public platform::Behaviour {
public:
    enum class WhatToDo { Destroy = 0, Disable = 1, Enable = 2 };
    enum class Condition { IfIsInTheList = 0, IfIsNotInTheList = 1 };

    platform::Handle<platform::GameObject> gameObjectTarget;
    std::vector<platform::PlatformKind> platformToShow;
    Condition condition = Condition::IfIsInTheList;
    WhatToDo whatToDo = WhatToDo::Destroy;

    static void Reflect(platform::Reflection<ShowObjectDependingOnPlatform>& r) {
        r.Field("gameObjectTarget", &ShowObjectDependingOnPlatform::gameObjectTarget)
            .Field("platformToShow", &ShowObjectDependingOnPlatform::platformToShow)
            .Field("condition", &ShowObjectDependingOnPlatform::condition)
            .Field("whatToDo", &ShowObjectDependingOnPlatform::whatToDo);
    }

    void Awake() override;
};

PLATFORM_ENUM_NAMES(ShowObjectDependingOnPlatform::WhatToDo, "Destroy", "Disable", "Enable");
PLATFORM_ENUM_NAMES(ShowObjectDependingOnPlatform::Condition, "IfIsInTheList", "IfIsNotInTheList");
