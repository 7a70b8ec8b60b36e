#include "platform/core/game_object.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/scene.h"

namespace platform {

GameObject& GameObject::Create(std::string name, Transform* parent) {
    Engine& engine = Engine::current();
    auto object = std::make_unique<GameObject>(std::move(name));
    // Taken before the unique_ptr is moved away; the object stays at the same address under its
    // new owner.
    GameObject& created = *object;
    if (parent) {
        // Only a parent already in a scene leads to a notification here. The `false` passed below
        // says that the new object was not active before.
        const bool parentLive = parent->gameObject().scene() != nullptr;
        parent->AddChild(std::move(object));
        if (parentLive) engine.OnActiveChanged(created, false);
    } else {
        std::vector<std::unique_ptr<GameObject>> roots;
        roots.push_back(std::move(object));
        engine.AddRoots(engine.activeScene(), std::move(roots));
    }
    return created;
}

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {
    auto transform = std::make_unique<Transform>();
    m_transform = transform.get();
    // The registry result is dereferenced unchecked, so Transform must be registered before the
    // first object is built. `m_scene` is still null, so this Attach does not notify the engine.
    Attach(std::move(transform), *ComponentRegistry::instance().Find(typeid(Transform)));
}

GameObject::~GameObject() = default;

Scene* GameObject::scene() const { return m_scene; }

// Recurses towards the root and stops at the first object that is switched off or outside a scene.
bool GameObject::activeInHierarchy() const {
    if (!m_scene || !m_activeSelf) return false;
    const Transform* parent = m_transform->parent();
    return !parent || parent->gameObject().activeInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    // Read before the flag changes, since afterwards it would give the new state. Under an
    // inactive parent it is false, even though this object's own flag may have been true.
    const bool wasActive = activeInHierarchy();
    m_activeSelf = active;
    if (m_scene && Engine::exists()) Engine::current().OnActiveChanged(*this, wasActive);
}

void GameObject::SetSceneRecursive(Scene* scene) {
    const bool wasInScene = m_scene != nullptr;
    m_scene = scene;
    if (wasInScene || scene) Engine::current().OnPlaced(*this);
    for (const auto& child : m_transform->m_children) child->SetSceneRecursive(scene);
}

Component& GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    Component& attached = *component;
    // Both pointers must be set before OnAttached, because Component's accessors dereference them
    // unchecked. For the same reason a component's constructor cannot use them.
    attached.m_gameObject = this;
    attached.m_type = &type;
    m_components.push_back(std::move(component));
    // Bumps the versions before the engine is told, so code reached from OnAttached already sees
    // cached lookups as stale.
    ComponentsChanged();
    if (m_scene && Engine::exists()) Engine::current().OnAttached(*this, attached);
    return attached;
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const TypeInfo* type = ComponentRegistry::instance().Find(typeName);
    if (!type || type->isAbstract()) {
        Log::Error("object '" + name + "': cannot add a component of unknown type '" + std::string(typeName) + "'");
        return nullptr;
    }
    // An object has one Transform, so asking for another returns the existing one.
    if (type->name() == "Transform") return m_transform;
    return &Attach(type->Create(), *type);
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    for (const auto& component : m_components) {
        if (!component->isDestroyed() && component->typeInfo().isA(typeName)) return component.get();
    }
    return nullptr;
}

std::vector<Component*> GameObject::AllComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> found;
    // `T` is Component here, so the cast accepts every component not yet destroyed. Without
    // `includeInactive`, an inactive object cuts off its whole subtree.
    CollectInChildren(found, includeInactive, false);
    return found;
}

GameObject* GameObject::Find(std::string_view path) { return Find(path, false); }

GameObject* GameObject::Find(std::string_view path, bool includeInactive) {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) {
        GameObject* result = nullptr;
        Engine::current().ForEachObject(includeInactive, [&](GameObject& object) {
            if (object.name == path) result = &object;
            return result != nullptr;
        });
        return result;
    }
    // A path starts at a root: only the roots need looking at, not every object under them.
    const std::string_view rootName = path.substr(0, slash);
    for (Scene* scene : Engine::current().scenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->name != rootName || (!includeInactive && !root->activeSelf())) continue;
            Transform* found = root->transform().Find(path.substr(slash + 1));
            if (found && (includeInactive || found->gameObject().activeInHierarchy())) return &found->gameObject();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* result = nullptr;
    Engine::current().ForEachObject(false, [&](GameObject& object) {
        if (object.tag == tag) result = &object;
        return result != nullptr;
    });
    return result;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> result;
    Engine::current().ForEachObject(false, [&](GameObject& object) {
        if (object.tag == tag) result.push_back(&object);
    });
    return result;
}

// Component accessors that need the object.
Transform& Component::transform() const { return m_gameObject->transform(); }
const std::string& Component::name() const { return m_gameObject->name; }
const std::string& Component::tag() const { return m_gameObject->tag; }
bool Component::CompareTag(std::string_view other) const { return m_gameObject->tag == other; }
const std::string& Component::typeName() const { return m_type->name(); }
Component* Component::GetComponent(std::string_view typeName) const { return m_gameObject->GetComponent(typeName); }

} // namespace platform
