#include "settings/object_data.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"

void ObjectData::Reflect(platform::Reflection<ObjectData>& r) {
    PLATFORM_FIELD(r, type);
    PLATFORM_FIELD(r, name);
    PLATFORM_FIELD(r, gameObjectWithTheComponent);
    PLATFORM_FIELD(r, action1OnEnable);
    PLATFORM_FIELD(r, action1OnDisable);
    PLATFORM_FIELD(r, action2OnEnable);
    PLATFORM_FIELD(r, action2OnDisable);
}

void ObjectData::Bind() {
    objectFound.reset();
    componentFound.reset();
    scriptFound.reset();
    if (type == Type::GameObject) {
        objectFound = platform::GameObject::Find(name, true);
        return;
    }
    platform::GameObject* carrier = platform::GameObject::Find(gameObjectWithTheComponent, true);
    platform::Component* component = carrier ? carrier->GetComponent(name) : nullptr;
    // A component that is not a behaviour fails the cast, so a Script target naming one stays
    // empty.
    if (type == Type::Component) componentFound = component;
    else scriptFound = dynamic_cast<platform::Behaviour*>(component);
}

void ObjectData::Apply(bool on) {
    const Actions1 action1 = on ? action1OnEnable : action1OnDisable;
    if (platform::GameObject* object = objectFound.get(); object && type == Type::GameObject) {
        if (action1 == Actions1::Disable) object->SetActive(false);
        else if (action1 == Actions1::Enable) object->SetActive(true);
        else if (action1 == Actions1::Destroy) platform::Destroy(object);
    } else if (platform::Component* component = componentFound.get(); component && type == Type::Component) {
        // Component targets read only the second pair of actions; the first pair has no effect on
        // them.
        if ((on ? action2OnEnable : action2OnDisable) == Actions2::Destroy) platform::Destroy(component);
    } else if (platform::Behaviour* script = scriptFound.get(); script && type == Type::Script) {
        if (action1 == Actions1::Disable) script->setEnabled(false);
        else if (action1 == Actions1::Enable) script->setEnabled(true);
        else if (action1 == Actions1::Destroy) platform::Destroy(script);
    }
}
