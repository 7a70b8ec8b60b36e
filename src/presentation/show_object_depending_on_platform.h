#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/device/platform_kind.h"

/// Destroys, hides or shows an object by the platform the game runs on, once, when its own
/// object is created: on-screen controls shown only on touch devices, say.
class ShowObjectDependingOnPlatform : public platform::Behaviour {
public:
    enum class WhatToDo { Destroy, Disable, Enable };
    enum class Condition { IfIsInTheList, IfIsNotInTheList };

    platform::Handle<platform::GameObject> gameObjectTarget;
    std::vector<platform::PlatformKind> platformToShow;
    Condition condition = Condition::IfIsInTheList;
    WhatToDo whatToDo = WhatToDo::Destroy;

    static void Reflect(platform::Reflection<ShowObjectDependingOnPlatform>& r);

    void Awake() override;
};

PLATFORM_ENUM_NAMES(ShowObjectDependingOnPlatform::WhatToDo, "Destroy", "Disable", "Enable");
PLATFORM_ENUM_NAMES(ShowObjectDependingOnPlatform::Condition, "IfIsInTheList", "IfIsNotInTheList");
