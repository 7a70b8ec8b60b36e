/*
 * Checks audio sources against a silent backend that records what it is told to do instead of
 * making sound. A test sets up a source through Source() or scene JSON, calls it or runs frames,
 * and compares the backend's records as short strings. The engine owns the audio module and the
 * module owns the backend, while the fixture keeps a plain pointer for looking in. Clips come from
 * a static store that is emptied before each test.
 */
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_module.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/core/log.h"
#include "platform/core/scene_file.h"
#include "platform/core/time.h"
#include "support/engine_test.h"

namespace {

using namespace platform;
using Kind = AudioRecord::Kind;

/// A fresh engine with silent sound, and clips read from tests/fixtures/sounds.
class AudioSourceTest : public testing_support::EngineTest {
protected:
    AudioSourceTest() {
        // Clips are kept by name, so one left from an earlier test would hide whether this test
        // reads it.
        AudioClips::Clear();
        auto backend = std::make_unique<SilentAudioBackend>();
        // Taken before the move below, after which backend is null. The pointer owns nothing and
        // is good only while the engine keeps the module.
        silent = backend.get();
        engine->AddModule(std::make_unique<AudioModule>(std::move(backend)));
    }

    /// A source on a new object, configured before it wakes.
    AudioSource& Source(const std::string& name, const std::string& clipName, bool playOnAwake = false, bool loop = false) {
        GameObject& object = GameObject::Create(name);
        // Adding a component to an active object would wake it at once, before its clip and
        // playOnAwake are set. Kept inactive, it wakes in the last SetActive with all its fields
        // in place.
        object.SetActive(false);
        auto& source = object.AddComponent<AudioSource>();
        source.clip = AudioClips::Load(clipName);
        source.playOnAwake = playOnAwake;
        source.loop = loop;
        object.SetActive(true);
        return source;
    }

    /// The records as "kind clip@source".
    std::vector<std::string> Played() const {
        std::vector<std::string> played;
        // A clip "beep" played by the object "Speaker" reads "play beep@Speaker".
        for (const auto& record : silent->records()) played.push_back(std::string(toString(record.kind)) + " " + record.clip + "@" + record.source);
        return played;
    }

    /// Loads scene JSON into the active scene.
    void LoadScene(const char* text) {
        std::vector<std::unique_ptr<GameObject>> roots;
        std::string error;
        // A failed ASSERT leaves only this helper, not the test that called it, and needs a
        // function returning void.
        ASSERT_TRUE(SceneFile::Build(Json::parse(text), "scene.json", roots, error)) << error;
        engine->AddRoots(engine->activeScene(), std::move(roots));
    }

    SilentAudioBackend* silent = nullptr;
};

TEST_F(AudioSourceTest, ClipsOfBothFormatsLoadByNameWithTheirLength) {
    const AudioClipPtr wav = AudioClips::Load("beep");
    const AudioClipPtr ogg = AudioClips::Load("music");
    // Asserts before both pointers are used.
    ASSERT_TRUE(wav && ogg);
    EXPECT_EQ(wav->name(), "beep");
    EXPECT_NEAR(wav->length(), 0.5f, 1e-4f);
    EXPECT_EQ(wav->channels(), 1);
    EXPECT_EQ(wav->frequency(), 22050);
    EXPECT_NEAR(ogg->length(), 1.0f, 1e-3f);
    // Equal pointers, not just equal clips: the second request gets the same object.
    EXPECT_EQ(AudioClips::Load("beep"), wav) << "each clip is read once";
    // A name may also carry its extension; only the length is compared here, not the pointer.
    EXPECT_EQ(AudioClips::Load("music.ogg")->length(), ogg->length());
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 0u);
}

TEST_F(AudioSourceTest, AMissingClipIsOneErrorNamingItAndTheSceneStillLoads) {
    // Both objects ask for the same absent clip. The single error names A, the first to ask, and B
    // still gets its volume of 0.5.
    LoadScene(R"({"objects": [
        {"name": "A", "components": [{"type": "AudioSource", "clip": "jmup"}]},
        {"name": "B", "components": [{"type": "AudioSource", "clip": "jmup", "volume": 0.5}]}
    ]})");
    ASSERT_EQ(Log::CountOf(LogLevel::Error), 1u);
    const std::string& line = Log::lines().back().text;
    EXPECT_NE(line.find("no clip named \"jmup\""), std::string::npos) << line;
    EXPECT_NE(line.find("object 'A'"), std::string::npos) << "says where it was asked for: " << line;
    AudioSource* b = GameObject::Find("B")->GetComponent<AudioSource>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->clip, nullptr);
    EXPECT_EQ(b->volume(), 0.5f);
    RunFrames(2);
    // Without a clip there is nothing to start, so even running frames leaves no record.
    EXPECT_TRUE(silent->records().empty());
}

TEST_F(AudioSourceTest, UnreadableAndOutsideClipNamesAreErrors) {
    EXPECT_EQ(AudioClips::Load("broken"), nullptr);
    EXPECT_TRUE(Log::Contains("the clip \"broken\""));
    EXPECT_TRUE(Log::Contains("cannot be read"));
    // Refused because of the name itself, with a different message from the unreadable clip above.
    EXPECT_EQ(AudioClips::Load("../scenes/secret"), nullptr);
    EXPECT_TRUE(Log::Contains("the clip name \"../scenes/secret\" does not name a file inside the data folder: it has a \"..\" step"));
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 2u);
}

