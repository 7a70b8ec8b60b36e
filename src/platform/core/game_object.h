#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/transform.h"

namespace platform {

class Scene;

/// An object of a scene: a name, a tag, a layer, an active flag, a transform and components.
class GameObject {
public:
    /// Creates an active object at the root of the active scene (or under `parent`).
    static GameObject& Create(std::string name, Transform* parent = nullptr);

    explicit GameObject(std::string name = "GameObject");
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() const { return *m_transform; }
    Scene* scene() const;
    bool activeSelf() const { return m_activeSelf; }
    /// Active itself, all its ancestors active, and in a scene.
    bool activeInHierarchy() const;
    /// Activates or deactivates the object; OnEnable/OnDisable run down the hierarchy.
    void SetActive(bool active);
    bool CompareTag(std::string_view other) const { return tag == other; }
    bool isDestroyed() const { return m_destroyed; }
    const std::shared_ptr<int>& lifeToken() const { return m_life; }

    /// Adds a component; on an active object its Awake and OnEnable run before this returns.
    template <class T>
    T& AddComponent();
    /// Adds a component of a registered type; nullptr (and an error line) for an unknown name.
    Component* AddComponent(std::string_view typeName);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// The first component whose registered type is `typeName` or derives from it.
    Component* GetComponent(std::string_view typeName) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    /// Every component in hierarchy order, this object's first.
    std::vector<Component*> AllComponentsInChildren(bool includeInactive) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }
    /// Changes whenever a component is added or removed, so subsystems can cache lookups.
    uint32_t componentsVersion() const { return m_componentsVersion; }
    /// Changes whenever any object's components change: while it stands still, no cache keyed
    /// on `componentsVersion` needs checking.
    static uint64_t componentsEpoch() { return s_componentsEpoch; }
    /// Changes whenever any object gains or loses a component or a child, moves among its
    /// siblings, is activated, deactivated or destroyed, or has a behaviour enabled or disabled:
    /// while it stands still, a cache of what lies where in the hierarchy is current.
    static uint64_t structureEpoch() { return s_structureEpoch; }

    /// The first active object with that name ("a/b" for a path from a root), in scene order.
    static GameObject* Find(std::string_view name);
    /// The same, also among inactive objects when `includeInactive`.
    static GameObject* Find(std::string_view name, bool includeInactive);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Engine;
    friend class Transform;
    friend class Scene;

    Component& Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    void ComponentsChanged() {
        ++m_componentsVersion;
        ++s_componentsEpoch;
        StructureChanged();
    }
    static void StructureChanged() { ++s_structureEpoch; }
    /// Puts the object and its subtree in `scene` (nullptr: in none), where they now stand in
    /// the hierarchy; also after a move within the scene, so that searches see the new order.
    void SetSceneRecursive(Scene* scene);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    Scene* m_scene = nullptr;
    uint32_t m_componentsVersion = 0;
    inline static uint64_t s_componentsEpoch = 0;
    inline static uint64_t s_structureEpoch = 0;
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
    bool m_activeSelf = true;
    bool m_destroyed = false;
    bool m_destroyQueued = false;
    /// The index among its siblings when last counted; checked before use.
    mutable uint32_t m_siblingIndex = 0;
};

/// The registered description of a C++ component type (a field-less one when unregistered).
const TypeInfo& typeInfoFor(const std::type_info& type, std::unique_ptr<Component> (*create)(), bool isBehaviour, HookSet hooks);

template <class T>
T& GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    static_assert(!std::is_same_v<T, Transform>, "every object already has its Transform");
    const TypeInfo& type = typeInfoFor(typeid(T), [] { return std::unique_ptr<Component>(new T()); }, std::is_base_of_v<Behaviour, T>,
                                       HooksOf<T>());
    return static_cast<T&>(Attach(std::make_unique<T>(), type));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : m_components) {
        if (component->isDestroyed()) continue;
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& component : m_components) {
        if (component->isDestroyed()) continue;
        if (auto* typed = dynamic_cast<T*>(component.get())) result.push_back(typed);
    }
    return result;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& component : m_components) {
        if (component->isDestroyed()) continue;
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            out.push_back(typed);
            if (firstOnly) return;
        }
    }
    for (const auto& child : m_transform->m_children) {
        if (child->isDestroyed()) continue;
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = m_transform; t; t = t->parent()) {
        if (T* found = t->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}

} // namespace platform
