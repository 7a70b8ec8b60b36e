#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/component_index.h"
#include "platform/core/engine_module.h"
#include "platform/core/field_codec.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/core/template_library.h"

namespace platform {

/// The world: loaded scenes, their objects, the frame loop, routines and the subsystems.
///
/// One engine exists at a time and is reachable as `Engine::current()`; creating one resets
/// game time.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& current();
    static bool exists();

    // Scenes -------------------------------------------------------------------------------
    /// The scene new objects go to; there is always one.
    Scene& activeScene();
    Scene& CreateScene(std::string name);
    void SetActiveScene(Scene& scene);
    /// Destroys every object of the scene (with their OnDisable/OnDestroy) and drops it.
    void UnloadScene(Scene& scene);
    /// Loaded scenes in load order, then the scene of objects that survive scene loads.
    std::vector<Scene*> scenes() const;
    Scene* FindScene(std::string_view name) const;
    /// Where objects marked to survive scene loads live.
    Scene& persistentScene() { return *m_persistent; }
    /// Moves the object's root to the persistent scene.
    void MarkPersistent(GameObject& object);
    /// Adds built roots to a scene and runs their Awake/OnEnable.
    void AddRoots(Scene& scene, std::vector<std::unique_ptr<GameObject>> roots);

    // Frame --------------------------------------------------------------------------------
    /// Runs one frame that lasted `realSeconds`.
    void Tick(float realSeconds);
    /// Runs frames of fixed length, for tests and headless runs.
    void RunFrames(int frames, float secondsPerFrame = 1.0f / 60.0f);

    // Subsystems ---------------------------------------------------------------------------
    template <class M>
    M& AddModule(std::unique_ptr<M> module);
    template <class M>
    M* module() const;

    // Object life --------------------------------------------------------------------------
    void Destroy(GameObject& object, float delaySeconds = 0.0f);
    void Destroy(Component& component, float delaySeconds = 0.0f);
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);
    /// A deep copy of `original` (a scene object or a template), awake before this returns.
    /// Without a parent it stands where the original stands in the world; under a parent it
    /// keeps the original's local placement unless `worldPositionStays`.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
    GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
    /// A detached deep copy: no scene, no callbacks yet.
    std::unique_ptr<GameObject> Clone(const GameObject& original);

    TemplateLibrary& templates() { return m_templates; }

    // Routines -----------------------------------------------------------------------------
    RoutineId StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Behaviour& owner);
    size_t routineCount() const;

    // Searches (scene order) ---------------------------------------------------------------
    /// Visits every object in scene order; inactive ones only when asked. A visitor that
    /// returns a bool ends the walk by returning true (found).
    template <class F>
    void ForEachObject(bool includeInactive, F&& visit) const;
    /// Every component that is a `T`, in scene order; costs in proportion to the components of
    /// the types that are, not to the scene.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    /// The first component in scene order that is a `T`, or nullptr.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    std::vector<Component*> FindObjectsOfType(std::string_view typeName, bool includeInactive = false) const;

    // Called by objects and behaviours ------------------------------------------------------
    void OnAttached(GameObject& object, Component& component);
    void OnActiveChanged(GameObject& object, bool wasActive);
    void OnEnabledChanged(Behaviour& behaviour);
    void OnParentChanged(GameObject& object, bool wasActive);
    /// The object entered a scene, left one, or moved in the hierarchy (it alone, not its children).
    void OnPlaced(GameObject& object);

