/*
 * Checks the real SDL_mixer backend for playing, pausing, stopping, running many voices at once
 * and refusing files it cannot decode. The fixture opens the mixer on a driver that needs no
 * hardware and skips the test when that fails. Tests hold voices by id, where 0 means that nothing
 * was started.
 */
#include <SDL2/SDL.h>

#include "platform/audio/audio_clips.h"
#include "platform/audio/mixer_audio_backend.h"
#include "platform/core/log.h"
#include "support/engine_test.h"

namespace {

using namespace platform;

/// SDL_mixer on SDL's dummy audio driver, which mixes without a sound card.
class MixerAudioBackendTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        AudioClips::Clear();
        // Has to be set before Open, because SDL chooses its driver when audio starts.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        std::string error;
        mixer = MixerAudioBackend::Open(error);
        // Skipping in SetUp keeps the body from running with a null mixer; TearDown still runs,
        // and resetting an empty pointer does nothing.
        if (!mixer) GTEST_SKIP() << "SDL's dummy audio driver is not available: " << error;
    }
    void TearDown() override {
        // The mixer closes before the driver hint is taken back.
        mixer.reset();
        SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
    }

    std::unique_ptr<MixerAudioBackend> mixer;
};

TEST_F(MixerAudioBackendTest, PlaysPausesAndStopsWavAndOggClips) {
    for (const char* name : {"beep", "music"}) {
        SCOPED_TRACE(name);
        const AudioClipPtr clip = AudioClips::Load(name);
        ASSERT_TRUE(clip);
        ASSERT_TRUE(mixer->Prepare(*clip));
        const VoiceId voice = mixer->Play({*clip, 0.5f, true, false, "Speaker"});
        ASSERT_NE(voice, 0u);
        EXPECT_TRUE(mixer->IsAlive(voice));
        mixer->Pause(voice);
        EXPECT_TRUE(mixer->IsAlive(voice)) << "a paused voice waits";
        mixer->Resume(voice);
        mixer->Stop(voice);
        EXPECT_FALSE(mixer->IsAlive(voice));
    }
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 0u);
}

TEST_F(MixerAudioBackendTest, ManyVoicesAtOnceGetMoreChannelsAndAStoppedVoiceStaysStopped) {
    const AudioClipPtr clip = AudioClips::Load("beep");
    ASSERT_TRUE(clip);
    std::vector<VoiceId> voices;
    // SDL_mixer opens with 8 channels by default, so 40 voices alive together need more.
    for (int i = 0; i < 40; ++i) voices.push_back(mixer->Play({*clip, 1.0f, true, true, "Crowd"}));
    for (VoiceId voice : voices) EXPECT_TRUE(mixer->IsAlive(voice));
    mixer->Stop(voices[0]);
    const VoiceId next = mixer->Play({*clip, 1.0f, true, true, "Crowd"});
    EXPECT_TRUE(mixer->IsAlive(next));
    // An old id must not come to mean the new voice, even when both used one channel.
    EXPECT_FALSE(mixer->IsAlive(voices[0])) << "the reused channel belongs to the new voice";
}

TEST_F(MixerAudioBackendTest, AFileThatCannotBeDecodedIsOneError) {
    // Built by hand, without AudioClips::Load, so that the bad file gets as far as the mixer's own
    // decoding.
    const AudioClip fake("fake", testing_support::FixturePath("sounds/broken.wav"), 1.0f, 1, 22050);
    EXPECT_FALSE(mixer->Prepare(fake));
    EXPECT_EQ(mixer->Play({fake, 1.0f, false, false, "Speaker"}), 0u);
    // Prepare and Play both fail on the clip, but it is reported once.
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 1u);
    EXPECT_TRUE(Log::Contains("\"fake\""));
}

} // namespace
