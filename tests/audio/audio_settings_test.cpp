#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "audio/audio_configurations.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_module.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event_system.h"
#include "support/saved_data_test.h"

namespace {

using platform::AudioSource;
using platform::GameObject;
using platform::KeyValueStore;

// The manager keeps its controls as its own children, so they survive scene loads with it:
// a music slider (its music scaled to 0.8) and an on/off button for every other source.
constexpr const char* menuScene = R"({"objects": [
  {"name": "Audio Settings", "components": [{"type": "AudioConfigurations", "categories": [
    {"categoryName": "Music", "sliderUI": "Audio Settings/Music Slider",
     "audioSourcesDataConfig": [{"audioSourceName": "Music", "defaultVolume": 0.5, "maxVolume": 0.8}]},
    {"categoryName": "Effects", "audioConfigOptionsOfUI": "ButtonToTurnOnAndOff", "button": "Audio Settings/Effects Button",
     "buttonSwitchOptions": "ChangeTextOfButton", "textOfButton": "Audio Settings/Effects Button",
     "audioSourcesToInclude": "includeAllAudioSourcesNotAddedInTheOtherCategories"}]}],
   "children": [
     {"name": "Music Slider", "components": [{"type": "Slider"}]},
     {"name": "Effects Button", "components": [{"type": "Text"}, {"type": "Button"}]}]},
  {"name": "Music", "components": [{"type": "AudioSource", "clip": "beep", "loop": true}]},
  {"name": "Click", "components": [{"type": "AudioSource", "playOnAwake": false}]}
]})";

// No manager and no controls here, so settings can reach these sources only through a manager that
// came with an earlier menu. The object called "Music" is a different one from the menu's and has
// to be found again by name.
constexpr const char* levelScene = R"({"objects": [
  {"name": "Music", "components": [{"type": "AudioSource", "clip": "beep", "loop": true}]},
  {"name": "Coin", "components": [{"type": "AudioSource", "playOnAwake": false}]},
  {"name": "Jump", "components": [{"type": "AudioSource", "playOnAwake": false}]}
]})";

class AudioSettingsTest : public testing_support::SavedDataTest {
protected:
    AudioSettingsTest() {
        platform::AudioClips::Clear();
        engine->AddModule(std::make_unique<platform::AudioModule>(std::make_unique<platform::SilentAudioBackend>()));
        std::ifstream beep(testing_support::FixturePath("sounds/beep.wav"), std::ios::binary);
        // The scenes name the clip "beep", so its bytes are copied into the test's own data. The
        // empty braces are the end-of-stream iterator; a fixture that cannot be opened would give
        // an empty string here and no error.
        WriteData("sounds/beep.wav", std::string(std::istreambuf_iterator<char>(beep), {}));
        WriteData("scenes/Menu.json", menuScene);
        WriteData("scenes/Level.json", levelScene);
    }

    // A failed ASSERT returns from this helper only, and the calling test goes on to its next
    // line.
    void Load(const char* scene) {
        ASSERT_TRUE(platform::SceneManager::LoadScene(scene));
        RunFrames(2);
    }
    static AudioSource& Source(const char* name) { return *GameObject::Find(name)->GetComponent<AudioSource>(); }
    // Looks the manager up on every call, because a later menu load can replace it and leave an
    // older reference dangling.
    static AudioConfigurations& Manager() { return *platform::FindObjectOfType<AudioConfigurations>(); }
    static platform::Slider& MusicSlider() { return *GameObject::Find("Music Slider")->GetComponent<platform::Slider>(); }
};

TEST_F(AudioSettingsTest, AFirstRunStoresFullVolumeAndOnAndTheSourcesEndAtTheirMaximum) {
    Load("Menu");
    // The fallback of -1 is neither a full volume nor an "on", so a key that was not stored cannot
    // pass for one.
    EXPECT_FLOAT_EQ(KeyValueStore::GetFloat("sliderValueMusic", -1.0f), 1.0f);
    EXPECT_EQ(KeyValueStore::GetInt("audioButtonValueEffects", -1), 1);
    EXPECT_FLOAT_EQ(MusicSlider().value(), 1.0f);
    // The slider at 1.0 times the maxVolume of 0.8 gives 0.8; the defaultVolume of 0.5 plays no
    // part in the result.
    EXPECT_FLOAT_EQ(Source("Music").volume(), 0.8f);
    EXPECT_TRUE(Source("Click").enabled());
    EXPECT_EQ(GameObject::Find("Effects Button")->GetComponent<platform::Text>()->text, "On");
}

