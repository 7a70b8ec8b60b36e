#include "platform/core/engine.h"

#include <algorithm>
#include <cassert>

#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"

namespace platform {

namespace {

Engine* currentEngine = nullptr;

/// The frame hooks in the order of the engine's hook lists.
constexpr std::array<FrameHook, 3> listedHooks{FrameHook::Update, FrameHook::FixedUpdate, FrameHook::LateUpdate};
// These numbers index listedHooks, m_hookLists and each behaviour's m_slots alike, so they must
// change together with the order of listedHooks.
constexpr size_t updateList = 0;
constexpr size_t fixedUpdateList = 1;
constexpr size_t lateUpdateList = 2;

/// A component takes part (OnEnable has a meaning for it) when it is enabled; only behaviours
/// can be switched off.
bool wantsEnabled(const Component& component) {
    return !component.isBehaviour() || static_cast<const Behaviour&>(component).enabled();
}

} // namespace

Engine::Engine() : m_persistent(std::make_unique<Scene>("DontDestroyOnLoad", UINT32_MAX)) {
    assert(!currentEngine && "only one engine exists at a time");
    currentEngine = this;
    Time::Reset();
    m_active = &CreateScene("Untitled");
}

// UnloadAll runs OnDisable and OnDestroy, which may still call into modules or reach the engine
// through current(). That is why the modules go after it and the pointer is cleared last.
Engine::~Engine() {
    UnloadAll();
    m_modules.clear();
    m_modulesByType.clear();
    currentEngine = nullptr;
}

Engine& Engine::current() {
    assert(currentEngine && "no engine exists");
    return *currentEngine;
}

bool Engine::exists() { return currentEngine != nullptr; }

// Scenes ------------------------------------------------------------------------------------

Scene& Engine::activeScene() { return *m_active; }

Scene& Engine::CreateScene(std::string name) {
    m_scenes.push_back(std::make_unique<Scene>(std::move(name), m_scenesCreated++));
    return *m_scenes.back();
}

void Engine::SetActiveScene(Scene& scene) { m_active = &scene; }

std::vector<Scene*> Engine::scenes() const {
    std::vector<Scene*> all;
    all.reserve(m_scenes.size() + 1);
    for (const auto& scene : m_scenes) all.push_back(scene.get());
    all.push_back(m_persistent.get());
    return all;
}

Scene* Engine::FindScene(std::string_view name) const {
    for (const auto& scene : m_scenes)
        if (scene->name() == name) return scene.get();
    return nullptr;
}

// The scene stays listed while its objects' hooks run. Its position is looked up only afterwards,
// because a hook that creates a scene may move the storage of m_scenes.
void Engine::UnloadScene(Scene& scene) {
    if (&scene == m_persistent.get()) return;
    DestroyRoots(scene);
    const auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == m_scenes.end()) return;
    // The scene object is kept until its dead objects have been released, since they may still
    // point to it.
    m_unloadedScenes.push_back(std::move(*it));
    m_scenes.erase(it);
    // An active scene that was unloaded is replaced by the first one left. With A and B loaded and
    // A active, unloading A makes B active; unloading B as well creates a new "Untitled".
    if (m_active == m_unloadedScenes.back().get()) m_active = m_scenes.empty() ? &CreateScene("Untitled") : m_scenes.front().get();
}

void Engine::UnloadAll() {
    while (!m_scenes.empty()) {
        Scene& scene = *m_scenes.front();
        // Objects created without a parent go to the active scene. Making the dying scene active
        // means that whatever its hooks create lands where DestroyRoots will still find it.
        m_active = &scene;
        DestroyRoots(scene);
        m_unloadedScenes.push_back(std::move(m_scenes.front()));
        m_scenes.erase(m_scenes.begin());
    }
    // Persistent objects go last, so hooks in the ordinary scenes can still use them.
    DestroyRoots(*m_persistent);
    // Stopped coroutines are destroyed while the objects their frames may refer to are still in
    // memory.
    ReleaseRoutines();
    m_deadObjects.clear();
    m_unloadedScenes.clear();
    m_deadComponents.clear();
    m_templates.Clear();
}

