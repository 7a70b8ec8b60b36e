/*
 * Checks how a GameConfigs component turns stored settings into changes in a scene. The fixture
 * writes two scene files, Load opens one and runs two frames, and the tests then read the
 * key-value store, the toggle and the affected objects. A category's value sits in the store under
 * "toggleValue" plus its name, 0 for off and 1 for on, and that value carries the setting from one
 * run to the next. Level has to be loaded before the toggle is used, because Other defines none.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "settings/game_configs.h"
#include "support/saved_data_test.h"

namespace {

using platform::GameObject;
using platform::KeyValueStore;

// "ShowControls" starts off and switches the on-screen controls, which start inactive;
// "ShowHints" has no toggle and starts on, destroying the hint's text component when off.
constexpr const char* levelScene = R"({"objects": [
  {"name": "Options", "components": [{"type": "GameConfigs", "configCategories": [
    {"categoryName": "ShowControls", "defaultValueOfThisCategory": "Disabled", "toggle": "Options/Controls Toggle",
     "objects": [{"type": "GameObject", "name": "Controls", "action1OnEnable": "Enable", "action1OnDisable": "Disable"},
                 {"type": "Script", "name": "Text", "gameObjectWithTheComponent": "Label", "action1OnEnable": "Enable", "action1OnDisable": "Disable"}]},
    {"categoryName": "ShowHints",
     "objects": [{"type": "Component", "name": "Text", "gameObjectWithTheComponent": "Hint", "action2OnDisable": "Destroy"}]}]}],
   "children": [{"name": "Controls Toggle", "components": [{"type": "Toggle"}]}]},
  {"name": "Controls", "active": false},
  {"name": "Label", "components": [{"type": "Text"}]},
  {"name": "Hint", "components": [{"type": "Text"}]}
]})";

class GameConfigsTest : public testing_support::SavedDataTest {
protected:
    GameConfigsTest() {
        WriteData("scenes/Level.json", levelScene);
        WriteData("scenes/Other.json", R"({"objects": [{"name": "Controls", "active": false}]})");
    }
    // ASSERT_TRUE leaves this helper alone, so a failed load is recorded but the calling test
    // carries on.
    void Load(const char* scene) {
        ASSERT_TRUE(platform::SceneManager::LoadScene(scene));
        RunFrames(2);
    }
    // The second argument lets the search find inactive objects. Both helpers dereference the
    // result, so a scene with the object must be loaded first.
    static GameObject& Controls() { return *GameObject::Find("Controls", true); }
    static platform::Toggle& ControlsToggle() { return *GameObject::Find("Controls Toggle")->GetComponent<platform::Toggle>(); }
};

TEST_F(GameConfigsTest, AFirstRunStoresTheDefaultsShowsThemAndAppliesTheOffActions) {
    Load("Level");
    // The fallback of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(KeyValueStore::GetInt("toggleValueShowControls", -1), 0);
    EXPECT_EQ(KeyValueStore::GetInt("toggleValueShowHints", -1), 1);
    EXPECT_FALSE(ControlsToggle().isOn());
    EXPECT_FALSE(Controls().activeSelf());
    EXPECT_FALSE(GameObject::Find("Label")->GetComponent<platform::Text>()->enabled());
    EXPECT_NE(GameObject::Find("Hint")->GetComponent<platform::Text>(), nullptr);
}

TEST_F(GameConfigsTest, ATogglePersistsAndSwitchesOnAnObjectThatStartsOffInEveryLaterScene) {
    Load("Level");
    ControlsToggle().SetIsOn(true);
    EXPECT_TRUE(Controls().activeSelf()) << "found by name although it started inactive";
    EXPECT_TRUE(GameObject::Find("Label")->GetComponent<platform::Text>()->enabled());
    EXPECT_EQ(KeyValueStore::GetInt("toggleValueShowControls", -1), 1);

    // Other has its own inactive Controls and no Options object, so both the binding and the
    // toggle used below come from the manager created in Level.
    Load("Other");
    EXPECT_TRUE(Controls().activeSelf()) << "the surviving manager binds the next scene";
    ControlsToggle().SetIsOn(false);
    EXPECT_FALSE(Controls().activeSelf());

    // The scene's default is Disabled, so after the restart an active Controls can come from
    // nothing but this stored 1.
    KeyValueStore::SetInt("toggleValueShowControls", 1);
    KeyValueStore::Save();
    StartNextRun();
    Load("Level");
    EXPECT_TRUE(ControlsToggle().isOn());
    EXPECT_TRUE(Controls().activeSelf());
}

TEST_F(GameConfigsTest, ACategoryWithoutAToggleFollowsItsStoredValue) {
    // Stored before the scene loads, so the 0 must win over the starting value of on and set off
    // the Destroy action.
    KeyValueStore::SetInt("toggleValueShowHints", 0);
    Load("Level");
    EXPECT_EQ(GameObject::Find("Hint")->GetComponent<platform::Text>(), nullptr);
}

} // namespace
