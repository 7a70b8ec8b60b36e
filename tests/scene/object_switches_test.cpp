/*
 * Covers scene components that change other objects: delayed switches, timed instantiators, click
 * toggles and selective collision filters. The first fixture keeps a trigger zone inactive until
 * the component on it is configured, then moves a player in to set it off; the tests count frames
 * on both sides of a delay to pin down when the action happens. The second fixture turns gravity
 * on and drops bodies onto floors, where the final height tells whether a collision was ignored.
 */
#include <gtest/gtest.h>

#include "core/player_test_support.h"
#include "platform/core/log.h"
#include "platform/physics/collision2d.h"
#include "platform/render/sprite_renderer.h"
#include "scene/button_enable_or_disable_object.h"
#include "scene/ignore_collisions.h"
#include "scene/object_instantiator.h"
#include "scene/switch_of_component.h"
#include "support/probe.h"

namespace {

using namespace player_testing;
using Action = SwitchOfComponent::ActionsForComponentEnum;
using Target = SwitchOfComponent::TypeOfComponentEnum;

/// A trigger zone 2 wide at the origin, and a player body at (10, 0) that the test walks in.
class ObjectSwitchesTest : public PlayerTest {
protected:
    ObjectSwitchesTest() {
        zone = &Zone("Zone", {0.0f, 0.0f});
        player = &Character([](GameObject&) {}, {10.0f, 0.0f});
    }

    // Returned inactive, so the caller has to activate the zone once its components are set up.
    static GameObject& Zone(const std::string& name, Vector2 position) {
        GameObject& zone = GameObject::Create(name);
        zone.SetActive(false);
        zone.transform().setPosition({position.x, position.y, 0.0f});
        auto& box = zone.AddComponent<BoxCollider2D>();
        box.setSize({2.0f, 2.0f});
        box.setIsTrigger(true);
        return zone;
    }

    /// A switch on the zone that acts half a second after the player enters.
    SwitchOfComponent& Switch(Target target, Action action) {
        auto& switcher = zone->AddComponent<SwitchOfComponent>();
        switcher.tagsThatActivate = {"Player"};
        switcher.typeOfComponent = target;
        switcher.actionToDo = action;
        switcher.secondsToActivateAction = 0.5f;
        return switcher;
    }

    void Enter() {
        player->transform().setPosition({0.0f, 0.0f, 0.0f});
        RunFrames(2);
    }
    // A switch reacts to the beginning of a touch, so a player already inside has to leave and
    // come back to set it off again.
    void Reenter() {
        player->transform().setPosition({10.0f, 0.0f, 0.0f});
        RunFrames(2);
        Enter();
    }