void Engine::MarkPersistent(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    if (&root != &object) Log::Warning("object '" + object.name + "': only a root object survives scene loads; its root '" + root.name + "' is kept");
    Scene* from = root.scene();
    // An object outside any scene has no root list to move from, and one that is already
    // persistent needs no move.
    if (!from || from == m_persistent.get()) return;
    auto& roots = from->m_roots;
    const auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &root; });
    if (it == roots.end()) return;
    // Ownership is taken before the erase; erasing the entry first would delete the object.
    std::unique_ptr<GameObject> moved = std::move(*it);
    roots.erase(it);
    moved->SetSceneRecursive(m_persistent.get());
    m_persistent->m_roots.push_back(std::move(moved));
}

void Engine::AddRoots(Scene& scene, std::vector<std::unique_ptr<GameObject>> roots) {
    std::vector<GameObject*> added;
    for (auto& root : roots) {
        root->SetSceneRecursive(&scene);
        added.push_back(root.get());
        scene.m_roots.push_back(std::move(root));
    }
    GameObject::StructureChanged();
    // Every object is in place before the first Awake, so Awake may look anything up.
    for (GameObject* root : added) {
        Handle<GameObject> alive(root);
        if (alive) Activate(*root);
    }
}

// Frame -------------------------------------------------------------------------------------

void Engine::Tick(float realSeconds) {
    Clock& clock = Clock::get();
    // Caps a long stall and drops negative time: with a maximum of 0.1, a frame of 2 seconds
    // counts as 0.1 and one of -1 counts as 0. The maximum must not be below zero, as std::clamp
    // needs ordered bounds.
    const float counted = std::clamp(realSeconds, 0.0f, clock.maximumDeltaTime);
    clock.unscaledDeltaTime = counted;
    // Only game time is scaled. At a timeScale of 0 the fixed steps stop too, because the
    // accumulator no longer grows, while unscaledTime goes on.
    clock.deltaTime = counted * clock.timeScale;
    clock.unscaledTime += counted;
    clock.time += clock.deltaTime;
    ++clock.frameCount;

    for (auto& module : m_modules) module->BeginFrame();

    // Game time is saved up and spent in whole steps. fixedDeltaTime must be above zero, or the
    // loop below would not end.
    m_fixedAccumulator += clock.deltaTime;
    // A tolerance keeps float rounding from dropping a step that is exactly due.
    while (m_fixedAccumulator + 1e-6 >= clock.fixedDeltaTime) {
        m_fixedAccumulator -= clock.fixedDeltaTime;
        RunFixedStep();
    }
    // The share of a step left over: from an empty accumulator, a deltaTime of 0.05 with steps of
    // 0.02 runs two steps and leaves 0.01, so the fraction is 0.5. The clamp covers the slightly
    // negative rest that the tolerance can leave.
    const auto stepFraction = static_cast<float>(std::clamp(m_fixedAccumulator / clock.fixedDeltaTime, 0.0, 1.0));
    for (auto& module : m_modules) module->AfterFixedSteps(stepFraction);

    // A frame may have had no fixed step, and the steps may have queued new Starts, so the queue
    // is emptied again before Update.
    RunPendingStarts();
    RunHook(updateList, &Behaviour::Update);
    RunHook(lateUpdateList, &Behaviour::LateUpdate);
    RunRoutines();
    // Destruction follows the hooks and routines, so what they asked to destroy goes this frame.
    // The modules' EndFrame and Draw run after that memory is released and must not use raw
    // pointers to it.
    ProcessDestruction();
    for (auto& module : m_modules) module->EndFrame();
    for (auto& module : m_modules) module->Draw();
}

void Engine::RunFrames(int frames, float secondsPerFrame) {
    for (int i = 0; i < frames; ++i) Tick(secondsPerFrame);
}