TEST_F(AudioSettingsTest, ASceneChangeRebindsOnceWithoutPilingUpAndTheSurvivingButtonSwitchesOnce) {
    // The second menu load brings another manager, so the checks below follow both a replacement
    // and several rebinds.
    Load("Menu");
    Load("Level");
    Load("Menu");
    Load("Level");
    // Index 1 is "Effects", by the order of the categories in the menu scene. Music is claimed by
    // the first category and so stays out of this one.
    const AudioCategory& effects = Manager().categories[1];
    ASSERT_EQ(effects.audioSourcesDataConfig.size(), 2u) << "only the level's Coin and Jump";
    EXPECT_EQ(effects.audioSourcesDataConfig[0].audioFound.get(), &Source("Coin"));

    ASSERT_TRUE(platform::UiEventSystem::Click(*GameObject::Find("Effects Button")));
    EXPECT_FALSE(Source("Coin").enabled()) << "one listener: a second one would switch it back";
    EXPECT_FALSE(Source("Jump").enabled());
    EXPECT_EQ(KeyValueStore::GetInt("audioButtonValueEffects", -1), 0);
    EXPECT_EQ(GameObject::Find("Effects Button")->GetComponent<platform::Text>()->text, "Off");

    MusicSlider().SetValue(0.25f);
    // 0.25 on the slider times 0.8 is 0.2.
    EXPECT_FLOAT_EQ(Source("Music").volume(), 0.2f) << "the level's own Music is bound by name";
}

// Switched off in the menu, the button that survives the scene load with its manager leaves the
// next scene's sources off too, and switches them on again.
TEST_F(AudioSettingsTest, SwitchedOffBeforeASceneLoadTheNextScenesSourcesStartOff) {
    Load("Menu");
    ASSERT_TRUE(platform::UiEventSystem::Click(*GameObject::Find("Effects Button")));
    ASSERT_FALSE(Source("Click").enabled());
    Load("Level");
    EXPECT_FALSE(Source("Coin").enabled());
    EXPECT_FALSE(Source("Jump").enabled());
    EXPECT_EQ(GameObject::Find("Effects Button")->GetComponent<platform::Text>()->text, "Off");
    ASSERT_TRUE(platform::UiEventSystem::Click(*GameObject::Find("Effects Button")));
    EXPECT_TRUE(Source("Coin").enabled());
    EXPECT_TRUE(Source("Jump").enabled());
}

TEST_F(AudioSettingsTest, VolumesAndOnOffPersistAcrossARestart) {
    Load("Menu");
    MusicSlider().SetValue(0.25f);
    ASSERT_TRUE(platform::UiEventSystem::Click(*GameObject::Find("Effects Button")));
    KeyValueStore::Save();

    StartNextRun();
    // The level comes first, with no manager in the new run; the menu's manager must then restore
    // both values from the store.
    Load("Level");
    Load("Menu");
    EXPECT_FLOAT_EQ(MusicSlider().value(), 0.25f);
    EXPECT_FLOAT_EQ(Source("Music").volume(), 0.2f);
    EXPECT_FALSE(Source("Click").enabled());
    EXPECT_EQ(GameObject::Find("Effects Button")->GetComponent<platform::Text>()->text, "Off");
}

TEST_F(AudioSettingsTest, ANewerManagerReplacesTheOlderOneWhichNoLongerBinds) {
    Load("Menu");
    AudioConfigurations& older = Manager();
    // The handle can still be tested after the object is destroyed, which the plain reference
    // cannot.
    const platform::Handle<AudioConfigurations> olderHandle(&older);
    ASSERT_TRUE(platform::SceneManager::LoadScene("Menu")) << "the same scene again brings a second manager";
    RunFrames(2);
    EXPECT_FALSE(olderHandle) << "the older manager is gone";
    EXPECT_EQ(platform::FindObjectsOfType<AudioConfigurations>().size(), 1u);
}

} // namespace
