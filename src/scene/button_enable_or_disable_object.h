#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {
class GameObject;
}

/// A UI button that switches an object on when it is off and off when it is on.
class ButtonEnableOrDisableObject : public platform::Behaviour {
public:
    platform::Handle<platform::GameObject> gameObjectToSwitch;

    static void Reflect(platform::Reflection<ButtonEnableOrDisableObject>& r);

    void OnPointerClick(const platform::PointerEventData& eventData) override;
};