void Engine::RunFixedStep() {
    Clock& clock = Clock::get();
    clock.inFixedStep = true;
    // RunHook passes over behaviours that have not started, so Starts come first to let new ones
    // take part in this step.
    RunPendingStarts();
    RunHook(fixedUpdateList, &Behaviour::FixedUpdate);
    for (auto& module : m_modules) module->FixedStep(clock.fixedDeltaTime);
    // fixedTime moves on after the hooks, so during a step it still holds the time at which the
    // step began.
    clock.fixedTime += clock.fixedDeltaTime;
    clock.inFixedStep = false;
}

void Engine::RunHook(size_t list, void (Behaviour::*hook)()) {
    // By index: a hook may wake behaviours, which join the end of the list.
    const std::vector<Behaviour*>& behaviours = m_hookLists[list];
    // The size is read again on each turn, so behaviours added by a hook are reached, but they are
    // skipped until RunPendingStarts has started them.
    for (size_t i = 0; i < behaviours.size(); ++i) {
        Behaviour* behaviour = behaviours[i];
        if (behaviour && behaviour->m_enabledCalled && behaviour->m_started) (behaviour->*hook)();
    }
}

// The queued flag keeps a behaviour that is switched off and on again before its Start from being
// queued twice.
void Engine::QueueStart(Behaviour& behaviour) {
    if (behaviour.m_started || behaviour.m_startQueued) return;
    behaviour.m_startQueued = true;
    m_pendingStarts.emplace_back(&behaviour);
}

void Engine::RunPendingStarts() {
    // Starts may create objects whose own Start must also run before the first Update.
    while (!m_pendingStarts.empty()) {
        // The batch is swapped out because Start may queue more behaviours, which would otherwise
        // grow the vector being walked.
        std::vector<Handle<Behaviour>> batch;
        batch.swap(m_pendingStarts);
        for (const auto& handle : batch) {
            Behaviour* behaviour = handle.get();
            if (!behaviour) continue;
            // Cleared even when Start is skipped, so a behaviour disabled in the meantime can be
            // queued again by its next OnEnable.
            behaviour->m_startQueued = false;
            if (behaviour->m_started || !behaviour->m_enabledCalled) continue;
            // Set before the call, so that toggling the behaviour inside its own Start does not
            // queue it again.
            behaviour->m_started = true;
            behaviour->Start();
        }
    }
}

// Lifecycle ---------------------------------------------------------------------------------

void Engine::OnAttached(GameObject& object, Component& component) {
    if (!object.isDestroyed()) m_componentIndex.Add(component);
    if (!object.activeInHierarchy()) return;
    Handle<Component> alive(&component);
    if (component.isBehaviour()) RegisterBehaviour(static_cast<Behaviour&>(component));
    component.m_awoken = true;
    component.Awake();
    if (!alive || !object.activeInHierarchy()) return;
    if (wantsEnabled(component) && !component.m_enabledCalled) {
        component.m_enabledCalled = true;
        component.OnEnable();
        if (alive && component.isBehaviour()) QueueStart(static_cast<Behaviour&>(component));
    }
}

// Wakes an object's components in order and then its active children, parents before children.
// Awake runs once per component because m_awoken is not reset, while OnEnable runs on each
// activation.
void Engine::Activate(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    Handle<GameObject> objectAlive(&object);
    for (size_t i = 0; i < object.m_components.size(); ++i) {
        Component& component = *object.m_components[i];
        if (component.isDestroyed()) continue;
        Handle<Component> alive(&component);
        if (!component.m_awoken) {
            component.m_awoken = true;
            if (component.isBehaviour()) RegisterBehaviour(static_cast<Behaviour&>(component));
            component.Awake();
            // A hook that switched the object off has already run Deactivate. Going on would send
            // OnEnable to components of an inactive object.
            if (!objectAlive || !object.activeInHierarchy()) return;
            if (!alive) continue;
        }
        if (wantsEnabled(component) && !component.m_enabledCalled) {
            component.m_enabledCalled = true;
            component.OnEnable();
            if (!objectAlive || !object.activeInHierarchy()) return;
            if (alive && component.isBehaviour()) QueueStart(static_cast<Behaviour&>(component));
        }
    }
    for (size_t i = 0; i < object.m_transform->m_children.size(); ++i) {
        GameObject& child = *object.m_transform->m_children[i];
        if (!child.isDestroyed() && child.m_activeSelf) Activate(child);
        if (!objectAlive || !object.activeInHierarchy()) return;
    }
}