    GameObject* zone = nullptr;
    GameObject* player = nullptr;
};

TEST_F(ObjectSwitchesTest, ASwitchActsOnItsTargetWhenItsDelayHasPassedAfterATouch) {
    GameObject& other = GameObject::Create("Other");
    auto& sprite = other.AddComponent<platform::SpriteRenderer>();
    auto& collider = other.AddComponent<BoxCollider2D>();
    const auto enabledSprite = [&] { return sprite.enabled(); };
    const auto enabledCollider = [&] { return collider.enabled(); };
    const auto activeOther = [&] { return other.activeSelf(); };
    const auto activePlayer = [&] { return player->activeSelf(); };
    struct Case {
        const char* name;
        Target target;
        // Each target has its own way of being off, so a case carries a function that reads the
        // state afresh at every check.
        std::function<bool()> state;
    };
    const Case cases[] = {
        {"Collider2D", Target::Collider2D, enabledCollider},
        {"SpriteRenderer", Target::SpriteRenderer, enabledSprite},
        {"OtherGameObject", Target::OtherGameObject, activeOther},
        {"GameObjectThatCollides", Target::GameObjectThatCollides, activePlayer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& switcher = Switch(c.target, Action::Disable);
        switcher.behaviourComponent = &collider;
        switcher.spriteRendererComp = &sprite;
        switcher.gameObjectComp = &other;
        zone->SetActive(true);
        Enter();
        // The delay of 0.5 s is 30 frames. Enter() has used 2, so these 24 stop at 26, and the 6
        // after the check reach 32.
        RunFrames(24);
        EXPECT_TRUE(c.state()) << "not before the delay";
        RunFrames(6);
        EXPECT_FALSE(c.state());
        // The switch keeps hold of the object that touched it, which is what the last case,
        // GameObjectThatCollides, acts on.
        EXPECT_EQ(switcher.collidedOject.get(), player);

        switcher.actionToDo = Action::Enable;
        // In the last case the switch has turned the player itself off, and an inactive player
        // could not touch the zone again.
        player->SetActive(true);
        Reenter();
        RunFrames(30);
        EXPECT_TRUE(c.state()) << "enabled again";
        // The next case adds its switch to the same zone, so the zone goes inactive first, the
        // player moves out, and the used switch is removed; otherwise two switches would answer
        // one touch.
        zone->SetActive(false);
        player->transform().setPosition({10.0f, 0.0f, 0.0f});
        engine->DestroyImmediate(switcher);
    }
}

TEST_F(ObjectSwitchesTest, OnlyAListedTagOrAnyTagWithAnyTagSetsItOffAndAStartActsOnActivation) {
    auto& switcher = Switch(Target::ThisGameObject, Action::Destroy);
    switcher.tagsThatActivate = {"Mount"};
    // A handle reads as null once its object is destroyed, whereas the fixture's plain `zone`
    // pointer would dangle; `zone` is not used after the destruction below.
    const Handle<GameObject> destroyed{zone};
    zone->SetActive(true);
    Enter();
    // Twice the delay, so that a switch which was merely slow would be caught too.
    RunFrames(60);
    EXPECT_NE(destroyed.get(), nullptr) << "the player is not listed";
    switcher.anyTag = true;
    // Setting anyTag does nothing for a touch that has already begun; a new one is needed.
    Reenter();
    RunFrames(30);
    EXPECT_EQ(destroyed.get(), nullptr);

    GameObject& lamp = GameObject::Create("Lamp");
    lamp.SetActive(false);
    GameObject& starter = GameObject::Create("Starter");
    starter.SetActive(false);
    auto& onStart = starter.AddComponent<SwitchOfComponent>();
    // This switch needs neither a collider nor a tag, because its activation starts the delay:
    // 0.25 s is 15 frames, and 16 are run.
    onStart.activatorOfAction = SwitchOfComponent::ActivatorOfAction::WhenTheObjectStart;
    onStart.typeOfComponent = Target::OtherGameObject;
    onStart.gameObjectComp = &lamp;
    onStart.secondsToActivateAction = 0.25f;
    starter.SetActive(true);
    RunFrames(16);
    EXPECT_TRUE(lamp.activeSelf());
}

TEST_F(ObjectSwitchesTest, AnyOtherComponentCanOnlyBeDestroyedAndAGoneTargetIsLeftAlone) {
    GameObject& other = GameObject::Create("Other");
    auto& probe = other.AddComponent<testing_support::Probe>();
    auto& switcher = Switch(Target::otherComponentType, Action::Enable);
    switcher.component = &probe;
    // No delay here, so one frame after the touch is enough to see the outcome.
    switcher.secondsToActivateAction = 0.0f;
    zone->SetActive(true);
    // Cleared after activation, so the checks concern what the touch logs.
    platform::Log::Clear();
    Enter();
    RunFrames(1);
    // The message for enabling says "cannot" and the one for disabling "can't", so the log need
    // not be cleared between the two checks to tell them apart.
    EXPECT_TRUE(platform::Log::Contains(
        "You cannot disable or enable the component attached in the SwitchOfComponent. You can destroy it but not disable it or enable it."));
    switcher.actionToDo = Action::Disable;
    Reenter();
    RunFrames(1);
    EXPECT_TRUE(platform::Log::Contains(
        "You can't disable or enable the component attached in the SwitchOfComponent. You can destroy it but not disable it or enable it."));
    EXPECT_TRUE(probe.enabled());

    switcher.actionToDo = Action::Destroy;
    Reenter();
    RunFrames(1);
    // The `probe` reference is no longer valid from here on, which is why the component is looked
    // up through its object.
    EXPECT_EQ(other.GetComponent<testing_support::Probe>(), nullptr);

    switcher.typeOfComponent = Target::OtherGameObject;
    switcher.gameObjectComp = &other;
    switcher.secondsToActivateAction = 0.5f;
    Reenter();
    // Reenter() ends 2 frames into the touch, so the target disappears while the 30-frame delay is
    // still running; the 40 frames below take the switch past the moment when it would act.
    engine->DestroyImmediate(other);
    RunFrames(40);
    EXPECT_EQ(switcher.gameObjectComp.get(), nullptr) << "the switch waited on and did nothing";
}

TEST_F(ObjectSwitchesTest, AnInstantiatorOfThreeTemplatesMakesTwoGroupsOfThreeAtItsIntervalsAndStops) {
    std::vector<Handle<GameObject>> templates;
    for (const char* name : {"Red", "Green", "Blue"}) {
        GameObject& original = GameObject::Create(name);
        // The templates wait at y = 50, so the search by height below finds the copies and not the
        // originals.
        original.transform().setPosition({0.0f, 50.0f, 0.0f});
        original.SetActive(false);
        templates.emplace_back(&original);
    }
    GameObject& spawnPoint = GameObject::Create("Spawn Point");
    spawnPoint.transform().setPosition({3.0f, 4.0f, 0.0f});
    auto& spawner = zone->AddComponent<ObjectInstantiator>();
    spawner.tagsToActivate = {"Player"};
    spawner.whereInstantiate = &spawnPoint.transform();
    spawner.objToInstantiate = templates;
    spawner.timeToInstantiate = 0.5f;
    spawner.timeToNextGroup = 2.0f;
    spawner.maxGroups = 2;
    zone->SetActive(true);
    // Copies are recognised by the spawn point's exact height, 4. The spawn point lies at that
    // height too and is left out by name; inactive objects are included because the templates are
    // inactive.
    const auto made = [] {
        std::vector<std::string> names;
        for (Transform* t : FindObjectsOfType<Transform>(true))
            if (t->position().y == 4.0f && t->gameObject().name != "Spawn Point") names.push_back(t->gameObject().name);
        return names;
    };
    RunFrames(120);
    EXPECT_TRUE(made().empty()) << "nothing before the player comes";
    Enter();
    // Counted from the start of Enter() this is frame 28, just short of the first interval of 30
    // frames; the next 6 frames go past it.
    RunFrames(26);
    EXPECT_EQ(made().size(), 0u);
    RunFrames(6);
    EXPECT_EQ(made(), (std::vector<std::string>{"Red"}));
    // By frame 94 the copies due near frames 30, 60 and 90 have all been made, one for each
    // template.
    RunFrames(60);
    EXPECT_EQ(made().size(), 3u) << "the group, half a second apart";
    // Frame 194 still lies within the 2 seconds (120 frames) that follow the first group, which
    // ended near frame 90.
    RunFrames(100);
    EXPECT_EQ(made().size(), 3u) << "the pause between groups";
    // Four seconds leave room for the rest of the pause and the three intervals of the second
    // group, which begins again with the first template.
    RunFrames(60 * 4);
    EXPECT_EQ(made(), (std::vector<std::string>{"Red", "Green", "Blue", "Red", "Green", "Blue"}));
    EXPECT_EQ(spawner.groupsInstantiated, 2);
    RunFrames(60 * 10);
    EXPECT_EQ(made().size(), 6u) << "and no more";

    platform::Log::Clear();
    GameObject& empty = Zone("Empty", {20.0f, 0.0f});
    auto& idle = empty.AddComponent<ObjectInstantiator>();
    // Starts by itself, so no player has to walk over to x = 20; the empty list must be reported
    // once, not at each attempt.
    idle.instantiateWhenGameStart = true;
    idle.whereInstantiate = &spawnPoint.transform();
    idle.maxGroups = 3;
    empty.SetActive(true);
    RunFrames(60);
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 1u) << "an empty list is one error";
}

TEST_F(ObjectSwitchesTest, AButtonTogglesItsObjectAtEachClick) {
    GameObject& panel = GameObject::Create("Panel");
    GameObject& button = GameObject::Create("Button");
    button.AddComponent<ButtonEnableOrDisableObject>().gameObjectToSwitch = &panel;
    // A click is handled before the call returns, so no frame has to run. The assertion stops the
    // test if the button takes no click, since the checks after it would then mean nothing.
    ASSERT_TRUE(UiEventSystem::Click(button));
    EXPECT_FALSE(panel.activeSelf());
    UiEventSystem::Click(button);
    EXPECT_TRUE(panel.activeSelf());
    engine->DestroyImmediate(panel);
    // Nothing is checked afterwards: the click only has to return normally although its target no
    // longer exists.
    UiEventSystem::Click(button);
}

/// Counts the overlaps that begin on its object.
class OverlapCounter : public Behaviour {
public:
    void OnTriggerEnter2D(Collider2D&) override { ++overlaps; }
    int overlaps = 0;
};

/// Ghost bodies falling from y = 3 onto floors 2 wide at y = 0, with gravity on.
class IgnoreCollisionsTest : public PlayerTest {
protected:
    IgnoreCollisionsTest() { world.setGravity({0.0f, -9.81f}); }

