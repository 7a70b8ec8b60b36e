#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "support/shipped_level_test.h"

namespace {

using platform::GameObject;
using platform::KeyValueStore;

class GameOptionsInMapLevelsTest : public testing_support::ShippedLevelTest {
protected:
    /// Starts at the title, as the game does, then opens a level drawn as a map.
    void PlayAMapLevelFromTheTitle() {
        ASSERT_TRUE(platform::SceneManager::LoadScene("Title"));
        RunFrames(2);
        ASSERT_TRUE(platform::SceneManager::LoadScene("World2-Level2"));
        RunFrames(2);
    }
    static bool Shown(const char* path) {
        const GameObject* object = GameObject::Find(path, true);
        EXPECT_NE(object, nullptr) << path;
        return object && object->activeInHierarchy();
    }
};

// The map levels carry no options manager of their own: the one the title screen starts keeps
// the stored choices and applies them in every later scene.
TEST_F(GameOptionsInMapLevelsTest, TheStoredChoicesShowOrHideTheProgressLineAndTheHints) {
    for (const int stored : {0, 1}) {
        KeyValueStore::SetInt("toggleValueShowLevelProgress", stored);
        KeyValueStore::SetInt("toggleValueShowHints", stored);
        PlayAMapLevelFromTheTitle();
        EXPECT_EQ(Shown("UI/ProgressLine"), stored == 1);
        EXPECT_EQ(Shown("UI/Canvas/Controls"), stored == 1);
    }
}

} // namespace