// Undoes Activate: OnDisable goes only to components whose OnEnable was called, and the flag is
// cleared first so nested calls do not repeat it.
void Engine::Deactivate(GameObject& object) {
    Handle<GameObject> objectAlive(&object);
    StopRoutinesOf(object);
    for (size_t i = 0; i < object.m_components.size(); ++i) {
        Component& component = *object.m_components[i];
        if (!component.m_enabledCalled) continue;
        component.m_enabledCalled = false;
        component.OnDisable();
        if (!objectAlive) return;
    }
    for (size_t i = 0; i < object.m_transform->m_children.size(); ++i) {
        GameObject& child = *object.m_transform->m_children[i];
        // A child with its own flag off was already inactive, so its subtree has nothing to undo.
        if (child.m_activeSelf) Deactivate(child);
    }
}

void Engine::OnActiveChanged(GameObject& object, bool wasActive) {
    GameObject::StructureChanged();
    const bool isActive = object.activeInHierarchy();
    if (isActive && !wasActive) Activate(object);
    else if (!isActive && wasActive) Deactivate(object);
}

void Engine::OnParentChanged(GameObject& object, bool wasActive) { OnActiveChanged(object, wasActive); }

void Engine::OnPlaced(GameObject& object) { m_componentIndex.Place(object); }

void Engine::OnEnabledChanged(Behaviour& behaviour) {
    GameObject::StructureChanged();
    if (!behaviour.m_awoken || !behaviour.gameObject().activeInHierarchy()) return;
    if (behaviour.m_enabled && !behaviour.m_enabledCalled) {
        behaviour.m_enabledCalled = true;
        Handle<Component> alive(&behaviour);
        behaviour.OnEnable();
        if (alive) QueueStart(behaviour);
    } else if (!behaviour.m_enabled && behaviour.m_enabledCalled) {
        behaviour.m_enabledCalled = false;
        behaviour.OnDisable();
    }
}

// Destruction -------------------------------------------------------------------------------

void Engine::Destroy(GameObject& object, float delaySeconds) {
    if (object.isDestroyed()) return;
    if (delaySeconds > 0.0f) {
        // The entry holds a handle, so an object that is gone earlier is simply dropped. A delay
        // of 2.5 asked for at time 10 falls due at 12.5 on the scaled or unscaled clock that
        // Time::time() reads.
        m_delayed.push_back({Handle<GameObject>(&object), {}, Time::time() + delaySeconds});
        return;
    }
    if (object.m_destroyQueued) return;
    object.m_destroyQueued = true;
    m_destroyQueue.emplace_back(&object);
}

void Engine::Destroy(Component& component, float delaySeconds) {
    if (component.isDestroyed()) return;
    // Activation, cloning and destruction all dereference the object's transform, so it must last
    // as long as the object.
    if (&component == &component.gameObject().transform()) {
        Log::Error("object '" + component.name() + "': a transform cannot be removed; destroy the object instead");
        return;
    }
    if (delaySeconds > 0.0f) {
        m_delayed.push_back({{}, Handle<Component>(&component), Time::time() + delaySeconds});
        return;
    }
    // Queuing a component twice does no harm, because DestroyNow returns at once for one already
    // destroyed.
    m_componentDestroyQueue.emplace_back(&component);
}

// The hooks run before this returns, but the object's memory stays until the dead lists are
// cleared, so callers further up the stack do not lose it.
void Engine::DestroyImmediate(GameObject& object) { DestroyNow(object); }

void Engine::DestroyImmediate(Component& component) {
    if (&component == &component.gameObject().transform()) {
        Log::Error("object '" + component.name() + "': a transform cannot be removed; destroy the object instead");
        return;
    }
    DestroyNow(component);
}

