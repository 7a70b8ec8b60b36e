#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/device/platform_kind.h"

/// Destroys, hides or shows an object, when it is created, depending on whether the platform
/// the game runs on is in a list.
class ShowObjectDependingOnPlatform : public platform::Behaviour {
public:
    PLATFORM_NESTED_ENUM(WhatToDo, Destroy = 0, Disable = 1, Enable = 2);
    PLATFORM_NESTED_ENUM(Condition, IfIsInTheList = 0, IfIsNotInTheList = 1);

    platform::Handle<platform::GameObject> gameObjectTarget;
    std::vector<platform::PlatformKind> platformToShow;
    Condition condition = Condition::IfIsInTheList;
    WhatToDo whatToDo = WhatToDo::Destroy;

    static void Reflect(platform::Reflection<ShowObjectDependingOnPlatform>& r);

    void Awake() override;
};
