/*
 * Loads the title scene anew for each simulated platform and checks that the quit button exists on
 * desktops only.
 */
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/device/device.h"
#include "platform/scenes/scene_manager.h"
#include "support/shipped_level_test.h"

namespace {

using platform::Device;
using platform::GameObject;
using platform::PlatformKind;

class TitleSceneTest : public testing_support::ShippedLevelTest {
protected:
    // The simulated platform outlives the fixture, so it is cleared here; otherwise later tests in
    // this process would still run as iOS, the last case.
    ~TitleSceneTest() override { Device::SimulatePlatform(std::nullopt); }
};

TEST_F(TitleSceneTest, QuitIsOfferedOnDesktopsOnly) {
    const struct {
        PlatformKind platform;
        bool quitShown;
    } cases[] = {{PlatformKind::Linux, true}, {PlatformKind::Windows, true}, {PlatformKind::Web, false}, {PlatformKind::Android, false}, {PlatformKind::IOS, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        // Set before loading, so that the new scene sees it.
        Device::SimulatePlatform(c.platform);
        ASSERT_TRUE(platform::SceneManager::LoadScene("Title"));
        RunFrames(2);
        EXPECT_EQ(GameObject::Find("Canvas/Quit") != nullptr, c.quitShown);
        EXPECT_TRUE(GameObject::Find("Canvas/Play"));
    }
}

} // namespace