void Engine::ProcessDestruction() {
    const double now = Time::time();
    for (auto it = m_delayed.begin(); it != m_delayed.end();) {
        // The small tolerance lets an entry go on the frame it falls due despite rounding.
        if (it->due > now + 1e-9) {
            ++it;
            continue;
        }
        if (GameObject* object = it->object.get()) m_destroyQueue.emplace_back(object);
        if (Component* component = it->component.get()) m_componentDestroyQueue.emplace_back(component);
        it = m_delayed.erase(it);
    }
    // OnDestroy may destroy more; everything asked for this frame goes this frame.
    while (!m_destroyQueue.empty() || !m_componentDestroyQueue.empty()) {
        // Both queues are swapped out before being walked, since OnDestroy may add to them; the
        // outer loop picks up the additions.
        std::vector<Handle<Component>> components;
        components.swap(m_componentDestroyQueue);
        for (const auto& handle : components)
            if (Component* component = handle.get()) DestroyNow(*component);
        std::vector<Handle<GameObject>> objects;
        objects.swap(m_destroyQueue);
        for (const auto& handle : objects)
            if (GameObject* object = handle.get()) DestroyNow(*object);
    }
    // Slots may be renumbered here because the frame's RunHook loops have finished. Coroutines are
    // then released before the objects their frames may refer to.
    CompactBehaviours();
    if (m_routinePassDepth == 0) ReleaseRoutines();
    m_deadComponents.clear();
    m_deadObjects.clear();
    m_unloadedScenes.clear();
}

// The hooks run while the object is still in the tree; only then is it taken from its owner. When
// DestroyInPlace returns false, an earlier or nested call has dealt with the object.
void Engine::DestroyNow(GameObject& object) {
    if (DestroyInPlace(object))
        if (auto owned = Detach(object)) m_deadObjects.push_back(std::move(owned));
}

bool Engine::DestroyInPlace(GameObject& object) {
    if (object.isDestroyed()) return false;
    Handle<GameObject> alive(&object);
    if (object.activeInHierarchy()) {
        // Deactivate as a whole first: OnDisable everywhere, then OnDestroy everywhere.
        object.m_activeSelf = false;
        // With the object's own flag already off, the whole subtree counts as inactive, so
        // anything the OnDisable hooks add below it stays asleep.
        Deactivate(object);
        if (!alive) return false;
    }
    MarkDestroyed(object);
    return true;
}

void Engine::DestroyRoots(Scene& scene) {
    // The hooks may add roots to the scene or take some out; the passes go on until every root
    // has gone.
    auto alive = [&scene] { return std::any_of(scene.m_roots.begin(), scene.m_roots.end(), [](const auto& root) { return !root->isDestroyed(); }); };
    while (alive()) {
        // Destroyed roots stay in the list, so the index holds, and a root added by a hook is
        // reached by this pass or the next.
        for (size_t i = 0; i < scene.m_roots.size(); ++i) DestroyInPlace(*scene.m_roots[i]);
    }
    // All at once: taking each root out of the list one by one would make an unload quadratic.
    for (auto& root : scene.m_roots) m_deadObjects.push_back(std::move(root));
    scene.m_roots.clear();
}

void Engine::MarkDestroyed(GameObject& object) {
    object.m_destroyed = true;
    GameObject::StructureChanged();
    // Listeners bound to the object end with it, not when its memory goes at the frame's end.
    object.m_life.reset();
    // By index: OnDestroy may add components or children.
    for (size_t i = 0; i < object.m_components.size(); ++i) {
        Component& component = *object.m_components[i];
        if (component.m_destroyed) continue;
        if (component.m_awoken) component.OnDestroy();
        Unregister(component);
    }
    for (size_t i = 0; i < object.m_transform->m_children.size(); ++i) {
        GameObject& child = *object.m_transform->m_children[i];
        if (!child.m_destroyed) MarkDestroyed(child);
    }
}

