/*
 * Checks when objects and components go away, what goes with them and what stays. Destroy waits
 * for the end of the frame or for a delay in game time, while DestroyImmediate acts at once. Tests
 * watch through handles, which turn empty on destruction, and through the shared list of events
 * that Probe components write. The last test adds scenes, where unloading one destroys what was
 * not made persistent.
 */
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace {

using namespace platform;
using testing_support::Probe;
using testing_support::ProbeEvents;
using Events = std::vector<std::string>;

class DestructionTest : public testing_support::EngineTest {};

/// Destroys a given object during its own Update.
struct Destroyer : Behaviour {
    // A handle, because Update goes on running after the victim is gone: it then gets null and
    // does nothing, where a plain pointer would dangle.
    Handle<GameObject> victim;
    bool immediate = false;
    void Update() override {
        if (GameObject* object = victim.get()) immediate ? DestroyImmediate(object) : Destroy(object);
    }
};

TEST_F(DestructionTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject& victim = GameObject::Create("V");
    victim.AddComponent<Probe>();
    Handle<GameObject> handle(&victim);
    Destroy(&victim);
    EXPECT_TRUE(handle) << "still there until the frame ends";
    // Drops what was recorded while the object was set up, so the list below holds this one frame.
    // The doomed object still gets its full frame before OnDisable and OnDestroy.
    ProbeEvents().clear();
    RunFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(ProbeEvents(), (Events{"V.Start", "V.Update", "V.LateUpdate", "V.OnDisable", "V.OnDestroy"}));
}

TEST_F(DestructionTest, DelayedDestroyWaitsItsGameTime) {
    GameObject& victim = GameObject::Create("V");
    Handle<GameObject> handle(&victim);
    Destroy(&victim, 0.5f);
    // 29 frames of 1/60 s make 0.483 s, short of the delay; two more make 0.517 s, past it.
    RunFrames(29, 1.0f / 60.0f);
    EXPECT_TRUE(handle);
    RunFrames(2, 1.0f / 60.0f);
    EXPECT_FALSE(handle);
}

TEST_F(DestructionTest, DestroyImmediateDuringUpdateIsSafeAndAtOnce) {
    GameObject& victim = GameObject::Create("V");
    victim.AddComponent<Probe>();
    GameObject& killer = GameObject::Create("K");
    auto& destroyer = killer.AddComponent<Destroyer>();
    destroyer.victim = &victim;
    destroyer.immediate = true;
    Handle<GameObject> handle(&victim);
    // The kill falls in the first frame; the other two show that the destroyer copes with an empty
    // handle and that OnDestroy does not come twice.
    RunFrames(3);
    EXPECT_FALSE(handle);
    EXPECT_EQ(std::count(ProbeEvents().begin(), ProbeEvents().end(), "V.OnDestroy"), 1);
}

TEST_F(DestructionTest, DestroyingAParentTakesItsChildrenAndHandlesEmpty) {
    GameObject& parent = GameObject::Create("P");
    GameObject& child = GameObject::Create("C", &parent.transform());
    Probe& probe = child.AddComponent<Probe>();
    Handle<GameObject> childHandle(&child);
    Handle<Probe> probeHandle(&probe);
    DestroyImmediate(&parent);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(probeHandle);
    // Find no longer sees the child, although no frame has ended yet.
    EXPECT_EQ(GameObject::Find("C"), nullptr);
    RunFrames(1);  // the memory goes at the end of the frame; the handles stay empty
    EXPECT_FALSE(probeHandle);
}

TEST_F(DestructionTest, RemovingOneComponentLeavesTheObject) {
    GameObject& object = GameObject::Create("O");
    Probe& probe = object.AddComponent<Probe>();
    Handle<Probe> handle(&probe);
    // Given a component, Destroy removes just that component, and the object can still be found.
    Destroy(&probe);
    RunFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(GameObject::Find("O"), &object);
}

TEST_F(DestructionTest, TransformCannotBeRemoved) {
    GameObject& object = GameObject::Create("O");
    Destroy(&object.transform());
    RunFrames(1);
    // The request is refused with a log line, and the object stays whole.
    EXPECT_EQ(GameObject::Find("O"), &object);
    EXPECT_TRUE(Log::Contains("a transform cannot be removed"));
}

TEST_F(DestructionTest, PersistentObjectsSurviveUnloadingTheirScene) {
    Scene& level = engine->CreateScene("Level");
    // New objects go into the active scene, so this must come before the three are created.
    engine->SetActiveScene(level);
    GameObject& keeper = GameObject::Create("Keeper");
    GameObject& child = GameObject::Create("Kid", &keeper.transform());
    GameObject& loser = GameObject::Create("Loser");
    DontDestroyOnLoad(&child);  // a child keeps its whole root
    Handle<GameObject> keeperHandle(&keeper), loserHandle(&loser);
    engine->UnloadScene(level);
    RunFrames(1);
    EXPECT_TRUE(keeperHandle);
    EXPECT_FALSE(loserHandle);
    // Keeper was moved out of the level although only its child was named.
    EXPECT_EQ(keeper.scene(), &engine->persistentScene());
    // The path also shows that the child is still attached to its parent.
    EXPECT_EQ(GameObject::Find("Keeper/Kid"), &child);
}

} // namespace
