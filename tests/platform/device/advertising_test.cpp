/*
 * Tests two advertising services: the desktop one, which shows a placeholder object for some
 * seconds, and a recording one that ends an advertisement when told to. Each Show call takes a
 * callback, and the tests collect the results to check that it ends once and with the right
 * outcome. The desktop tests drive time with RunFrames; the recording test needs no engine and
 * goes through the global Advertising service.
 */
#include "platform/core/data_folder.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/pointer.h"
#include "platform/core/time.h"
#include "platform/device/advertising.h"
#include "platform/device/desktop_advertising.h"
#include "platform/device/recording_advertising.h"
#include "platform/scenes/scene_manager.h"
#include "support/engine_test.h"

namespace {

using namespace platform;

class DesktopAdvertisingTest : public testing_support::EngineTest {
protected:
    DesktopAdvertisingTest() { advertising.Initialize("test-game"); }

    /// Shows an advertisement whose endings are collected in `results`.
    void Show() {
        advertising.Show([this](AdvertisementResult result) { results.push_back(result); });
    }

    DesktopAdvertising advertising;
    std::vector<AdvertisementResult> results;
};

TEST_F(DesktopAdvertisingTest, NothingIsShownBeforeInitialisation) {
    DesktopAdvertising fresh;
    // An empty identifier is refused, which accounts for the one error logged; the warning count
    // below includes the Show that follows.
    fresh.Initialize("");
    EXPECT_FALSE(fresh.isInitialized());
    EXPECT_FALSE(fresh.isReady());
    fresh.Show([this](AdvertisementResult result) { results.push_back(result); });
    // The callback runs even when nothing can be shown, so a caller waiting for an ending is not
    // left hanging.
    EXPECT_EQ(results, std::vector<AdvertisementResult>{AdvertisementResult::Failed});
    EXPECT_EQ(GameObject::Find("Advertisement"), nullptr);
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 1u);
    EXPECT_EQ(Log::CountOf(LogLevel::Warning), 1u);
}

TEST_F(DesktopAdvertisingTest, ThePlaceholderStaysItsSecondsOfRealTimeAlsoWhilePaused) {
    EXPECT_TRUE(advertising.isReady());
    Show();
    // A handle, because the overlay is destroyed during the test and the checks below ask whether
    // it still exists.
    Handle<GameObject> overlay = GameObject::Find("Advertisement");
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->scene(), &engine->persistentScene());
    EXPECT_FALSE(advertising.isReady());
    // Refused at once with Failed, and the placeholder already on screen is left alone.
    Show();
    EXPECT_EQ(results, std::vector<AdvertisementResult>{AdvertisementResult::Failed}) << "one placeholder at a time";
    results.clear();

    Time::SetTimeScale(0.0f);
    // 290 frames are about 4.83 s and the 20 below bring it to about 5.17 s, so the end falls
    // between the two. The time scale is zero, so only real time can bring it about.
    RunFrames(290, 1.0f / 60.0f);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(overlay);
    RunFrames(20, 1.0f / 60.0f);
    EXPECT_EQ(results, std::vector<AdvertisementResult>{AdvertisementResult::Finished});
    EXPECT_FALSE(overlay);
    EXPECT_TRUE(advertising.isReady());
}

TEST_F(DesktopAdvertisingTest, ThePlayerCanSkipIt) {
    Show();
    RunFrames(10);
    ASSERT_NE(advertising.showing(), nullptr);
    advertising.showing()->OnPointerClick({});
    // Runs on long after the click, so that a second ending from the timer would show up in
    // `results`.
    RunFrames(400);
    EXPECT_EQ(results, std::vector<AdvertisementResult>{AdvertisementResult::Skipped});
    EXPECT_EQ(GameObject::Find("Advertisement"), nullptr);
}

TEST_F(DesktopAdvertisingTest, ItOutlivesASceneLoadAndEndsWhenItsObjectIsDestroyed) {
    DataFolder::SetRoot(testing_support::FixturePath("scene_manager"));
    ASSERT_TRUE(SceneManager::LoadScene("Menu"));
    Show();
    ASSERT_TRUE(SceneManager::LoadScene("Level"));
    // The overlay lives in the persistent scene, which loading "Level" does not empty.
    ASSERT_NE(advertising.showing(), nullptr);
    EXPECT_TRUE(results.empty());
    // Destruction from outside must still report an ending, and it counts as Skipped.
    Destroy(&advertising.showing()->gameObject());
    RunFrames(1);
    EXPECT_EQ(results, std::vector<AdvertisementResult>{AdvertisementResult::Skipped});
}

TEST(RecordingAdvertisingTest, RecordsRequestsAndEndsWhenTold) {
    auto installed = std::make_unique<RecordingAdvertising>();
    // Taken before the move: `installed` is empty afterwards, while the object stays at its
    // address, owned by Advertising.
    RecordingAdvertising& recording = *installed;
    Advertising::Use(std::move(installed));
    EXPECT_EQ(&Advertising::service(), &recording);

    std::vector<AdvertisementResult> results;
    auto collect = [&](AdvertisementResult result) { results.push_back(result); };
    // Comes before Initialize, so it fails at once, yet it still counts as one of the three
    // requests.
    Advertising::service().Show(collect);
    Advertising::service().Initialize("game-1");
    EXPECT_TRUE(Advertising::service().isReady());
    Advertising::service().Show(collect);
    EXPECT_TRUE(recording.isShowing());
    EXPECT_FALSE(Advertising::service().isReady());
    recording.Finish(AdvertisementResult::Skipped);
    // Makes the service behave as if it had nothing to show, so the last Show fails although it is
    // initialised.
    recording.hasAdvertisement = false;
    Advertising::service().Show(collect);

    EXPECT_EQ(recording.initializations, std::vector<std::string>{"game-1"});
    EXPECT_EQ(recording.showRequests, 3);
    EXPECT_EQ(results, (std::vector<AdvertisementResult>{AdvertisementResult::Failed, AdvertisementResult::Skipped, AdvertisementResult::Failed}));

    // Brings the desktop service back, so later tests do not find the recording one. `recording`
    // must not be used after this.
    Advertising::Use(nullptr);
    EXPECT_NE(dynamic_cast<DesktopAdvertising*>(&Advertising::service()), nullptr);
}

} // namespace
