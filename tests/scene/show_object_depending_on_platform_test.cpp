/*
 * Runs a table of cases in which a switcher disables, enables or destroys a target depending on
 * the simulated platform. Each case sets the platform first, configures the switcher while it is
 * off, activates it, runs one frame and compares the target with the expected outcome.
 */
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/device/device.h"
#include "scene/show_object_depending_on_platform.h"
#include "support/engine_test.h"

namespace {

using namespace platform;
using Condition = ShowObjectDependingOnPlatform::Condition;
using WhatToDo = ShowObjectDependingOnPlatform::WhatToDo;

class ShowObjectDependingOnPlatformTest : public testing_support::EngineTest {
protected:
    // The simulated platform is set through a static call and is not tied to the fixture, so it is
    // cleared here to keep the last case's platform out of later tests.
    ~ShowObjectDependingOnPlatformTest() override { Device::SimulatePlatform(std::nullopt); }
};

TEST_F(ShowObjectDependingOnPlatformTest, TheTargetChangesOnlyWhenThePlatformMeetsTheCondition) {
    enum class Outcome { Untouched, Gone, Hidden, Shown };
    struct Case {
        PlatformKind running;
        Condition condition;
        WhatToDo whatToDo;
        bool targetActive;
        Outcome outcome;
    };
    // The list is the touch devices: Android, IOS and Web.
    const Case cases[] = {
        {PlatformKind::Linux, Condition::IfIsNotInTheList, WhatToDo::Disable, true, Outcome::Hidden},
        {PlatformKind::Web, Condition::IfIsNotInTheList, WhatToDo::Disable, true, Outcome::Untouched},
        {PlatformKind::Android, Condition::IfIsInTheList, WhatToDo::Enable, false, Outcome::Shown},
        {PlatformKind::Windows, Condition::IfIsInTheList, WhatToDo::Enable, false, Outcome::Untouched},
        {PlatformKind::IOS, Condition::IfIsInTheList, WhatToDo::Destroy, true, Outcome::Gone},
        {PlatformKind::MacOS, Condition::IfIsInTheList, WhatToDo::Destroy, true, Outcome::Untouched},
    };
    for (const Case& c : cases) {
        // The difference of the addresses is the case's index, 0 to 5. It works because c is a
        // reference into the array and not a copy.
        SCOPED_TRACE(testing::Message() << NameOf(c.running) << ", case " << (&c - cases));
        Device::SimulatePlatform(c.running);
        GameObject& target = GameObject::Create("Target");
        target.SetActive(c.targetActive);
        // The handle turns false when its object is destroyed, so the checks below go through it
        // and not through the reference, which would dangle after Destroy.
        Handle<GameObject> handle(&target);
        GameObject& switcher = GameObject::Create("Switcher");
        switcher.SetActive(false);
        auto& show = switcher.AddComponent<ShowObjectDependingOnPlatform>();
        show.gameObjectTarget = handle;
        show.platformToShow = {PlatformKind::Android, PlatformKind::IOS, PlatformKind::Web};
        show.condition = c.condition;
        show.whatToDo = c.whatToDo;
        switcher.SetActive(true);
        RunFrames(1);
        switch (c.outcome) {
        case Outcome::Gone: EXPECT_FALSE(handle); break;
        case Outcome::Hidden: EXPECT_FALSE(handle->activeSelf()); break;
        case Outcome::Shown: EXPECT_TRUE(handle->activeSelf()); break;
        // Untouched means the starting value, which is active for the Web and MacOS cases and
        // inactive for Windows.
        case Outcome::Untouched: EXPECT_EQ(handle->activeSelf(), c.targetActive); break;
        }
    }
}

} // namespace
