#include <algorithm>
#include <string>

#include "physics_fixture.h"

namespace {

using namespace physics_testing;

class ContactsTest : public PhysicsTest {};

/// Every hook between the first enter and the exit is a stay, one per step.
void ExpectEnterStaysExit(const ContactRecorder& recorder, const char* prefix, const std::string& other) {
    const std::string enter = std::string(prefix) + "Enter";
    const std::string stay = std::string(prefix) + "Stay";
    const std::string exit = std::string(prefix) + "Exit";
    // These counts come first because front() and back() below need a non-empty list. A failed
    // ASSERT returns from this helper alone, so the calling test carries on with its next line.
    // The recorder must have heard a single kind of contact with a single object, since any other
    // event breaks the order checks.
    ASSERT_EQ(recorder.Count(enter), 1);
    ASSERT_EQ(recorder.Count(exit), 1);
    ASSERT_EQ(recorder.events.front().hook, enter);
    ASSERT_EQ(recorder.events.back().hook, exit);
    const int64_t entered = recorder.events.front().frame;
    const int64_t left = recorder.events.back().frame;
    // Both end steps are excluded: an enter at frame 35 and an exit at frame 66 leave 66 - 35 - 1
    // = 30 stays.
    ASSERT_EQ(recorder.Count(stay), left - entered - 1);
    // The loop skips the first and last event. Writing the bound as i + 1 < size avoids
    // subtracting from an unsigned size. Event i must lie i frames after the enter, which rules
    // out gaps and two stays in one step.
    for (size_t i = 1; i + 1 < recorder.events.size(); ++i) {
        EXPECT_EQ(recorder.events[i].hook, stay);
        EXPECT_EQ(recorder.events[i].frame, entered + static_cast<int64_t>(i));
    }
    for (const auto& event : recorder.events) EXPECT_EQ(event.other, other);
}

// The parameter is the runner's body type, so one scene checks that dynamic and kinematic bodies
// report a trigger alike.
class ThroughATrigger : public ContactsTest, public ::testing::WithParamInterface<Rigidbody2D::BodyType> {};

TEST_P(ThroughATrigger, OneEnterAStayEveryStepInsideAndOneExit) {
    GameObject& zone = Zone("Zone", {0.0f, 0.0f}, {2.0f, 2.0f});
    GameObject& runner = Box("Runner", {-5.0f, 0.0f}, {1.0f, 1.0f}, GetParam());
    // Without gravity the runner keeps its height and its speed of 5, which makes the frame
    // numbers below predictable. Over 120 steps of 0.02 s it covers 12 units, from x = -5 to 7,
    // well clear of the zone.
    Body(runner).setGravityScale(0.0f);
    Body(runner).setVelocity({5.0f, 0.0f});
    auto& inZone = zone.AddComponent<ContactRecorder>();
    auto& inRunner = runner.AddComponent<ContactRecorder>();

    Step(120);

    ExpectEnterStaysExit(inZone, "Trigger", "Runner");
    ExpectEnterStaysExit(inRunner, "Trigger", "Zone");
    // The shapes meet once the runner has covered 3.5 units and part after 6.5 (at 5 per second).
    EXPECT_NEAR(static_cast<double>(inZone.events.front().frame), 35.0, 1.0);
    // Parting after 6.5 units takes 1.3 s, or 65 steps, and the exit is expected about one step
    // later. The tolerance of one frame absorbs rounding at the edges.
    EXPECT_NEAR(static_cast<double>(inZone.events.back().frame), 66.0, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Bodies, ThroughATrigger, ::testing::Values(Rigidbody2D::BodyType::Dynamic, Rigidbody2D::BodyType::Kinematic),
                         [](const auto& info) { return info.param == Rigidbody2D::BodyType::Dynamic ? "Dynamic" : "Kinematic"; });

// A change of body type in the middle of an overlap must not end it and start it again, in either
// direction.
TEST_F(ContactsTest, SwitchingToKinematicInsideATriggerKeepsTheOverlap) {
    GameObject& zone = Zone("Ladder", {0.0f, 0.0f}, {2.0f, 6.0f});
    GameObject& climber = Box("Climber", {0.0f, 0.0f});
    Body(climber).setGravityScale(0.0f);
    auto& recorder = zone.AddComponent<ContactRecorder>();
    Step(3);
    Body(climber).setIsKinematic(true);
    Step(3);
    // Climbing moves the transform directly.
    climber.transform().Translate({0.0f, 1.0f, 0.0f});
    // The climber now spans y = 0.5 to 1.5, still inside the zone, which reaches from -3 to 3, so
    // the move must not cause an exit.
    Step(3);
    Body(climber).setIsKinematic(false);
    Step(3);
    EXPECT_EQ(recorder.Count("TriggerEnter"), 1);
    EXPECT_EQ(recorder.Count("TriggerExit"), 0);
    // Four runs of 3 steps make 12: the first gives the enter and the other 11 give one stay each,
    // including the steps right after a switch.
    EXPECT_EQ(recorder.Count("TriggerStay"), 11);
}

// The detector has a collider but no body of its own. Its contacts belong to the body on its
// parent, so both the parent and the child must hear them.
TEST_F(ContactsTest, HooksReachTheBodyObjectForACollideronAChild) {
    Zone("Zone", {0.0f, 0.0f}, {2.0f, 2.0f});
    GameObject& enemy = Box("Enemy", {10.0f, 10.0f});
    Body(enemy).setGravityScale(0.0f);
    GameObject& detector = GameObject::Create("Detector", &enemy.transform());
    auto& sensor = detector.AddComponent<CircleCollider2D>();
    sensor.setIsTrigger(true);
    auto& onBody = enemy.AddComponent<ContactRecorder>();
    auto& onChild = detector.AddComponent<ContactRecorder>();
    // Only the detector reaches the zone.
    enemy.transform().setPosition({0.0f, 2.0f, 0.0f});
    // With the enemy at y = 2, its own box ends at 1.5, above the zone's top at 1. The detector's
    // centre is at 2 - 1.2 = 0.8, inside the zone. A single enter on the enemy therefore has to
    // come from the child's collider.
    detector.transform().setLocalPosition({0.0f, -1.2f, 0.0f});
    Step(2);
    EXPECT_EQ(onBody.Count("TriggerEnter"), 1);
    EXPECT_EQ(onChild.Count("TriggerEnter"), 1);
    EXPECT_EQ(onChild.events.front().other, "Zone");
}

// Neither object has a Rigidbody2D, so their overlap must produce no hooks at all, although one of
// them is a trigger.
TEST_F(ContactsTest, StaticCollidersNeverMeetEachOther) {
    GameObject& zone = Zone("Zone", {0.0f, 0.0f}, {2.0f, 2.0f});
    GameObject& wall = GameObject::Create("Wall");
    wall.AddComponent<BoxCollider2D>();
    auto& recorder = zone.AddComponent<ContactRecorder>();
    Step(5);
    EXPECT_TRUE(recorder.events.empty());
}

/// Ways a collider leaves a contact while it lasts.
enum class Removal { Destroy, DestroyImmediate, Deactivate, DisableCollider, DestroyCollider };

struct RemovalCase {
    Removal removal;
    // True where just the collider goes and the recorder on the crate stays alive and active to
    // hear the exit. False where the whole object is destroyed or deactivated.
    bool removedSideHearsTheExit;
    const char* name;
};

class RemovedMidContact : public ContactsTest, public ::testing::WithParamInterface<RemovalCase> {
protected:
    // Applies the removal chosen by the test parameter. The last two cases need a Collider2D on
    // the object and leave the object itself in place.
    void Remove(GameObject& object) {
        switch (GetParam().removal) {
            case Removal::Destroy: platform::Destroy(&object); break;
            case Removal::DestroyImmediate: platform::DestroyImmediate(&object); break;
            case Removal::Deactivate: object.SetActive(false); break;
            case Removal::DisableCollider: object.GetComponent<Collider2D>()->setEnabled(false); break;
            case Removal::DestroyCollider: platform::Destroy(object.GetComponent<Collider2D>()); break;
        }
    }
};

TEST_P(RemovedMidContact, TheOtherSideGetsOneExitAndNothingAfter) {
    GameObject& ground = Ground(0.0f);
    GameObject& zone = Zone("Zone", {0.0f, 0.5f}, {3.0f, 3.0f});
    // The crate's bottom starts at y = 0.1, just above the ground and already inside the zone. It
    // soon has a solid contact and a trigger contact at once, and the removal must end both.
    GameObject& crate = Box("Crate", {0.0f, 0.6f});
    auto& onGround = ground.AddComponent<ContactRecorder>();
    auto& onZone = zone.AddComponent<ContactRecorder>();
    std::vector<ContactRecorder::Event> crateEvents;
    // The crate's recorder can be destroyed together with the crate, so its events are also copied
    // to a vector that belongs to the test.
    crate.AddComponent<ContactRecorder>().sink = &crateEvents;
    Step(20);
    ASSERT_EQ(onGround.Count("CollisionEnter"), 1);
    ASSERT_EQ(onZone.Count("TriggerEnter"), 1);

    Remove(crate);
    Step(1);
    // The step before this gives the removal time to take effect and the exits time to arrive.
    // Whatever the crate has heard by now must be all it ever hears, which the size check after 10
    // more steps confirms.
    const size_t heardByCrate = crateEvents.size();
    Step(10);

    EXPECT_EQ(onGround.Count("CollisionExit"), 1);
    EXPECT_EQ(onZone.Count("TriggerExit"), 1);
    EXPECT_EQ(onGround.events.back().hook, "CollisionExit");
    EXPECT_EQ(onZone.events.back().hook, "TriggerExit");
    // ContactRecorder::Count reads the recorder's own list, which may be gone, so the copied
    // events are counted here instead.
    auto count = [&](std::string_view hook) { return std::count_if(crateEvents.begin(), crateEvents.end(), [&](const auto& e) { return e.hook == hook; }); };
    EXPECT_EQ(count("CollisionExit"), GetParam().removedSideHearsTheExit ? 1 : 0);
    EXPECT_EQ(count("TriggerExit"), GetParam().removedSideHearsTheExit ? 1 : 0);
    EXPECT_EQ(crateEvents.size(), heardByCrate);
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Removals, RemovedMidContact,
                         ::testing::Values(RemovalCase{Removal::Destroy, false, "Destroy"},
                                           RemovalCase{Removal::DestroyImmediate, false, "DestroyImmediate"},
                                           RemovalCase{Removal::Deactivate, false, "Deactivate"},
                                           RemovalCase{Removal::DisableCollider, true, "DisableCollider"},
                                           RemovalCase{Removal::DestroyCollider, true, "DestroyCollider"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Disabling the collider ends the overlap and enabling it starts a new one, though nothing moved.
// That gives enters in the first and third run and an exit in the second; the last overlap is
// still open at the end.
TEST_F(ContactsTest, AReenabledColliderEntersAgain) {
    GameObject& zone = Zone("Zone", {0.0f, 0.0f}, {3.0f, 3.0f});
    GameObject& crate = Box("Crate", {0.0f, 0.0f});
    Body(crate).setGravityScale(0.0f);
    auto& recorder = zone.AddComponent<ContactRecorder>();
    Step(3);
    crate.GetComponent<Collider2D>()->setEnabled(false);
    Step(3);
    crate.GetComponent<Collider2D>()->setEnabled(true);
    Step(3);
    EXPECT_EQ(recorder.Count("TriggerEnter"), 2);
    EXPECT_EQ(recorder.Count("TriggerExit"), 1);
}

TEST_F(ContactsTest, HandlersThatDestroyOrDeactivateDuringDeliveryBreakNothing) {
    GameObject& hazard = Ground(0.0f, 40.0f, "Hazard");
    auto& onHazard = hazard.AddComponent<ContactRecorder>();
    int hits = 0;
    onHazard.onCollisionEnter = [&](Collision2D& collision) {
        GameObject& victim = collision.gameObject();
        // Victims alternate: the first, third and fifth are destroyed, the second, fourth and
        // sixth deactivated, so both kinds of removal happen during delivery.
        if (hits++ % 2 == 0) platform::DestroyImmediate(&victim);
        else victim.SetActive(false);
    };
    // Six crates land in the same step; each one that hears its landing first destroys its
    // neighbour, whose own landing is still waiting to be delivered.
    std::vector<Handle<GameObject>> crates;
    // The centres run from x = -5 to 5 in steps of 2, which leaves a gap of 1 between boxes, so
    // the crates touch the ground and not each other. Handles are kept because many of these
    // objects die during the test, and a handle can be checked for that.
    for (int i = 0; i < 6; ++i) crates.emplace_back(&Box("Crate" + std::to_string(i), {static_cast<float>(i) * 2.0f - 5.0f, 2.0f}));
    for (size_t i = 0; i < crates.size(); ++i) {
        auto& recorder = crates[i]->AddComponent<ContactRecorder>();
        recorder.onCollisionEnter = [&crates, i](Collision2D&) {
            // The neighbours form a ring, with crate 5 pointing back to crate 0. The null check
            // matters because the neighbour may already have been destroyed by another handler.
            if (GameObject* neighbour = crates[(i + 1) % crates.size()].get()) platform::DestroyImmediate(neighbour);
        };
    }
    Step(60);
    EXPECT_GT(onHazard.Count("CollisionEnter"), 0);
    // A crate is removed in the handler of its own landing, so each enter the hazard heard needs a
    // matching exit and no contact lives long enough for a stay.
    EXPECT_EQ(onHazard.Count("CollisionEnter"), onHazard.Count("CollisionExit"));
    EXPECT_EQ(onHazard.Count("CollisionStay"), 0);
    for (const auto& crate : crates) EXPECT_TRUE(!crate || !crate->activeSelf());
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 0u);
}

// Here the object destroyed inside the hook is the other side of the contact being delivered, and
// it carries a recorder of its own.
TEST_F(ContactsTest, AHandlerThatDestroysTheListenerStopsItsHooks) {
    GameObject& ground = Ground(0.0f);
    ground.AddComponent<ContactRecorder>();
    GameObject& crate = Box("Crate", {0.0f, 1.0f});
    auto& onCrate = crate.AddComponent<ContactRecorder>();
    onCrate.onCollisionEnter = [&](Collision2D&) { platform::DestroyImmediate(&ground); };
    Step(60);
    // The crate's exit came at once, and it fell through where the ground was.
    EXPECT_EQ(onCrate.Count("CollisionEnter"), 1);
    EXPECT_EQ(onCrate.Count("CollisionExit"), 1);
    EXPECT_EQ(onCrate.Count("CollisionStay"), 0);
    // A crate resting on the ground would stay at y = 0.5, so a negative height shows that the
    // ground's collider is really gone.
    EXPECT_LT(Body(crate).position().y, 0.0f);
}

TEST_F(ContactsTest, DisabledBehavioursAndInactiveObjectsGetNoHooks) {
    GameObject& zone = Zone("Zone", {0.0f, 0.0f}, {3.0f, 3.0f});
    auto& recorder = zone.AddComponent<ContactRecorder>();
    // The recorder is switched off before the first step, so the enter falls in the time it cannot
    // hear.
    recorder.setEnabled(false);
    GameObject& crate = Box("Crate", {0.0f, 0.0f});
    Body(crate).setGravityScale(0.0f);
    Step(3);
    EXPECT_TRUE(recorder.events.empty());
    recorder.setEnabled(true);
    Step(1);
    // The overlap began while nobody listened: only its stays are heard.
    EXPECT_EQ(recorder.Count("TriggerEnter"), 0);
    EXPECT_EQ(recorder.Count("TriggerStay"), 1);
}

} // namespace

namespace {

// A collider that appears, or is switched on, over a body asleep at rest meets it at the next
// step: a blast zone over a resting beetle, a strike's collider on a player standing still.
TEST_F(ContactsTest, AColliderThatAppearsMeetsTheBodiesRestingUnderIt) {
    struct Case {
        const char* what;
        bool onTheRestingBody;
        bool switchedOn;
    };
    const Case cases[] = {
        {"a new static trigger", false, false},
        {"a static trigger switched on", false, true},
        {"a trigger switched on on a resting body", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& ground = Ground(0.0f);
        GameObject& beetle = Box("Beetle", {0.0f, 0.5f});
        GameObject& striker = Box("Striker", {1.2f, 0.5f});
        Step(120);
        ASSERT_FALSE(Body(beetle).IsAwake());
        ASSERT_FALSE(Body(striker).IsAwake());

        GameObject& zone = GameObject::Create("Zone", c.onTheRestingBody ? &striker.transform() : nullptr);
        zone.transform().setPosition({0.5f, 0.5f, 0.0f});
        zone.SetActive(!c.switchedOn);
        auto& collider = zone.AddComponent<BoxCollider2D>();
        collider.setSize({0.6f, 0.6f});
        collider.setIsTrigger(true);
        auto& recorder = beetle.AddComponent<ContactRecorder>();
        if (c.switchedOn) {
            Step(5);
            zone.SetActive(true);
        }
        Step(1);
        EXPECT_EQ(recorder.Count("TriggerEnter"), 1);
        for (GameObject* object : {&ground, &beetle, &striker, &zone}) engine->DestroyImmediate(*object);
    }
}

} // namespace
