#include <string>

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/device/device.h"
#include "platform/input/input_module.h"
#include "platform/input/input_timeline.h"
#include "platform/input/timeline_input_source.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text.h"
#include "scene/color_changer_of_sprites.h"
#include "scene/show_message.h"
#include "scene/show_object_depending_on_platform.h"
#include "support/combat_test.h"

namespace {

using platform::GameObject;
using Mode = ShowMessage::ActivatorOfAction;

/// A sign's zone at the origin, its panel with a text, and a player that walks in and out.
class MessagesTest : public testing_support::CombatTest {
protected:
    MessagesTest() {
        // Without gravity the visitor stays where Walk() puts it, so an overlap begins or ends
        // only when a test moves it.
        world.setGravity({0.0f, 0.0f});
        panel = &AddObject("Panel");
        panel->AddComponent<platform::Text>();
        panel->SetActive(false);
        visitor = &AddObject("Visitor", "Player");
        visitor->transform().setPosition({5.0f, 0.0f, 0.0f});
        visitor->AddComponent<platform::Rigidbody2D>().setGravityScale(0.0f);
        visitor->AddComponent<platform::BoxCollider2D>().setSize({0.5f, 0.5f});
    }

    ShowMessage& Sign(Mode mode, bool forAMoment) {
        GameObject& zone = AddObject("Sign");
        zone.SetActive(false);
        zone.AddComponent<platform::BoxCollider2D>().setIsTrigger(true);
        auto& message = zone.AddComponent<ShowMessage>();
        message.howToShowMessage = mode;
        message.objectToEnable = panel;
        message.textToChange = panel->GetComponent<platform::Text>();
        message.textToShow = "Jump twice";
        message.showForAMoment = forAMoment;
        message.timeToDisable = 1.0f;
        zone.SetActive(true);
        // Gives the sign a frame to start before the visitor walks in.
        RunFrames(1);
        return message;
    }
    void Walk(float x) {
        visitor->transform().setPosition({x, 0.0f, 0.0f});
        // Two frames let the physics report the entry or exit before the caller checks the panel.
        RunFrames(2);
    }