void Engine::DestroyNow(Component& component) {
    if (component.isDestroyed()) return;
    GameObject& object = component.gameObject();
    if (component.m_enabledCalled) {
        component.m_enabledCalled = false;
        component.OnDisable();
    }
    // OnDisable may have destroyed the component itself; the nested call then did the rest.
    if (component.isDestroyed()) return;
    if (component.m_awoken) component.OnDestroy();
    Unregister(component);
    auto& components = object.m_components;
    const auto it = std::find_if(components.begin(), components.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != components.end()) {
        // The component may be destroying itself from one of its own hooks, so its memory has to
        // outlive this call.
        m_deadComponents.push_back(std::move(*it));
        components.erase(it);
        object.ComponentsChanged();
    }
}

void Engine::Unregister(Component& component) {
    component.m_destroyed = true;
    component.m_life.reset();
    m_componentIndex.Remove(component);
    if (!component.isBehaviour()) return;
    auto& behaviour = static_cast<Behaviour&>(component);
    StopRoutinesOf(behaviour);
    for (size_t list = 0; list < m_hookLists.size(); ++list) {
        const size_t slot = behaviour.m_slots[list];
        if (slot < m_hookLists[list].size() && m_hookLists[list][slot] == &behaviour) {
            m_hookLists[list][slot] = nullptr;
            m_behavioursDirty = true;
        }
    }
}

// Called when a component first wakes, so it enters each list at most once. Types that do not run
// a hook stay out of its list and cost nothing per frame.
void Engine::RegisterBehaviour(Behaviour& behaviour) {
    for (size_t list = 0; list < m_hookLists.size(); ++list) {
        if (!behaviour.typeInfo().Runs(listedHooks[list])) continue;
        behaviour.m_slots[list] = m_hookLists[list].size();
        m_hookLists[list].push_back(&behaviour);
    }
}

void Engine::CompactBehaviours() {
    if (!m_behavioursDirty) return;
    for (size_t list = 0; list < m_hookLists.size(); ++list) {
        std::vector<Behaviour*>& behaviours = m_hookLists[list];
        std::erase(behaviours, nullptr);
        // Closing gaps moves the later entries, so slots are rewritten: in A, null, C the slot of
        // C goes from 2 to 1.
        for (size_t i = 0; i < behaviours.size(); ++i) behaviours[i]->m_slots[list] = i;
    }
    m_behavioursDirty = false;
}

std::unique_ptr<GameObject> Engine::Detach(GameObject& object) {
    std::vector<std::unique_ptr<GameObject>>* owners = nullptr;
    if (Transform* parent = object.transform().parent()) owners = &parent->m_children;
    else if (Scene* scene = object.scene()) owners = &scene->m_roots;
    if (!owners) return nullptr;
    const auto it = std::find_if(owners->begin(), owners->end(), [&](const auto& o) { return o.get() == &object; });
    if (it == owners->end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    owners->erase(it);
    GameObject::StructureChanged();
    return owned;
}

// Copies ------------------------------------------------------------------------------------

std::unique_ptr<GameObject> Engine::Clone(const GameObject& original) {
    // Two passes are needed: a field may refer to an object later in the tree, so the table must
    // hold every copied object and component before the first field is copied.
    RemapTable table;
    auto copy = std::make_unique<GameObject>(original.name);
    CloneInto(original, *copy, table);
    CopyFields(original, *copy, table);
    return copy;
}

void Engine::CloneInto(const GameObject& original, GameObject& copy, RemapTable& table) {
    table.objects[&original] = &copy;
    // The copy already has its own transform, so it is only entered in the table and its local
    // values are copied directly.
    table.components[&original.transform()] = &copy.transform();
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.m_activeSelf = original.m_activeSelf;
    Transform& transform = copy.transform();
    transform.m_localPosition = original.transform().m_localPosition;
    transform.m_localRotation = original.transform().m_localRotation;
    transform.m_localScale = original.transform().m_localScale;
    for (const auto& component : original.m_components) {
        if (component->isDestroyed() || component.get() == &original.transform()) continue;
        std::unique_ptr<Component> made = component->typeInfo().Create();
        Component* raw = made.get();
        // The type's factory sets up no owner here, so the links are filled in by hand. Awake is
        // not called; the copy sleeps until it is placed.
        raw->m_gameObject = &copy;
        raw->m_type = &component->typeInfo();
        copy.m_components.push_back(std::move(made));
        table.components[component.get()] = raw;
    }
    for (const auto& child : original.transform().m_children) {
        if (child->isDestroyed()) continue;
        auto childCopy = std::make_unique<GameObject>(child->name);
        CloneInto(*child, *childCopy, table);
        copy.transform().AddChild(std::move(childCopy));
    }
}

void Engine::CopyFields(const GameObject& original, GameObject& copy, const RemapTable& table) {
    for (const auto& component : original.m_components) {
        const auto found = table.components.find(component.get());
        // Components skipped by CloneInto have no entry, and the transform was already copied
        // there.
        if (found == table.components.end() || found->second == &copy.transform()) continue;
        for (const auto& field : component->typeInfo().fields()) field.Copy(*found->second, *component, table);
    }
    for (const auto& child : original.transform().m_children) {
        const auto found = table.objects.find(child.get());
        if (found != table.objects.end()) CopyFields(*child, *found->second, table);
    }
}

GameObject& Engine::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    const Transform& from = original.transform();
    // The copy keeps the original's local values, so they now apply relative to the new parent.
    // Otherwise the world pose is read and handed to Place.
    if (parent && !worldPositionStays) return Place(Clone(original), parent, nullptr, nullptr);
    const Vector3 position = from.position();
    const Quaternion rotation = from.rotation();
    GameObject& made = Place(Clone(original), parent, &position, &rotation);
    if (parent) made.transform().SetLocalScaleFromWorld(from.lossyScale());
    return made;
}

