#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/scenes/scene_manager.h"
#include "support/shipped_level_test.h"
#include "support/winnable_levels.h"

namespace shipped_searches {

using platform::Component;
using platform::GameObject;

/// Every component of a type in scene order, as a walk over every object finds them.
std::vector<const Component*> Walked(std::string_view typeName, bool includeInactive) {
    std::vector<const Component*> found;
    platform::Engine::current().ForEachObject(includeInactive, [&](GameObject& object) {
        for (const auto& component : object.components())
            if (!component->isDestroyed() && component->typeInfo().isA(typeName)) found.push_back(component.get());
    });
    return found;
}

std::vector<const Component*> Searched(std::string_view typeName, bool includeInactive) {
    const std::vector<Component*> found = platform::Engine::current().FindObjectsOfType(typeName, includeInactive);
    return {found.begin(), found.end()};
}

class SearchesInShippedScenesTest : public testing_support::ShippedLevelTest {};

// Which object a search finds first is the game's behaviour: the managers that keep the earlier
// of two copies, the save points numbered in scene order. From the title through every level,
// with the objects kept across the loads, each type's search finds what the walk found.
TEST_F(SearchesInShippedScenesTest, EveryTypeIsFoundAsTheWalkOverEveryObjectFoundIt) {
    std::vector<std::string> scenes{"Title", "WorldSelection", "LevelSelection-World1", "Options", "Shop"};
    for (const std::string& level : testing_support::WinnableLevels()) scenes.push_back(level);
    const std::vector<std::string> types = platform::ComponentRegistry::instance().names();
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(platform::SceneManager::LoadScene(scene));
        RunFrames(3);
        ASSERT_EQ(platform::SceneManager::activeSceneName(), scene);
        ASSERT_GT(Walked("Behaviour", false).size(), 10u);
        for (const std::string& type : types) {
            for (const bool includeInactive : {false, true}) {
                SCOPED_TRACE(type + (includeInactive ? ", inactive included" : ", active only"));
                EXPECT_EQ(Searched(type, includeInactive), Walked(type, includeInactive));
            }
        }
    }
}

} // namespace shipped_searches
