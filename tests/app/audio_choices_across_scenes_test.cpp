#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "support/shipped_level_test.h"

namespace {

using platform::KeyValueStore;

class AudioChoicesAcrossScenesTest : public testing_support::ShippedLevelTest {};

// The title starts the manager of the stored audio choices, which lives on through the scenes:
// a scene without one of its own (the ending, the map levels) plays as the player chose.
TEST_F(AudioChoicesAcrossScenesTest, TheEndingReachedFromTheTitlePlaysTheMusicAsStored) {
    const struct {
        const char* what;
        int musicOn;
        float musicSlider;
        bool enabled;
        float volume;
    } cases[] = {{"music off", 0, 1.0f, false, 0.7f}, {"music on at half", 1, 0.5f, true, 0.35f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeyValueStore::SetInt("audioButtonValueMusicSwitch", c.musicOn);
        KeyValueStore::SetFloat("sliderValueMusic", c.musicSlider);
        ASSERT_TRUE(platform::SceneManager::LoadScene("Title"));
        RunFrames(2);
        ASSERT_TRUE(platform::SceneManager::LoadScene("Ending"));
        RunFrames(2);
        const auto* music = platform::GameObject::Find("Music", true)->GetComponent<platform::AudioSource>();
        EXPECT_EQ(music->enabled(), c.enabled);
        EXPECT_FLOAT_EQ(music->volume(), c.volume);
    }
}

} // namespace