GameObject& Engine::Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    return Place(Clone(original), parent, &position, &rotation);
}

GameObject& Engine::Place(std::unique_ptr<GameObject> copy, Transform* parent, const Vector3* position, const Quaternion* rotation) {
    // Taken before ownership moves on; the object stays at the same address.
    GameObject& made = *copy;
    Transform& transform = made.transform();
    if (parent) {
        parent->AddChild(std::move(copy));
        // World position and rotation depend on the parent, so they are set after AddChild and
        // before Awake can read them.
        if (position) transform.setPosition(*position);
        if (rotation) transform.setRotation(*rotation);
        // Below a parent that is in no scene the copy is not woken. Passing false makes an active
        // copy count as newly switched on.
        if (made.scene()) OnActiveChanged(made, false);
        return made;
    }
    if (position) transform.setLocalPosition(*position);
    if (rotation) transform.setLocalRotation(*rotation);
    std::vector<std::unique_ptr<GameObject>> roots;
    roots.push_back(std::move(copy));
    AddRoots(activeScene(), std::move(roots));
    return made;
}

// Routines ----------------------------------------------------------------------------------

RoutineId Engine::StartRoutine(Behaviour& owner, Routine routine) {
    Routine::Handle coroutine = routine.release();
    if (!coroutine) return 0;
    if (!owner.gameObject().activeInHierarchy() || owner.isDestroyed()) {
        Log::Warning("object '" + owner.name() + "': a routine cannot start while the object is inactive");
        coroutine.destroy();
        return 0;
    }
    ++m_routinePassDepth;
    coroutine.resume();
    --m_routinePassDepth;
    // Numbered after its first run, in which it may start others, so that the list of running
    // routines is in the order of their numbers.
    const RoutineId id = ++m_nextRoutine;
    if (coroutine.done() || owner.isDestroyed() || !owner.gameObject().activeInHierarchy()) {
        coroutine.destroy();
        return id;
    }
    auto& entry = *m_routines.emplace_back(std::make_unique<RoutineEntry>(RoutineEntry{id, coroutine, Handle<Behaviour>(&owner), &owner.gameObject()}));
    m_routinesByObject.emplace(entry.object, &entry);
    return id;
}

void Engine::MarkStopped(RoutineEntry& entry) {
    if (entry.stopped) return;
    entry.stopped = true;
    ++m_stoppedRoutines;
}

