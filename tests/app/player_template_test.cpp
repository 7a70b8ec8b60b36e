#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_module.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input_module.h"
#include "platform/input/input_timeline.h"
#include "platform/input/timeline_input_source.h"
#include "platform/scenes/scene_manager.h"
#include "support/shipped_level_test.h"

namespace {

using platform::GameObject;

/// A shipped level with its sounds recorded instead of played.
class PlayerTemplateTest : public testing_support::ShippedLevelTest {
protected:
    PlayerTemplateTest() {
        platform::AudioClips::Clear();
        auto backend = std::make_unique<platform::SilentAudioBackend>();
        silent = backend.get();
        engine->AddModule(std::make_unique<platform::AudioModule>(std::move(backend)));
    }

    platform::SilentAudioBackend* silent = nullptr;
};

class PlayerTemplateInLevelTest : public PlayerTemplateTest, public testing::WithParamInterface<const char*> {};

// The levels list only what differs from the template, and World 2's first map lists no
// animation or sound at all: the template alone makes the player run, jump and be heard.
TEST_P(PlayerTemplateInLevelTest, ThePlayerAnimatesAndSoundsFromTheTemplateAlone) {
    const char* level = GetParam();
    const auto timeline = platform::InputTimeline().Press(10, "right").Press(60, "space").Release(80, "space");
    engine->AddModule(std::make_unique<platform::InputModule>()).AddSource(std::make_unique<platform::TimelineInputSource>(timeline));
    ASSERT_TRUE(platform::SceneManager::LoadScene(level));
    auto* animator = GameObject::Find("Player")->GetComponent<platform::Animator>();
    ASSERT_NE(animator, nullptr);

    std::set<std::string> states;
    for (int frame = 0; frame < 100; ++frame) {
        RunFrames(1);
        states.insert(animator->currentStateName());
    }
    for (const char* state : {"Idle", "Run", "Jump"}) EXPECT_TRUE(states.contains(state)) << state;

    std::set<std::string> sounds;
    for (const platform::AudioRecord& record : silent->records()) sounds.insert(record.clip + "@" + record.source);
    EXPECT_TRUE(sounds.contains("effects/jump@Effects"));
    EXPECT_TRUE(sounds.contains("effects/steps@Steps"));
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(SceneAndMapLevels, PlayerTemplateInLevelTest, testing::Values("World1-Level1", "World1-Level3", "World2-Level1"));

} // namespace
