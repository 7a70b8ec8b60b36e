#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "levels/level_box.h"
#include "levels/load_level_button.h"
#include "persistence/saved_levels.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene_file.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/saved_data_test.h"
#include "support/scratch_data_folder.h"

namespace {

using platform::GameObject;
using TarnSavedData::Levels;

std::string ShippedFile(const std::string& relative) {
    std::ifstream file(testing_support::ShippedDataFolder() / relative);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// A level selection of world 2, whose four levels the catalogue lists after world 1's two,
/// made of the game's own box template, three boxes to a row.
class LevelBoxesOfWorldTest : public testing_support::SavedDataTest {
protected:
    LevelBoxesOfWorldTest() {
        WriteData("Data/LevelsManager.json", R"({"world": [{"level": [{"sceneName": "A1"}, {"sceneName": "A2"}]},
            {"level": [{"sceneName": "B1"}, {"sceneName": "B2"}, {"sceneName": "B3"}, {"sceneName": "B4"}]}]})");
        WriteData("templates/LevelSelectionBox.json", ShippedFile("templates/LevelSelectionBox.json"));
        WriteData("scenes/Selection.json", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Loading", "active": false, "components": [{"type": "RectTransform"}]},
            {"name": "Cleared Count", "components": [{"type": "Text"},
                {"type": "ShowNumberOfLevelsCleared", "worldNumber": {"Index": 2}, "textFormatWithTotal": "{0} of {1} levels cleared"}]},
            {"name": "Boxes", "components": [{"type": "RectTransform", "sizeDelta": [1280, 720]},
                {"type": "LevelBoxesOfWorld", "world": {"Index": 2}, "boxTemplate": "LevelSelectionBox", "boxesPerRow": 3,
                 "spacing": [300, 180], "centre": [0, 60], "loadingScreen": "Canvas/Loading"}]}]}]})");
    }

    void Open() {
        std::string error;
        ASSERT_NE(platform::SceneFile::Load("Selection", error), nullptr) << error;
        RunFrames(1);
    }

    static GameObject& Box(int number) {
        GameObject* box = GameObject::Find("Canvas/Boxes/Level " + std::to_string(number));
        EXPECT_TRUE(box) << "no box for level " << number;
        return *box;
    }
};

TEST_F(LevelBoxesOfWorldTest, EveryLevelOfTheWorldGetsABoxThatShowsItsStateAndLoadsIt) {
    Levels::SetLevelCleared(Levels::ConvertToLevelIdentification(1, 1), true);
    Levels::SetLevelCleared(Levels::ConvertToLevelIdentification(1, 2), true);
    Levels::SetLevelCleared(Levels::ConvertToLevelIdentification(2, 1), true);
    Open();
    EXPECT_EQ(GameObject::Find("Canvas/Boxes/Level 5"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/Cleared Count")->GetComponent<platform::Text>()->text, "1 of 4 levels cleared");

    struct Expected {
        int number;
        const char* shown;
        platform::Vector2 at;
    };
    for (const Expected& box : {Expected{1, "Cleared", {-300, 150}}, Expected{2, "Open", {0, 150}}, Expected{3, "Locked", {300, 150}},
                                Expected{4, "Locked", {0, -30}}}) {
        SCOPED_TRACE(box.number);
        GameObject& object = Box(box.number);
        const int listNumber = 2 + box.number;
        EXPECT_EQ(object.GetComponent<LevelBox>()->level.Index, listNumber);
        EXPECT_EQ(object.GetComponent<platform::RectTransform>()->anchoredPosition(), box.at) << "rows of three, centred on the centre";
        GameObject* shown = object.transform().Find(box.shown) ? &object.transform().Find(box.shown)->gameObject() : nullptr;
        ASSERT_TRUE(shown && shown->activeInHierarchy());
        EXPECT_EQ(shown->transform().Find("Number")->GetComponent<platform::Text>()->text, std::to_string(box.number));
        for (LoadLevelButton* button : object.GetComponentsInChildren<LoadLevelButton>(true)) {
            EXPECT_EQ(button->levelToLoad.Index, listNumber);
            EXPECT_EQ(button->loadingScreen.get(), GameObject::Find("Canvas/Loading", true));
        }
    }
    // The test's data folder has no pictures: the boxes' sprites are drawn as placeholders.
    for (const auto& line : platform::Log::lines())
        if (line.text.find("field 'sprite'") == std::string::npos) ADD_FAILURE() << line.text;
}

TEST_F(LevelBoxesOfWorldTest, AWorldOutsideTheCatalogueIsOneErrorAndNoBoxes) {
    WriteData("scenes/Selection.json", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Boxes", "components": [{"type": "RectTransform"}, {"type": "LevelBoxesOfWorld", "world": {"Index": 3}, "boxTemplate": "LevelSelectionBox"}]}]}]})");
    Open();
    EXPECT_EQ(GameObject::Find("Canvas/Boxes/Level 1"), nullptr);
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(platform::Log::Contains("world 3 is not in the level catalogue"));
}

} // namespace
