/*
 * Checks the components that switch, create or tint objects while a player state holds. SetState
 * raises or drops the state, frames are run, and the tests then read active flags, copies or
 * colours. The switching and instantiating components keep their rules as parallel lists, in which
 * entry i of every list belongs to rule i. The tests cover both ways a rule can end, by its time
 * or by the fall of the state, and what happens when a list is too short.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "core/player_states.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_file.h"
#include "platform/render/sprite_renderer.h"
#include "scene/activate_objects_player_state.h"
#include "scene/color_changer_player_state.h"
#include "scene/disable_objects_player_state.h"
#include "scene/instantiate_objects_player_state.h"
#include "support/level_test.h"

namespace {

using TarnEnumerations::PlayerStatesEnum;

constexpr PlayerStatesEnum watched = PlayerStatesEnum::PlayerIsCrouchedDown;

class PlayerStateRulesTest : public testing_support::LevelTest {
protected:
    /// One rule on `watched` switching a lamp: while true, or for 2 s, with or without undo.
    ActivateObjects_PlayerState& Activator(bool whileTrue, bool undoWhenFalse, bool byFixedTime) {
        lamp = &AddObject("Lamp");
        // The lamp starts off, so finding it on can only be the rule's work.
        lamp->SetActive(false);
        auto& rules = AddObject("Rules").AddComponent<ActivateObjects_PlayerState>();
        rules.stateActivator = {watched};
        rules.objects = {lamp};
        rules.whileStateTrue = {whileTrue};
        rules.undoWhenStateFalse = {undoWhenFalse};
        rules.byFixedTime = {byFixedTime};
        rules.timeToKeep = {2.0f};
        // One frame passes with the state still down, so the SetState that follows in a test is a
        // real rise.
        RunFrames(1);
        return rules;
    }
    /// Runs `seconds` of game in frames of 0.1 s.
    void Play(float seconds) { RunFrames(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }

    // Null until Activator runs, and replaced by each further call.
    platform::GameObject* lamp = nullptr;
};

TEST_F(PlayerStateRulesTest, ATimedRuleActsOncePerRiseAndUndoesAfterItsTime) {
    Activator(false, false, true);
    SetState(watched, true);
    // Play adds 0.5 before it cuts to whole frames, so 0.1 s gives 1 frame and 2 s gives 20, even
    // if the product falls slightly short.
    Play(0.1f);
    EXPECT_TRUE(lamp->activeSelf());
    // This brings the time since the rise to about 2.1 s, just past the 2 s in timeToKeep.
    Play(2.0f);
    EXPECT_FALSE(lamp->activeSelf()) << "undone after 2 s though the state holds";
    Play(7.0f);
    EXPECT_FALSE(lamp->activeSelf()) << "not again before the state falls";
    SetState(watched, false);
    // One frame runs with the state down, so the rule has seen the fall before the state rises
    // again.
    Play(0.1f);
    SetState(watched, true);
    Play(0.1f);
    EXPECT_TRUE(lamp->activeSelf());
}

TEST_F(PlayerStateRulesTest, ATimedRuleWhoseStateFallsEarlyIsUndoneAtItsTimeOrAtOnceWithItsUndoFlag) {
    for (bool undoWhenFalse : {false, true}) {
        SCOPED_TRACE(undoWhenFalse);
        Activator(false, undoWhenFalse, true);
        SetState(watched, true);
        Play(0.5f);
        SetState(watched, false);
        // About 0.6 s have passed, well inside the 2 s, so only the undo flag can have switched
        // the lamp off here.
        Play(0.1f);
        EXPECT_EQ(lamp->activeSelf(), !undoWhenFalse);
        // The total is now about 2.1 s, so the lamp is off in both passes.
        Play(1.5f);
        EXPECT_FALSE(lamp->activeSelf());
        // The next pass makes its own lamp, so this one is removed to keep a single lamp at a
        // time.
        engine->DestroyImmediate(*lamp);
    }
}

TEST_F(PlayerStateRulesTest, AWhileTrueRuleWithItsUndoMirrorsTheStateAndTheDisablerDoesTheOpposite) {
    Activator(true, true, false);
    auto& door = AddObject("Door");
    auto& disabler = AddObject("Disabler").AddComponent<DisableObjects_PlayerState>();
    disabler.stateActivator = {watched};
    disabler.objects = {&door};
    disabler.whileStateTrue = {true};
    disabler.undoWhenStateFalse = {true};
    disabler.byFixedTime = {false};
    disabler.timeToKeep = {0.0f};
    // The second true shows that the rules work again after a fall and not just the first time.
    for (bool state : {true, false, true}) {
        SetState(watched, state);
        Play(0.1f);
        EXPECT_EQ(lamp->activeSelf(), state);
        EXPECT_EQ(door.activeSelf(), !state);
    }
}

TEST_F(PlayerStateRulesTest, ASceneNamesEachSwitchersListsByTheirOwnNames) {
    // In C++ both components share field names such as objects and whileStateTrue, but a scene
    // file uses separate keys: objectToActivates and activateWhileStateTrue for one,
    // objectToDisable and disableWhileStateTrue for the other. The state is given by name and must
    // be the one in `watched`, because the test drives it through that constant.
    WriteData("scenes/Rules.json", R"({"objects": [
        {"name": "Lamp", "active": false},
        {"name": "Door"},
        {"name": "Rules", "components": [
            {"type": "ActivateObjects_PlayerState", "stateActivator": ["PlayerIsCrouchedDown"], "objectToActivates": ["Lamp"],
             "activateWhileStateTrue": [true], "disableWhenStateFalse": [true], "activateByFixedTime": [false], "timeToKeepEnable": [0]},
            {"type": "DisableObjects_PlayerState", "stateActivator": ["PlayerIsCrouchedDown"], "objectToDisable": ["Door"],
             "disableWhileStateTrue": [false], "enableWhenStateFalse": [false], "disableByFixedTime": [true], "timeToKeepDisabled": [1.5]}
        ]}
    ]})");
    std::string error;
    ASSERT_NE(platform::SceneFile::Load("Rules", error), nullptr) << error;
    // The search includes inactive objects because Lamp starts off. A missing name throws, since
    // the lambda returns a reference and a fatal assertion needs a function returning void.
    const auto named = [](const std::string& name) -> platform::GameObject& {
        for (platform::Transform* object : platform::FindObjectsOfType<platform::Transform>(true))
            if (object->gameObject().name == name) return object->gameObject();
        throw std::runtime_error("no object " + name);
    };
    platform::GameObject& lamp = named("Lamp");
    platform::GameObject& door = named("Door");
    SetState(watched, true);
    Play(0.5f);
    EXPECT_TRUE(lamp.activeSelf());
    EXPECT_FALSE(door.activeSelf());
    // About 1.6 s after the rise the door is back although the state still holds, so its time
    // brought it back and not a fall.
    Play(1.1f);
    EXPECT_TRUE(door.activeSelf()) << "back after its 1.5 s";
}

TEST_F(PlayerStateRulesTest, AnInstantiatingRuleKeepsOneCopyWhileItLivesAndDestroysItWhenTheStateFalls) {
    // The template file has to exist before Get asks for it.
    WriteData("templates/Spark.json", R"({"objects": [{"name": "Spark"}]})");
    std::string error;
    auto* spark = engine->templates().Get("Spark", error);
    ASSERT_NE(spark, nullptr) << error;
    auto& point = AddObject("Point");
    point.transform().setPosition({2.0f, 3.0f, 0.0f});
    auto& rules = AddObject("Sparks").AddComponent<InstantiateObjects_PlayerState>();
    rules.stateRequired = {watched};
    rules.objectToInstantiate = {spark};
    rules.positionToInstantiate = {&point.transform()};
    rules.instantiateWhileStateTrue = {true};
    rules.destroyWhenStateFalse = {true};
    rules.instantiateByFixedTime = {false};
    rules.timeToKeepInstantiated = {0.0f};
    SetState(watched, true);
    Play(1.0f);
    // Counts all active transforms, not sparks alone, so only the difference between two counts
    // says anything about copies.
    const auto sparks = [] { return platform::FindObjectsOfType<platform::Transform>().size(); };
    ASSERT_TRUE(rules.instantiatedObjects[0]);
    EXPECT_FLOAT_EQ(rules.instantiatedObjects[0]->transform().position().y, 3.0f);
    const size_t withCopy = sparks();
    // Ten more frames with the state up would add copies if the rule created one per frame.
    Play(1.0f);
    EXPECT_EQ(sparks(), withCopy) << "one copy only";
    SetState(watched, false);
    Play(0.1f);
    EXPECT_FALSE(rules.instantiatedObjects[0]);
    EXPECT_EQ(sparks(), withCopy - 1);
}

TEST_F(PlayerStateRulesTest, RulesMissingFromAListAreOneErrorAndSkipped) {
    auto& lit = AddObject("Lit");
    lit.SetActive(false);
    auto& rules = AddObject("Short").AddComponent<ActivateObjects_PlayerState>();
    rules.stateActivator = {watched, watched};
    // Two rules but one object: the second rule has no entry in this list, while the other lists
    // are complete.
    rules.objects = {&lit};
    rules.whileStateTrue = {true, true};
    rules.undoWhenStateFalse = {false, false};
    rules.byFixedTime = {false, false};
    rules.timeToKeep = {0.0f, 0.0f};
    // The log's count keeps growing, so the test compares it with this starting value. Five frames
    // run below, and a single new error means that it is not repeated in each frame.
    const size_t errors = platform::Log::CountOf(platform::LogLevel::Error);
    SetState(watched, true);
    Play(0.5f);
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), errors + 1);
    EXPECT_TRUE(lit.activeSelf()) << "the complete rule still works";
}

TEST_F(PlayerStateRulesTest, TheColourChangerSwingsBetweenItsColoursAndGivesTheSpritesBackTheirOwn) {
    auto& hero = AddObject("Hero");
    auto& sprite = hero.AddComponent<platform::SpriteRenderer>();
    sprite.color = {0.2f, 0.4f, 0.6f, 1.0f};
    // The changer is set up while the object is off, and the sprite already has its own colour by
    // the time the changer starts.
    hero.SetActive(false);
    auto& blink = hero.AddComponent<ColorChanger_PlayerState>();
    blink.stateActivator = watched;
    blink.color1 = {1.0f, 1.0f, 1.0f, 1.0f};
    blink.color2 = {1.0f, 1.0f, 1.0f, 0.2f};
    blink.spritesToChange = {&sprite};
    blink.lerpVelocity = 3.0f;
    hero.SetActive(true);
    SetState(watched, true);
    float lowest = 1.0f;
    bool turnedBack = false;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1, 1.0f / 60.0f);
        // The comparison comes before lowest is updated. With lowest at 0.2, an alpha of 0.25 in a
        // later frame is a rise after the second colour was reached, while a rise before 0.21 does
        // not count.
        if (sprite.color.a > lowest + 1e-4f && lowest < 0.21f) turnedBack = true;
        lowest = std::min(lowest, sprite.color.a);
    }
    EXPECT_NEAR(lowest, 0.2f, 1e-3f);
    EXPECT_TRUE(turnedBack) << "it swings back after reaching the second colour";
    SetState(watched, false);
    RunFrames(1);
    // Equality is exact, so the sprite's first colour must be restored as it was and not
    // approached by blending.
    EXPECT_EQ(sprite.color, (platform::Color{0.2f, 0.4f, 0.6f, 1.0f}));
}

} // namespace
