/*
 * Loads real scenes, written as JSON by the fixture's constructor, to see which pickups and
 * persistent objects are still there afterwards. A test loads a scene, runs a frame so that its
 * components act, touches a coin with a short-lived player and loads again. What is left is judged
 * from the live objects: coins by their x position, others by counting their name.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/physics_world.h"
#include "platform/scenes/scene_manager.h"
#include "scene/destroy_if_was_obtained_before.h"
#include "scene/dont_destroy_on_load.h"
#include "support/saved_data_test.h"

namespace {

using platform::GameObject;
using platform::SceneManager;

/// Scenes "Level" (a coin at (2, 0), another at (6, 0)), "Shop" and "Menu".
class PersistentObjectsTest : public testing_support::SavedDataTest {
protected:
    PersistentObjectsTest() {
        platform::PhysicsWorld::Install(*engine);
        WriteData("settings/game.json", R"({"firstScene": "Level", "scenes": ["Level", "Shop", "Menu"]})");
        // Both coins have the same name, so only the position tells them apart. In the form
        // ObjectCode gives, they are Level-2-0-Coin and Level-6-0-Coin.
        WriteData("scenes/Level.json", R"({"objects": [
            {"name": "Coin", "position": [2, 0], "components": [{"type": "BoxCollider2D", "isTrigger": true}, {"type": "DestroyIfWasObtainedBefore"}]},
            {"name": "Coin", "position": [6, 0], "components": [{"type": "BoxCollider2D", "isTrigger": true}, {"type": "DestroyIfWasObtainedBefore"}]},
            {"name": "Music", "components": [{"type": "DontDestroyOnLoad", "scenes": ["Level", "Shop"]}]}]})");
        WriteData("scenes/Shop.json", R"({"objects": [{"name": "Counter"}]})");
        WriteData("scenes/Menu.json", R"({"objects": [{"name": "Title"}]})");
    }

    // The order is whatever the search returns, so tests compare the contents only when one coin
    // is left and otherwise compare the size.
    static std::vector<float> CoinsX() {
        std::vector<float> xs;
        for (auto* coin : platform::FindObjectsOfType<DestroyIfWasObtainedBefore>()) xs.push_back(coin->transform().position().x);
        return xs;
    }

    void TouchWithPlayer(platform::Vector3 at) {
        GameObject& player = GameObject::Create("Player");
        player.tag = "Player";
        player.transform().setPosition(at);
        // Without gravity the body stays at `at` while the frames run, instead of falling away
        // from the coin.
        player.AddComponent<platform::Rigidbody2D>().setGravityScale(0.0f);
        player.AddComponent<platform::BoxCollider2D>();
        RunFrames(2);
        // The player goes at once, so it cannot touch anything in the scene loaded next.
        platform::DestroyImmediate(&player);
    }

    static size_t Count(const std::string& name) {
        size_t count = 0;
        // Searching transforms with true finds inactive objects too, so a merely hidden object
        // still counts. The comparison adds 0 or 1.
        for (auto* t : platform::FindObjectsOfType<platform::Transform>(true)) count += t->gameObject().name == name;
        return count;
    }
};

TEST_F(PersistentObjectsTest, TheCodeIsTheSceneThePositionAndTheNameInShortestForm) {
    EXPECT_EQ(DestroyIfWasObtainedBefore::ObjectCode("Level1", 12.5f, 3.0f, "Coin"), "Level1-12.5-3-Coin");
    // The minus sign follows the separator directly, which gives two hyphens in a row, and 0.0 is
    // written as 0.
    EXPECT_EQ(DestroyIfWasObtainedBefore::ObjectCode("W", -0.1f, 0.0f, "Gem"), "W--0.1-0-Gem");
}

TEST_F(PersistentObjectsTest, ATakenPickupIsGoneWhenTheLevelIsPlayedAgainEvenInTheNextGame) {
    ASSERT_TRUE(SceneManager::LoadScene("Level"));
    RunFrames(1);
    ASSERT_EQ(CoinsX().size(), 2u);
    TouchWithPlayer({2, 0, 0});
    ASSERT_TRUE(SceneManager::LoadScene("Level"));
    RunFrames(1);
    EXPECT_EQ(CoinsX(), std::vector<float>{6.0f});

    // Repeating the load after StartNextRun shows that the record of the taken coin outlives the
    // run that wrote it.
    StartNextRun();
    ASSERT_TRUE(SceneManager::LoadScene("Level"));
    RunFrames(1);
    EXPECT_EQ(CoinsX(), std::vector<float>{6.0f});
}

TEST_F(PersistentObjectsTest, APickupMovedBeforeItIsTakenIsStillKnownByWhereItWasCreated) {
    ASSERT_TRUE(SceneManager::LoadScene("Level"));
    RunFrames(1);
    for (auto* coin : platform::FindObjectsOfType<DestroyIfWasObtainedBefore>())
        if (coin->transform().position().x == 6.0f) coin->transform().setPosition({9, 4, 0});
    // If the code came from the position at the touch, it would hold 9 and 4, match nothing in the
    // scene file, and the coin at 6 would return.
    TouchWithPlayer({9, 4, 0});
    ASSERT_TRUE(SceneManager::LoadScene("Level"));
    RunFrames(1);
    EXPECT_EQ(CoinsX(), std::vector<float>{2.0f});
}

TEST_F(PersistentObjectsTest, APersistentObjectLivesInItsListedScenesOnlyAndNeverTwice) {
    ASSERT_TRUE(SceneManager::LoadScene("Level"));
    RunFrames(1);
    ASSERT_TRUE(SceneManager::LoadScene("Shop"));
    RunFrames(1);
    EXPECT_EQ(Count("Music"), 1u);
    // Level's file lists Music again while the first one is still alive from Shop, so this load is
    // where a duplicate could appear.
    ASSERT_TRUE(SceneManager::LoadScene("Level"));
    RunFrames(1);
    EXPECT_EQ(Count("Music"), 1u) << "the scene that made it does not make a second";
    ASSERT_TRUE(SceneManager::LoadScene("Menu"));
    RunFrames(1);
    EXPECT_EQ(Count("Music"), 0u);
}

TEST_F(PersistentObjectsTest, ByTypeOnlyAnotherLivePersistentObjectMakesADuplicate) {
    GameObject& first = GameObject::Create("First");
    // The object is off until both settings are in place, so activation does not start the
    // component with its defaults.
    first.SetActive(false);
    first.AddComponent<::DontDestroyOnLoad>().howToDestroyDuplicated = ::DontDestroyOnLoad::HowToDestroyDuplicated::DestroyDuplicateByType;
    first.GetComponent<::DontDestroyOnLoad>()->whatToDo = ::DontDestroyOnLoad::SelectionOptions::DestroyInTheNextScenes;
    first.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Count("First"), 1u) << "alone, it is no duplicate of itself";
    GameObject& second = GameObject::Create("Second");
    second.SetActive(false);
    second.AddComponent<::DontDestroyOnLoad>().howToDestroyDuplicated = ::DontDestroyOnLoad::HowToDestroyDuplicated::DestroyDuplicateByType;
    second.GetComponent<::DontDestroyOnLoad>()->whatToDo = ::DontDestroyOnLoad::SelectionOptions::DestroyInTheNextScenes;
    second.SetActive(true);
    RunFrames(1);
    // The object that was there first stays and the newcomer goes.
    EXPECT_EQ(Count("First"), 1u);
    EXPECT_EQ(Count("Second"), 0u);
}

} // namespace
