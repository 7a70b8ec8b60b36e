#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levels/level_state_box.h"
#include "persistence/saved_levels.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/scenes/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_placement.h"
#include "support/shipped_level_test.h"

namespace {

using platform::GameObject;
using platform::SceneManager;
using TarnSavedData::Levels;

/// The level selection of a world: its scene and the names of its boxes.
struct WorldScreen {
    const char* scene;
    std::vector<std::string> boxes;
};

const std::vector<WorldScreen> worldScreens{
    {"LevelSelection-World1", {"Level 1", "Level 2", "Level 3", "Bonus"}},
    {"LevelSelection-World2", {"Level 1", "Level 2", "Level 3"}},
};

class LevelSelectionSceneTest : public testing_support::ShippedLevelTest {
protected:
    /// The screen point of the "next" marker's arrow; above the screen's top when the marker is off it.
    static platform::Vector2 MarkerArrow() {
        platform::UiPlacement arrow;
        EXPECT_TRUE(platform::PlacementOf(*GameObject::Find("Canvas/Boxes/Marker/Arrow"), arrow));
        return arrow.toScreen.Apply(arrow.rect.min());
    }

    /// The screen point of the box `name`'s lower left corner.
    static platform::Vector2 BoxCorner(const std::string& name) {
        platform::UiPlacement box;
        EXPECT_TRUE(platform::PlacementOf(*GameObject::Find("Canvas/Boxes/" + name), box));
        return box.toScreen.Apply(box.rect.min());
    }
};

TEST_F(LevelSelectionSceneTest, OnceTheGameIsWonEveryLevelShowsClearedAndStillLoads) {
    // Six levels in two worlds, and the bonus level in a world of its own.
    ASSERT_EQ(Levels::GetNumberOfLevels(), 7);
    for (int listNumber = 1; listNumber <= 7; ++listNumber) Levels::SetLevelCleared(Levels::GetLevelIdentificationOfNumberOfList(listNumber), true);
    for (const WorldScreen& screen : worldScreens) {
        SCOPED_TRACE(screen.scene);
        ASSERT_TRUE(SceneManager::LoadScene(screen.scene));
        RunFrames(2);
        for (const std::string& name : screen.boxes) {
            const std::string box = "Canvas/Boxes/" + name;
            SCOPED_TRACE(box);
            GameObject* level = GameObject::Find(box);
            ASSERT_TRUE(level);
            EXPECT_EQ(level->GetComponent<LevelStateBox>()->StateNow(), LevelStateBox::State::Cleared);
            GameObject* cleared = GameObject::Find(box + "/Cleared");
            ASSERT_TRUE(cleared);
            EXPECT_TRUE(cleared->activeInHierarchy());
            EXPECT_TRUE(cleared->GetComponent<platform::Button>()->interactable());
        }
        EXPECT_EQ(GameObject::Find("Canvas/Cleared Count")->GetComponent<platform::Text>()->text, "3 of 3 levels cleared");
        // No level is next: the "next" marker, moved onto the next level's box when there is one, is off the screen.
        EXPECT_GT(MarkerArrow().y, static_cast<float>(screenHeight));
    }

    // World 2's third level, on the right of the row.
    const platform::Vector2 lastLevel{940.0f, 420.0f};
    Tap(lastLevel);
    for (int frame = 0; frame < 120 && SceneManager::activeSceneName() == "LevelSelection-World2"; ++frame) RunFrames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "World2-Level3");
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 0u) << (platform::Log::lines().empty() ? "" : platform::Log::lines().front().text);
}

// Each world's screen numbers its levels from 1 and counts only its own; the marker shows on the
// screen of the next level's world alone.
TEST_F(LevelSelectionSceneTest, TheNextLevelIsMarkedOnItsOwnWorldsScreenOnly) {
    struct Case {
        int levelsCleared;
        const char* markedScene;
        const char* markedBox;
        const char* world1Count;
    };
    for (const Case& progress : {Case{0, "LevelSelection-World1", "Level 1", "0 of 3 levels cleared"},
                                 Case{2, "LevelSelection-World1", "Level 3", "2 of 3 levels cleared"},
                                 Case{4, "LevelSelection-World2", "Level 2", "3 of 3 levels cleared"}}) {
        SCOPED_TRACE(progress.levelsCleared);
        Levels::DisableAllLevelsCleared();
        for (int listNumber = 1; listNumber <= progress.levelsCleared; ++listNumber)
            Levels::SetLevelCleared(Levels::GetLevelIdentificationOfNumberOfList(listNumber), true);
        for (const WorldScreen& screen : worldScreens) {
            SCOPED_TRACE(screen.scene);
            ASSERT_TRUE(SceneManager::LoadScene(screen.scene));
            RunFrames(2);
            if (std::string(screen.scene) == progress.markedScene) {
                const platform::Vector2 arrow = MarkerArrow();
                const platform::Vector2 box = BoxCorner(progress.markedBox);
                EXPECT_FLOAT_EQ(arrow.x, box.x);
                EXPECT_GT(arrow.y, box.y) << "the arrow sits above the box";
                EXPECT_LT(arrow.y, static_cast<float>(screenHeight));
                EXPECT_TRUE(GameObject::Find("Canvas/Boxes/" + std::string(progress.markedBox) + "/Open")->activeInHierarchy());
            } else {
                EXPECT_GT(MarkerArrow().y, static_cast<float>(screenHeight));
            }
            if (std::string(screen.scene) == "LevelSelection-World1") {
                EXPECT_EQ(GameObject::Find("Canvas/Cleared Count")->GetComponent<platform::Text>()->text, progress.world1Count);
            }
        }
    }
}

} // namespace