    // The floor has no rigid body and stays in place. It is 1 high, so its top is at y = 0.5.
    static GameObject& Floor(const char* name, float x) {
        GameObject& floor = GameObject::Create(name);
        floor.transform().setPosition({x, 0.0f, 0.0f});
        floor.AddComponent<BoxCollider2D>().setSize({2.0f, 1.0f});
        return floor;
    }

    static GameObject& Ghost(float x, const std::function<void(IgnoreCollisions&)>& configure) {
        GameObject& ghost = GameObject::Create("Ghost");
        ghost.SetActive(false);
        ghost.transform().setPosition({x, 3.0f, 0.0f});
        // Without rotation the ghost lands flat: half its height above the floor's top gives a
        // resting y of about 0.75.
        ghost.AddComponent<Rigidbody2D>().setFreezeRotation(true);
        ghost.AddComponent<BoxCollider2D>().setSize({0.5f, 0.5f});
        // The lists are filled before the ghost is activated, because the colliders to ignore are
        // looked up when it wakes.
        configure(ghost.AddComponent<IgnoreCollisions>());
        ghost.SetActive(true);
        return ghost;
    }
};

TEST_F(IgnoreCollisionsTest, ItsObjectFallsThroughFloorsOfTheListedTagsAndLayersOnly) {
    Floor("Glass", 0.0f).tag = "Glass";
    Floor("Layered", 5.0f).layer = 5;
    Floor("Plain", 10.0f);
    // All three ghosts get the same settings, so only the floor under each can explain a different
    // result: the first matches by tag, the second by layer, the third by neither.
    const auto configure = [](IgnoreCollisions& ignore) {
        ignore.ignoreTag = true;
        ignore.tagsToIgnore = {"Glass"};
        ignore.ignoreLayer = true;
        ignore.layersToIgnore = {5};
    };
    GameObject& throughGlass = Ghost(0.0f, configure);
    GameObject& throughLayer = Ghost(5.0f, configure);
    GameObject& onPlain = Ghost(10.0f, configure);
    // Exists before its ghost wakes and has the listed tag, so it is the ghost's lack of settings,
    // not the order of creation, that makes it land.
    GameObject& late = Floor("Late Glass", 20.0f);
    late.tag = "Glass";
    GameObject& onLate = Ghost(20.0f, [](IgnoreCollisions&) {});
    // In 1.5 s a free fall covers about 11 units, from y = 3 to about -8, so -1 is passed with
    // ease, while a ghost that was held stays above 0.
    RunFrames(90);
    EXPECT_LT(throughGlass.transform().position().y, -1.0f);
    EXPECT_LT(throughLayer.transform().position().y, -1.0f);
    EXPECT_GT(onPlain.transform().position().y, 0.0f);
    EXPECT_GT(onLate.transform().position().y, 0.0f) << "a ghost without the tags listed lands";
}

TEST_F(IgnoreCollisionsTest, TriggersKeepTheirOverlapsUnlessAskedAndLaterObjectsStillCollide) {
    GameObject& zone = Floor("Zone", 0.0f);
    zone.tag = "Glass";
    zone.GetComponent<BoxCollider2D>()->setIsTrigger(true);
    auto& counter = zone.AddComponent<OverlapCounter>();
    for (bool ignoreTriggersToo : {false, true}) {
        SCOPED_TRACE(ignoreTriggersToo);
        // The counter lives on the zone, which outlasts both ghosts, so each round has to start
        // from zero.
        counter.overlaps = 0;
        GameObject& ghost = Ghost(0.0f, [&](IgnoreCollisions& ignore) {
            ignore.ignoreTag = true;
            ignore.tagsToIgnore = {"Glass"};
            ignore.ignoreTriggersToo = ignoreTriggersToo;
        });
        RunFrames(90);
        // The ghost falls through the trigger in both rounds; what differs is whether the zone is
        // told of it.
        EXPECT_EQ(counter.overlaps > 0, !ignoreTriggersToo);
        engine->DestroyImmediate(ghost);
    }

    GameObject& ghost = Ghost(30.0f, [](IgnoreCollisions& ignore) {
        ignore.ignoreTag = true;
        ignore.tagsToIgnore = {"Glass"};
    });
    // The floor and its tag come after the ghost has woken and chosen what to ignore, so a
    // matching tag no longer has any effect and the floor stays solid for it.
    Floor("Made Later", 30.0f).tag = "Glass";
    RunFrames(90);
    EXPECT_GT(ghost.transform().position().y, 0.0f) << "a floor made after the ghost woke still holds it";
}

} // namespace