void Engine::StopRoutine(RoutineId id) {
    const auto found = std::lower_bound(m_routines.begin(), m_routines.end(), id, [](const auto& entry, RoutineId wanted) { return entry->id < wanted; });
    if (found != m_routines.end() && (*found)->id == id) MarkStopped(**found);
}

void Engine::StopRoutinesOf(const Behaviour& owner) {
    const auto [first, last] = m_routinesByObject.equal_range(&owner.gameObject());
    for (auto at = first; at != last; ++at) {
        RoutineEntry& entry = *at->second;
        if (entry.owner.get() == &owner || !entry.owner) MarkStopped(entry);
    }
}

void Engine::StopRoutinesOf(const GameObject& object) {
    const auto [first, last] = m_routinesByObject.equal_range(&object);
    for (auto at = first; at != last; ++at) MarkStopped(*at->second);
}

size_t Engine::routineCount() const { return m_routines.size() - m_stoppedRoutines; }

void Engine::ReleaseRoutines() {
    if (m_stoppedRoutines == 0) return;
    for (auto& entry : m_routines) {
        if (!entry->stopped) continue;
        entry->coroutine.destroy();
        const auto [first, last] = m_routinesByObject.equal_range(entry->object);
        m_routinesByObject.erase(std::find_if(first, last, [&](const auto& owned) { return owned.second == entry.get(); }));
    }
    std::erase_if(m_routines, [](const auto& entry) { return entry->stopped; });
    m_stoppedRoutines = 0;
}

void Engine::RunRoutines() {
    const Clock& clock = Clock::get();
    ++m_routinePassDepth;
    // Routines started during the pass wait for the next one.
    const size_t count = m_routines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *m_routines[i];
        if (entry.stopped) continue;
        Behaviour* owner = entry.owner.get();
        if (!owner || !owner->gameObject().activeInHierarchy()) {
            MarkStopped(entry);
            continue;
        }
        const RoutineWait& wait = entry.coroutine.promise().wait;
        bool due = false;
        switch (wait.clock) {
            case RoutineWait::Clock::NextFrame: due = static_cast<double>(clock.frameCount) > wait.until; break;
            case RoutineWait::Clock::GameTime: due = clock.time + 1e-9 >= wait.until; break;
            case RoutineWait::Clock::UnscaledTime: due = clock.unscaledTime + 1e-9 >= wait.until; break;
        }
        if (!due) continue;
        entry.coroutine.resume();
        if (entry.coroutine.done()) MarkStopped(entry);
    }
    --m_routinePassDepth;
    ReleaseRoutines();
}

std::vector<Component*> Engine::FindObjectsOfType(std::string_view typeName, bool includeInactive) const {
    return m_componentIndex.Find(typeName, includeInactive);
}

// Free functions ----------------------------------------------------------------------------

void Destroy(GameObject* object, float delaySeconds) {
    if (object) Engine::current().Destroy(*object, delaySeconds);
}
void Destroy(Component* component, float delaySeconds) {
    if (component) Engine::current().Destroy(*component, delaySeconds);
}
void DestroyImmediate(GameObject* object) {
    if (object) Engine::current().DestroyImmediate(*object);
}
void DestroyImmediate(Component* component) {
    if (component) Engine::current().DestroyImmediate(*component);
}
GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        Log::Error("cannot create a copy of nothing (the template reference is empty)");
        return nullptr;
    }
    return &Engine::current().Instantiate(*original, parent, worldPositionStays);
}
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    if (!original) {
        Log::Error("cannot create a copy of nothing (the template reference is empty)");
        return nullptr;
    }
    return &Engine::current().Instantiate(*original, position, rotation, parent);
}
void DontDestroyOnLoad(GameObject* object) {
    if (object) Engine::current().MarkPersistent(*object);
}
void KeepAcrossSceneLoadsAsARoot(GameObject* object) {
    if (!object) return;
    if (object->transform().parent()) object->transform().SetParent(nullptr, true);
    DontDestroyOnLoad(object);
}

} // namespace platform
