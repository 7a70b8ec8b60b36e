#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_module.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/core/game_object.h"
#include "platform/input/input_module.h"
#include "platform/input/input_timeline.h"
#include "platform/input/timeline_input_source.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "support/scratch_data_folder.h"
#include "support/shipped_level_test.h"

namespace {

using platform::KeyValueStore;

/// The combat level played by its demo timeline, with sound recorded instead of played. The
/// demo's pistol hits the beetle twice, the second hit killing it, before frame 160.
class EnemySoundsLevelTest : public testing_support::ShippedLevelTest {
protected:
    EnemySoundsLevelTest() {
        platform::AudioClips::Clear();
        auto backend = std::make_unique<platform::SilentAudioBackend>();
        silent = backend.get();
        engine->AddModule(std::make_unique<platform::AudioModule>(std::move(backend)));
    }

    void PlayTheBeetleFight() {
        platform::InputTimeline timeline;
        std::string error;
        ASSERT_TRUE(platform::InputTimeline::Load(testing_support::ShippedDataFolder() / "demo/World1-Level3.json", timeline, error)) << error;
        engine->AddModule(std::make_unique<platform::InputModule>(platform::InputSettings::Load()))
            .AddSource(std::make_unique<platform::TimelineInputSource>(std::move(timeline)));
        ASSERT_TRUE(platform::SceneManager::LoadScene("World1-Level3"));
        RunFrames(160);
    }

    /// What the beetle's own source played, as "clip at volume".
    std::vector<std::string> BeetleSounds() const {
        std::vector<std::string> sounds;
        for (const platform::AudioRecord& record : silent->records())
            if (record.source == "Beetle") sounds.push_back(record.clip + " at " + std::to_string(record.volume));
        return sounds;
    }

    static float MusicVolume() { return platform::GameObject::Find("Music")->GetComponent<platform::AudioSource>()->volume(); }

    platform::SilentAudioBackend* silent = nullptr;
};

TEST_F(EnemySoundsLevelTest, TheBeetleSoundsItsHitAndItsDeathAtTheEffectsVolume) {
    KeyValueStore::SetFloat("sliderValueEffects", 0.5f);
    PlayTheBeetleFight();
    EXPECT_EQ(BeetleSounds(), (std::vector<std::string>{"effects/enemy_hurt at 0.500000", "effects/enemy_die at 0.500000"}));
    // The effects slider covers every source of the scene; the music's own slider, after it, sets the music.
    EXPECT_FLOAT_EQ(MusicVolume(), 0.7f);
}

TEST_F(EnemySoundsLevelTest, TheSoundsSwitchSilencesTheEnemiesAndLeavesTheMusicPlaying) {
    KeyValueStore::SetInt("audioButtonValueSounds", 0);
    PlayTheBeetleFight();
    EXPECT_TRUE(BeetleSounds().empty());
    EXPECT_TRUE(platform::GameObject::Find("Music")->GetComponent<platform::AudioSource>()->isPlaying());
}

} // namespace