private:
    struct RoutineEntry {
        RoutineId id;
        Routine::Handle coroutine;
        Handle<Behaviour> owner;
        const GameObject* object;
        bool stopped = false;
    };
    struct DelayedDestroy {
        Handle<GameObject> object;
        Handle<Component> component;
        double due;
    };

    /// Visits `object` and its subtree, `object` being in a scene and its parent, if any,
    /// visited; true once a visitor said it found what it looks for.
    template <class F>
    static bool VisitTree(GameObject& object, bool includeInactive, F& visit);
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void QueueStart(Behaviour& behaviour);
    void RunPendingStarts();
    void RunFixedStep();
    void RunRoutines();
    void ProcessDestruction();
    void DestroyNow(GameObject& object);
    /// Runs the object's OnDisable and OnDestroy and marks it destroyed, leaving it where it is;
    /// false when it was gone already.
    bool DestroyInPlace(GameObject& object);
    /// Destroys every root of the scene and moves them to the graveyard.
    void DestroyRoots(Scene& scene);
    void DestroyNow(Component& component);
    void MarkDestroyed(GameObject& object);
    void Unregister(Component& component);
    void RegisterBehaviour(Behaviour& behaviour);
    void CompactBehaviours();
    GameObject& Place(std::unique_ptr<GameObject> copy, Transform* parent, const Vector3* position, const Quaternion* rotation);
    void StopRoutinesOf(const GameObject& object);
    void MarkStopped(RoutineEntry& entry);
    /// Frees the stopped routines: after the frame's routine pass and its destruction, never per
    /// stop, so that stopping is constant time.
    void ReleaseRoutines();
    std::unique_ptr<GameObject> Detach(GameObject& object);
    void CloneInto(const GameObject& original, GameObject& copy, RemapTable& table);
    void CopyFields(const GameObject& original, GameObject& copy, const RemapTable& table);
    void UnloadAll();

    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::unique_ptr<Scene> m_persistent;
    Scene* m_active = nullptr;
    uint32_t m_scenesCreated = 0;
    /// Put in order by the searches, which are const to their callers.
    mutable ComponentIndex m_componentIndex;

    std::vector<std::unique_ptr<EngineModule>> m_modules;
    std::unordered_map<std::type_index, EngineModule*> m_modulesByType;

    /// Calls `hook` on every behaviour of the list that has started and is enabled.
    void RunHook(size_t list, void (Behaviour::*hook)());

    /// Per frame hook (`FrameHook` order: Update, FixedUpdate, LateUpdate), the behaviours whose
    /// type overrides it, in the order they woke; destroyed ones leave a gap until compacted.
    std::array<std::vector<Behaviour*>, 3> m_hookLists;
    bool m_behavioursDirty = false;
    std::vector<Handle<Behaviour>> m_pendingStarts;

    /// Running routines in the order of their ids; entries keep their address, so the index can
    /// point at them.
    std::vector<std::unique_ptr<RoutineEntry>> m_routines;
    /// The running routines of each object, so that stopping an object's routines does not scan
    /// every routine: leaving a crowded scene stops thousands.
    /// One node a routine (most objects run one), not a node and a list an object.
    std::unordered_multimap<const GameObject*, RoutineEntry*> m_routinesByObject;
    size_t m_stoppedRoutines = 0;
    RoutineId m_nextRoutine = 0;
    int m_routinePassDepth = 0;

    std::vector<Handle<GameObject>> m_destroyQueue;
    std::vector<Handle<Component>> m_componentDestroyQueue;
    std::vector<DelayedDestroy> m_delayed;
    std::vector<std::unique_ptr<GameObject>> m_deadObjects;
    std::vector<std::unique_ptr<Component>> m_deadComponents;
    /// Unloaded scenes, kept while their dead objects, which still point at them, wait to be freed.
    std::vector<std::unique_ptr<Scene>> m_unloadedScenes;

    double m_fixedAccumulator = 0.0;
    TemplateLibrary m_templates;
};

// Free functions the game uses, acting on the current engine.
void Destroy(GameObject* object, float delaySeconds = 0.0f);
void Destroy(Component* component, float delaySeconds = 0.0f);
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr);
void DontDestroyOnLoad(GameObject* object);
/// Keeps `object` across scene loads as its own root: an object inside another (a manager that a
/// template places in a canvas) leaves its parent first. Call it once the object has started,
/// not while it wakes, when its parent may still be waking its children.
void KeepAcrossSceneLoadsAsARoot(GameObject* object);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Engine::current().FindObjectsOfType<T>(includeInactive);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Engine::current().FindObjectOfType<T>(includeInactive);
}

template <class M>
M& Engine::AddModule(std::unique_ptr<M> module) {
    M& added = *module;
    m_modulesByType[std::type_index(typeid(M))] = module.get();
    m_modules.push_back(std::move(module));
    return added;
}

template <class M>
M* Engine::module() const {
    const auto found = m_modulesByType.find(std::type_index(typeid(M)));
    return found == m_modulesByType.end() ? nullptr : static_cast<M*>(found->second);
}

template <class F>
bool Engine::VisitTree(GameObject& object, bool includeInactive, F& visit) {
    if (object.isDestroyed()) return false;
    if (!includeInactive && !object.activeSelf()) return false;
    if constexpr (std::is_same_v<std::invoke_result_t<F&, GameObject&>, bool>) {
        if (visit(object)) return true;
    } else {
        visit(object);
    }
    for (const auto& child : object.transform().m_children)
        if (VisitTree(*child, includeInactive, visit)) return true;
    return false;
}

namespace detail {
/// Whether `component` is a `T`.
template <class T>
bool Is(const Component& component) {
    if constexpr (std::is_base_of_v<T, Component>) return true;
    else return dynamic_cast<const T*>(&component) != nullptr;
}
} // namespace detail

template <class F>
void Engine::ForEachObject(bool includeInactive, F&& visit) const {
    for (Scene* scene : scenes())
        for (GameObject* root : scene->GetRootGameObjects())
            if (VisitTree(*root, includeInactive, visit)) return;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    static_assert(std::is_base_of_v<Component, T>, "a search by type finds components");
    const std::vector<Component*> found = m_componentIndex.Find(typeid(T), &detail::Is<T>, includeInactive, false);
    std::vector<T*> typed;
    typed.reserve(found.size());
    for (Component* component : found) typed.push_back(static_cast<T*>(component));
    return typed;
}

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    static_assert(std::is_base_of_v<Component, T>, "a search by type finds components");
    const std::vector<Component*> found = m_componentIndex.Find(typeid(T), &detail::Is<T>, includeInactive, true);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
}

} // namespace platform