TEST_F(AudioSourceTest, TheSilentBackendRecordsPlayOneShotPauseResumeAndStop) {
    AudioSource& source = Source("Speaker", "music");
    const AudioClipPtr beep = AudioClips::Load("beep");
    source.Play();
    source.PlayOneShot(beep, 0.5f);
    EXPECT_TRUE(source.isPlaying());
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    // Pause and UnPause act on the clip and the one-shot alike, so each gives two records. Stop
    // gives one, for the clip alone.
    EXPECT_EQ(Played(), (std::vector<std::string>{"play music@Speaker", "play one shot beep@Speaker", "pause music@Speaker",
                                                  "pause beep@Speaker", "resume music@Speaker", "resume beep@Speaker",
                                                  "stop music@Speaker"}))
        << "a stop leaves the one-shot playing";
    // Record 1 is the one-shot, which carries the volume passed to PlayOneShot.
    EXPECT_EQ(silent->records()[1].volume, 0.5f);
    // The voice left over is the beep; no frame has run, so it has had no time to end.
    EXPECT_EQ(silent->voiceCount(), 1u);
}

TEST_F(AudioSourceTest, ClipsEndAfterTheirLengthUnlessTheyLoopAndPlayingAgainStartsOver) {
    AudioSource& once = Source("Once", "beep");
    AudioSource& looped = Source("Looped", "beep", false, true);
    once.Play();
    looped.Play();
    // With frames of a sixtieth of a second, 29 make 0.483 s and 31 make 0.517 s, either side of
    // the clip's 0.5 s. Frame 30 is avoided because rounding could tip it either way.
    RunFrames(29);
    EXPECT_TRUE(once.isPlaying());
    RunFrames(2);
    EXPECT_FALSE(once.isPlaying()) << "half a second has gone by";
    EXPECT_TRUE(looped.isPlaying());
    looped.Play();
    EXPECT_EQ(Played().back(), "play beep@Looped");
    // Playing again ends the old voice before it starts the new one, so the stop comes just before
    // the last play.
    EXPECT_EQ(Played()[Played().size() - 2], "stop beep@Looped");
}

TEST_F(AudioSourceTest, GameTimeStandingStillDoesNotPauseSound) {
    AudioSource& source = Source("Speaker", "beep");
    source.Play();
    // Game time stands still while 31 frames go by, which is long enough for the half-second clip
    // to end.
    Time::SetTimeScale(0.0f);
    RunFrames(31);
    Time::SetTimeScale(1.0f);
    EXPECT_FALSE(source.isPlaying()) << "sound runs in real time; pausing a source is the game's choice";
    // Tells a clip that has ended from one that is being held.
    EXPECT_FALSE(source.isPaused());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheSourceAndDisablingSilencesEverything) {
    AudioSource& source = Source("Music", "music", true, true);
    source.PlayOneShot(AudioClips::Load("beep"));
    EXPECT_TRUE(source.isPlaying());
    source.setEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    // These two calls on the disabled source must leave no trace in the records. The later "play
    // music" comes from enabling it again, which starts a playOnAwake source anew but does not
    // bring back the one-shot.
    source.Play();
    source.PlayOneShot(AudioClips::Load("beep"));
    source.setEnabled(true);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(Played(), (std::vector<std::string>{"play music@Music", "play one shot beep@Music", "stop music@Music",
                                                  "stop beep@Music", "play music@Music"}))
        << "a disabled source plays nothing";
    // Switching off the object silences the source just as disabling the component does.
    source.gameObject().SetActive(false);
    EXPECT_EQ(Played().back(), "stop music@Music");
    EXPECT_EQ(silent->voiceCount(), 0u);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndPlayingWithoutAClipIsOneWarning) {
    AudioSource& source = Source("Speaker", "beep");
    source.setVolume(1.5f);
    // Volumes are held between 0 and 1, so 1.5 becomes 1 and -1 becomes 0.
    EXPECT_EQ(source.volume(), 1.0f);
    source.setVolume(-1.0f);
    EXPECT_EQ(source.volume(), 0.0f);
    source.clip = nullptr;
    source.Play();
    source.Play();
    // Two calls to Play, one warning: the same complaint is not repeated.
    EXPECT_EQ(Log::CountOf(LogLevel::Warning), 1u);
    EXPECT_TRUE(Log::Contains("\"Speaker\" has no clip to play"));
    EXPECT_TRUE(silent->records().empty());
}

TEST_F(AudioSourceTest, ACopyKeepsTheDesignerFieldsButNotWhatTheOriginalPlays) {
    AudioSource& original = Source("Original", "music", false, true);
    original.setVolume(0.25f);
    // Playing before the copy is made, so that the copy would show it if playback were carried
    // over.
    original.Play();
    GameObject* copy = Instantiate(&original.gameObject());
    AudioSource* copied = copy->GetComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    // The same pointer: the copy shares the clip and does not load another.
    EXPECT_EQ(copied->clip, original.clip);
    EXPECT_EQ(copied->volume(), 0.25f);
    EXPECT_TRUE(copied->loop);
    EXPECT_FALSE(copied->playOnAwake);
    EXPECT_FALSE(copied->isPlaying());
    EXPECT_TRUE(original.isPlaying());
}

} // namespace
