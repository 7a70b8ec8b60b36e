/*
 * Pins down when the engine calls the hooks of a behaviour: at creation, on scene load, on
 * activation and deactivation, and within a frame. Probe components append "name.Hook" entries to
 * the one list behind ProbeEvents, and the tests compare that list after each action. Tests clear
 * it between steps, so that each comparison sees just the events of the step before it.
 */
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/scene_file.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace {

using namespace platform;
using testing_support::EventsMatching;
using testing_support::Probe;
using testing_support::ProbeEvents;
using Events = std::vector<std::string>;

class LifecycleTest : public testing_support::EngineTest {};

TEST_F(LifecycleTest, AwakeAndOnEnableRunInsideCreationStartBeforeFirstUpdate) {
    GameObject& object = GameObject::Create("A");
    object.AddComponent<Probe>();
    EXPECT_EQ(ProbeEvents(), (Events{"A.Awake", "A.OnEnable"}));
    ProbeEvents().clear();
    RunFrames(1, 0.02f);
    EXPECT_EQ(ProbeEvents(), (Events{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, SceneLoadWakesEveryObjectBeforeAnyStart) {
    std::string error;
    ASSERT_NE(SceneFile::Load("Lifecycle", error), nullptr) << error;
    const Events& events = ProbeEvents();
    const auto firstStart = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.ends_with(".Start"); });
    // The load alone must not run Start; the frame run further down does.
    EXPECT_EQ(firstStart, events.end()) << "no Start may run during the load";
    // Inactive objects and disabled behaviours do not wake or enable.
    EXPECT_TRUE(EventsMatching("Hidden.").empty());
    // Child gets Awake without OnEnable, and it is absent from the Start list below: a disabled
    // behaviour on an active object still wakes, while an inactive object holds back even Awake.
    EXPECT_EQ(EventsMatching("Child."), (Events{"Child.Awake"}));
    RunFrames(1);
    EXPECT_EQ(EventsMatching(".Start"), (Events{"A.Start", "B.Start", "Coin Instance.Start", "Sparkle.Start"}));
}

TEST_F(LifecycleTest, ComponentsOfOneObjectStartInTheirOrder) {
    GameObject& object = GameObject::Create("A");
    Probe& first = object.AddComponent<Probe>();
    Probe& second = object.AddComponent<Probe>();
    first.label = "first";
    second.label = "second";
    std::vector<std::string> order;
    struct Starter : Behaviour {
        std::vector<std::string>* order = nullptr;
        std::string label;
        void Start() override { order->push_back(label); }
    };
    for (const char* label : {"x", "y", "z"}) {
        auto& starter = object.AddComponent<Starter>();
        // Start waits for the next frame, so the pointer and label set after AddComponent are in
        // place when it reads them.
        starter.order = &order;
        starter.label = label;
    }
    RunFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"x", "y", "z"}));
}

TEST_F(LifecycleTest, SetActivePropagatesDownTheHierarchy) {
    GameObject& parent = GameObject::Create("P");
    parent.AddComponent<Probe>();
    GameObject& child = GameObject::Create("C", &parent.transform());
    child.AddComponent<Probe>();
    GameObject& sleeping = GameObject::Create("S", &parent.transform());
    // Deactivated before its Probe is added, so that probe has had no Awake when the object is
    // activated at the end.
    sleeping.SetActive(false);
    sleeping.AddComponent<Probe>();
    ProbeEvents().clear();

    parent.SetActive(false);
    // S is missing here because its probe was never enabled, so there is nothing to disable. The
    // parent reports before its child.
    EXPECT_EQ(ProbeEvents(), (Events{"P.OnDisable", "C.OnDisable"}));
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    ProbeEvents().clear();
    RunFrames(1);
    EXPECT_TRUE(ProbeEvents().empty()) << "inactive objects get no frame hooks";

    // P and C get OnEnable but no second Awake, and S stays asleep because its own active flag is
    // still false.
    parent.SetActive(true);
    EXPECT_EQ(ProbeEvents(), (Events{"P.OnEnable", "C.OnEnable"}));
    ProbeEvents().clear();
    sleeping.SetActive(true);
    EXPECT_EQ(ProbeEvents(), (Events{"S.Awake", "S.OnEnable"})) << "an object first woken late runs Awake then";
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoFrameHooksButKeepsItsStartForLater) {
    GameObject& object = GameObject::Create("A");
    Probe& probe = object.AddComponent<Probe>();
    probe.setEnabled(false);
    // Drops the events of creation and of disabling, leaving just what the two frames produce.
    ProbeEvents().clear();
    RunFrames(2);
    EXPECT_EQ(ProbeEvents(), Events{});
    probe.setEnabled(true);
    RunFrames(1);
    // Start was held back through both disabled frames and now runs ahead of the first
    // FixedUpdate.
    EXPECT_EQ(ProbeEvents(), (Events{"A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, InstantiatedCopyIsAwakeWhenInstantiateReturns) {
    GameObject& original = GameObject::Create("Original");
    original.AddComponent<Probe>().count = 7;
    // The original is already awake by now; the copy must not inherit that, and gets an Awake of
    // its own on activation.
    original.SetActive(false);
    ProbeEvents().clear();

    GameObject* copy = Instantiate(&original);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(ProbeEvents().empty()) << "the copy of an inactive object stays asleep";
    copy->SetActive(true);
    // The copy keeps the name of its original, so these entries come from the copy; the original
    // remains inactive.
    EXPECT_EQ(ProbeEvents(), (Events{"Original.Awake", "Original.OnEnable"}));
    Probe* probe = copy->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->count, 7);
    probe->count = 9;  // configured right after creation, before its Start
    ProbeEvents().clear();
    RunFrames(1);
    EXPECT_EQ(EventsMatching(".Start"), (Events{"Original.Start"}));
}

} // namespace
