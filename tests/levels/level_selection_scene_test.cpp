#include <string>

#include <gtest/gtest.h>

#include "levels/level_state_box.h"
#include "persistence/saved_levels.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/scenes/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_placement.h"
#include "support/shipped_level_test.h"

namespace {

using platform::GameObject;
using platform::SceneManager;
using TarnSavedData::Levels;

class LevelSelectionSceneTest : public testing_support::ShippedLevelTest {};

TEST_F(LevelSelectionSceneTest, OnceTheGameIsWonEveryLevelShowsClearedAndStillLoads) {
    // Six levels in two worlds, and the bonus level in a world of its own.
    ASSERT_EQ(Levels::GetNumberOfLevels(), 7);
    for (int listNumber = 1; listNumber <= 7; ++listNumber) Levels::SetLevelCleared(Levels::GetLevelIdentificationOfNumberOfList(listNumber), true);
    ASSERT_TRUE(SceneManager::LoadScene("LevelSelection"));
    RunFrames(2);
    for (const std::string name : {"Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Level 6", "Bonus"}) {
        const std::string box = "Canvas/Boxes/" + name;
        SCOPED_TRACE(box);
        GameObject* level = GameObject::Find(box);
        ASSERT_TRUE(level);
        EXPECT_EQ(level->GetComponent<LevelStateBox>()->StateNow(), LevelStateBox::State::Cleared);
        GameObject* cleared = GameObject::Find(box + "/Cleared");
        ASSERT_TRUE(cleared);
        EXPECT_TRUE(cleared->activeInHierarchy());
        EXPECT_TRUE(cleared->GetComponent<platform::Button>()->interactable);
    }

    // No level is next: the "next" marker, moved onto the next level's box when there is one, is off the screen.
    platform::UiPlacement arrow;
    ASSERT_TRUE(platform::PlacementOf(*GameObject::Find("Canvas/Boxes/Marker/Arrow"), arrow));
    EXPECT_GT(arrow.toScreen.Apply(arrow.rect.min()).y, static_cast<float>(screenHeight));

    // The last box, World 2's third level, on the right of the second row.
    const platform::Vector2 lastLevel{940.0f, 310.0f};
    events->Process({{1, lastLevel, platform::PointerState::Phase::Began}});
    events->Process({{1, lastLevel, platform::PointerState::Phase::Ended}});
    for (int frame = 0; frame < 120 && SceneManager::activeSceneName() == "LevelSelection"; ++frame) RunFrames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "World2-Level3");
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 0u) << (platform::Log::lines().empty() ? "" : platform::Log::lines().front().text);
}

} // namespace
