#pragma once

#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handle.h"

namespace platform {

class GameObject;
class Transform;
class TypeInfo;
class Collider2D;
class Collision2D;
class Collider;
class Collision;
struct PointerEventData;

/// A piece of an object: data and behaviour attached to a `GameObject`.
///
/// The engine calls these hooks with fixed meanings:
/// - `Awake`: once, when the object is first active in a scene (inside its creation, before
///   `Instantiate` returns; at a scene load every `Awake`/`OnEnable` runs before any `Start`);
/// - `OnEnable` / `OnDisable`: when the component starts or stops taking part (object activated
///   or deactivated, behaviour enabled or disabled, destruction);
/// - `OnDestroy`: once, when a component that had awoken is destroyed.
/// Frame hooks (`Start`, `Update`, ...) are the business of `Behaviour`.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() { assert(m_indexSlot == notIndexed && "a component leaves the engine's index before it is freed"); }

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    /// The registered description of this component's type.
    const TypeInfo& typeInfo() const { return *m_type; }
    const std::string& typeName() const;

    /// Only behaviours can be switched off; every other component is always enabled.
    virtual bool isBehaviour() const { return false; }
    bool isDestroyed() const { return m_destroyed; }
    const std::shared_ptr<int>& lifeToken() const { return m_life; }

    template <class T>
    T* GetComponent() const;
    Component* GetComponent(std::string_view typeName) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// The index slot of a component not in the engine's index by type.
    static constexpr uint32_t notIndexed = UINT32_MAX;

private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentRegistry;
    friend class ComponentIndex;

    GameObject* m_gameObject = nullptr;
    const TypeInfo* m_type = nullptr;
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
    bool m_destroyed = false;
    bool m_awoken = false;
    /// OnEnable has run and OnDisable has not since.
    bool m_enabledCalled = false;
    /// Its place in the list of its type in the engine's `ComponentIndex`.
    uint32_t m_indexSlot = notIndexed;
};

} // namespace platform
