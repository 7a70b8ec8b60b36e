#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

/// One target of a game option: a scene object, a component or a behaviour, found by name,
/// and what happens to it when the option turns on or off.
struct ObjectData {
    PLATFORM_NESTED_ENUM(Type, GameObject = 0, Component = 1, Script = 2);
    /// For objects and behaviours.
    PLATFORM_NESTED_ENUM(Actions1, NONE = 0, Destroy = 1, Enable = 2, Disable = 3);
    /// For components, which have no enabled flag.
    PLATFORM_NESTED_ENUM(Actions2, NONE = 0, Destroy = 1);

    Type type = Type::GameObject;
    /// The object's name, or the component's type name.
    std::string name;
    platform::Handle<platform::GameObject> objectFound;
    platform::Handle<platform::Component> componentFound;
    platform::Handle<platform::Behaviour> scriptFound;
    /// The object that carries a `Component` or `Script` target.
    std::string gameObjectWithTheComponent;
    Actions1 action1OnEnable = Actions1::NONE;
    Actions1 action1OnDisable = Actions1::NONE;
    Actions2 action2OnEnable = Actions2::NONE;
    Actions2 action2OnDisable = Actions2::NONE;

    static void Reflect(platform::Reflection<ObjectData>& r);

    /// Looks the target up in the scene, inactive objects included.
    void Bind();
    /// Applies the action for the option being `on`.
    void Apply(bool on);
};