    GameObject* panel = nullptr;
    GameObject* visitor = nullptr;
};

TEST_F(MessagesTest, AnEnterMessageHidesWhenThePlayerLeavesUnlessItIsShownForAMoment) {
    // Each round needs the panel hidden and the visitor at x = 5 at its start; the round before
    // leaves both that way.
    for (bool forAMoment : {false, true}) {
        SCOPED_TRACE(forAMoment);
        ShowMessage& sign = Sign(Mode::OnTriggerEnter2D, forAMoment);
        Walk(0.0f);
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_EQ(panel->GetComponent<platform::Text>()->text, "Jump twice");
        Walk(5.0f);
        // Only 4 frames have passed since the visitor set off, far less than the 1 second of
        // timeToDisable, so a panel shown for a moment is still up although the visitor has gone.
        EXPECT_EQ(panel->activeSelf(), forAMoment);
        RunFrames(60);
        EXPECT_FALSE(panel->activeSelf()) << "a moment is timeToDisable seconds";
        // The signs share the panel, so the first has to go before the second is tested.
        engine->DestroyImmediate(sign.gameObject());
    }
}

TEST_F(MessagesTest, AnExitMessageAppearsOnlyWhenThePlayerLeaves) {
    Sign(Mode::OnTriggerExit2D, false);
    Walk(0.0f);
    EXPECT_FALSE(panel->activeSelf());
    Walk(5.0f);
    EXPECT_TRUE(panel->activeSelf());
}

// A hint that names controls names those of the device the player pushed last; a device without
// a text of its own reads the keys' text.
TEST_F(MessagesTest, AMessageNamesTheControlsOfTheDeviceInUse) {
    auto& input = engine->AddModule(std::make_unique<platform::InputModule>(platform::InputSettings{}));
    input.AddSource(std::make_unique<platform::TimelineInputSource>(
        platform::InputTimeline().Press(10, "joystick button 0").BeginTouch(20, 0, {5, 5}).EndTouch(21, 0).Press(30, "space")));
    ShowMessage& sign = Sign(Mode::OnTriggerEnter2D, false);
    sign.textToShow = "space jumps";
    sign.textToShowForController = "A jumps";
    const auto shown = [&] {
        Walk(0.0f);
        const std::string text = panel->GetComponent<platform::Text>()->text;
        Walk(5.0f);
        return text;
    };
    EXPECT_EQ(shown(), "space jumps");
    RunFrames(6);
    EXPECT_EQ(shown(), "A jumps");
    RunFrames(6);
    EXPECT_EQ(shown(), "space jumps") << "no text for a touch screen: the keys' text";
    RunFrames(6);
    EXPECT_EQ(shown(), "space jumps");
}

TEST_F(MessagesTest, AMissingPanelOrTextIsOneErrorNamingTheSign) {
    GameObject& sign = AddObject("Lonely Sign");
    // Neither the panel nor the text is assigned, yet a single error is expected over three
    // frames, and it names the object that carries the component.
    sign.AddComponent<ShowMessage>().howToShowMessage = Mode::WhenObjectStart;
    RunFrames(3);
    ASSERT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(platform::Log::Contains("ShowMessage on 'Lonely Sign': objectToEnable is not set"));
}

TEST_F(MessagesTest, AFadeClosesTheGapByTheFrameFactorAndEndsWhereItIsNoLongerSeen) {
    GameObject& painted = AddObject("Painted");
    auto& sprite = painted.AddComponent<platform::SpriteRenderer>();
    sprite.color = {0.0f, 0.0f, 0.0f, 1.0f};
    GameObject& changerObject = AddObject("Changer");
    changerObject.SetActive(false);
    auto& changer = changerObject.AddComponent<ColorChangerOfSprites>();
    changer.activatorOfAction = ColorChangerOfSprites::ActivatorOfAction::WhenTheObjectStart;
    changer.spritesToChange = {&sprite};
    changer.lerpColor = true;
    changer.velocityToChangeColor = 2.0f;
    changerObject.SetActive(true);
    RunFrames(1);
    // The factor is the velocity times the frame time, 2 / 60 = 1 / 30, and the red gap is a full
    // 1, so the first frame adds 1 / 30.
    EXPECT_NEAR(sprite.color.r, 1.0f / 30.0f, 1e-4f);
    // Each frame leaves 29/30 of the gap, which shrinks without reaching zero, so the fade needs a
    // cut-off to end. The gap falls below 0.0001 after about 272 frames; 2000 are ample.
    RunFrames(2000);
    EXPECT_FALSE(changer.startToLerp);
    EXPECT_NEAR(sprite.color.r, 1.0f, 1e-4f);

    // With an empty list there is no gap to measure, and the fade must still end instead of
    // running on.
    changer.spritesToChange.clear();
    changer.ChangeColor();
    RunFrames(1);
    EXPECT_FALSE(changer.startToLerp) << "nothing to fade stops at once";
}

TEST_F(MessagesTest, AnObjectIsShownOrHiddenByTheRunningPlatform) {
    using Show = ShowObjectDependingOnPlatform;
    // The list holds Android and iOS: Android is in it, Linux is not, and the inverted condition
    // turns the Linux result round.
    const std::tuple<platform::PlatformKind, Show::Condition, bool> cases[] = {
        {platform::PlatformKind::Android, Show::Condition::IfIsInTheList, true},
        {platform::PlatformKind::Linux, Show::Condition::IfIsInTheList, false},
        {platform::PlatformKind::Linux, Show::Condition::IfIsNotInTheList, true},
    };
    for (const auto& [running, condition, shown] : cases) {
        platform::Device::SimulatePlatform(running);
        GameObject& controls = AddObject("Controls");
        // Starting hidden means that a shown result can only come from the switcher, and a hidden
        // one means it left the object alone.
        controls.SetActive(false);
        GameObject& switcher = AddObject("Switcher");
        switcher.SetActive(false);
        auto& show = switcher.AddComponent<Show>();
        show.gameObjectTarget = &controls;
        show.platformToShow = {platform::PlatformKind::Android, platform::PlatformKind::IOS};
        show.condition = condition;
        show.whatToDo = Show::WhatToDo::Enable;
        switcher.SetActive(true);
        // Checked without running a frame, so the decision has to be made during activation.
        EXPECT_EQ(controls.activeSelf(), shown);
    }
    // The simulated platform is global state and would otherwise carry over into the tests that
    // follow.
    platform::Device::SimulatePlatform(std::nullopt);
}

} // namespace
