#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levels/load_level_button.h"
#include "levels/load_next_level_button.h"
#include "levels/load_scene_button.h"
#include "levels/reload_level_button.h"
#include "persistence/level_score.h"
#include "persistence/saved_levels.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/advertising.h"
#include "platform/device/recording_advertising.h"
#include "platform/scenes/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "support/saved_data_test.h"

namespace {

using platform::GameObject;
using platform::Log;
using platform::SceneManager;
using TarnSavedData::Levels;

/// A scene file of `count` empty top objects named after the scene, so that an asynchronous
/// load of it takes several frames.
std::string SceneOf(const std::string& name, int count) {
    // The comma goes before each object except the first. SceneOf("Menu", 2) gives {"objects":
    // [{"name": "Menu 0"},{"name": "Menu 1"}]}, so "<scene> 0" exists in every scene made with a
    // count above zero.
    std::string objects;
    for (int i = 0; i < count; ++i) objects += std::string(i ? "," : "") + R"({"name": ")" + name + " " + std::to_string(i) + R"("})";
    return R"({"objects": [)" + objects + "]}";
}

/// Two levels ("Level1", "Level2") and a "Menu", all scenes of the game, with "Level1" open.
class LoadingButtonsTest : public testing_support::SavedDataTest {
protected:
    // The files have to be in place before LoadScene at the end reads them. Level2 gets 60 objects
    // so that its load spans enough frames for the progress to be seen.
    LoadingButtonsTest() {
        WriteData("settings/game.json", R"({"firstScene": "Level1", "scenes": ["Level1", "Level2", "Menu", "Unlisted"], "advertisingGameId": "test-game"})");
        WriteData("Data/LevelsManager.json", R"({"world": [{"level": [{"sceneName": "Level1"}, {"sceneName": "Level2"}]}]})");
        WriteData("scenes/Level1.json", SceneOf("Level1", 3));
        WriteData("scenes/Level2.json", SceneOf("Level2", 60));
        WriteData("scenes/Menu.json", SceneOf("Menu", 3));
        auto recording = std::make_unique<platform::RecordingAdvertising>();
        // The pointer is taken before the move, which hands ownership to Advertising and leaves
        // `recording` empty.
        advertising = recording.get();
        platform::Advertising::Use(std::move(recording));
        EXPECT_TRUE(SceneManager::LoadScene("Level1"));
    }
    // Advertising is shared by the whole process, so the recorder is taken out again and does not
    // reach the next test.
    ~LoadingButtonsTest() override { platform::Advertising::Use(nullptr); }

    /// A button object in the active scene with the action `T`, configured before it becomes
    /// active as a scene file would, after its first frame.
    template <class T>
    T& AddButton(const std::function<void(T&)>& configure = {}) {
        // The object is switched off before its components are added, since an active one could
        // start with fields not yet configured. The returned reference is good only until the
        // scene is replaced.
        GameObject& object = GameObject::Create("Button");
        object.SetActive(false);
        object.AddComponent<platform::Button>();
        T& action = object.AddComponent<T>();
        if (configure) configure(action);
        object.SetActive(true);
        RunFrames(1);
        return action;
    }

    /// Runs frames until the active scene is no longer the object `marker` was in (at most `limit`).
    bool RunUntilReplaced(const platform::Handle<GameObject>& marker, int limit = 60) {
        // The marker has to be taken from the open scene before the click; one that is already
        // empty would end the wait at once and count as success.
        for (int frame = 0; frame < limit && marker; ++frame) RunFrames(1);
        return !marker;
    }

    // Not owned: Advertising holds the object, and it stays valid until the destructor replaces
    // it.
    platform::RecordingAdvertising* advertising = nullptr;
};

TEST_F(LoadingButtonsTest, EachButtonLoadsItsSceneAndUndoesAPause) {
    struct Case {
        const char* button;
        std::function<void()> click;
        const char* expectedScene;
    };
    const std::vector<Case> cases = {
        {"LoadLevelButton", [this] { AddButton<LoadLevelButton>([](auto& b) { b.levelToLoad.Index = 2; }).LoadLevel(); },
         "Level2"},
        {"LoadNextLevelButton, first level cleared",
         [this] {
             Levels::SetLevelCleared("World 1 - Level 1", true);
             AddButton<LoadNextLevelButton>().LoadNextLevel();
         },
         "Level2"},
        {"ReloadLevelButton", [this] { AddButton<ReloadLevelButton>().ReloadLevel(); }, "Level1"},
        {"LoadSceneButton", [this] { AddButton<LoadSceneButton>([](auto& b) { b.sceneName = "Menu"; }).LoadScene(); },
         "Menu"},
        {"LoadSceneButton to the scene of the level's world",
         [this] {
             AddButton<LoadSceneButton>([](auto& b) {
                 b.sceneName = "Menu";
                 b.sceneOfTheLevelsWorld = "Level{0}";
             }).LoadScene();
         },
         "Level1"},
        {"LoadSceneButton, the game has no scene of the level's world",
         [this] {
             AddButton<LoadSceneButton>([](auto& b) {
                 b.sceneName = "Menu";
                 b.sceneOfTheLevelsWorld = "Menu of world {0}";
             }).LoadScene();
         },
         "Menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Levels::SetLevelCleared("World 1 - Level 1", false);
        ASSERT_TRUE(SceneManager::LoadScene("Level1"));
        const platform::Handle<GameObject> marker = GameObject::Find("Level1 0");
        platform::Time::SetTimeScale(0.0f);
        c.click();
        EXPECT_EQ(platform::Time::timeScale(), 1.0f);
        ASSERT_TRUE(RunUntilReplaced(marker));
        EXPECT_EQ(SceneManager::activeSceneName(), c.expectedScene);
        EXPECT_NE(GameObject::Find(std::string(c.expectedScene) + " 0"), nullptr);
    }
    EXPECT_EQ(Log::CountOf(platform::LogLevel::Error), 0u);
}

TEST_F(LoadingButtonsTest, TheLoadingScreenShowsAndTheProgressBarFillsWhileTheSceneLoads) {
    GameObject& screen = GameObject::Create("Loading");
    screen.SetActive(false);
    auto& bar = GameObject::Create("Bar").AddComponent<platform::Image>();
    // Starts at a leftover value so that the reset to 0 on the click can be seen.
    bar.fillAmount = 0.7f;
    LoadLevelButton& button = AddButton<LoadLevelButton>([&](LoadLevelButton& b) {
        b.levelToLoad.Index = 2;
        b.showLoadingScreen = true;
        b.loadingScreen = &screen;
        b.fillProgressBar = true;
        b.progressBar = &bar;
    });
    button.LoadLevel();
    EXPECT_TRUE(screen.activeSelf());
    EXPECT_EQ(bar.fillAmount, 0.0f);

    // The load waits for the screen to be drawn, then the bar follows it until it replaces the scene.
    const platform::Handle<platform::Image> barHandle = &bar;
    // Takes the fill before every frame, through the handle because the bar is destroyed with its
    // scene. The limit of 100 samples ends the loop if the load never finishes.
    std::vector<float> fills;
    while (barHandle && fills.size() < 100) {
        fills.push_back(barHandle->fillAmount);
        RunFrames(1);
    }
    ASSERT_FALSE(barHandle);
    EXPECT_EQ(SceneManager::activeSceneName(), "Level2");
    EXPECT_EQ(fills.front(), 0.0f);
    EXPECT_GT(fills.back(), 0.0f);
    // The last sample comes from before the frame that replaced the scene, so it shows an
    // unfinished load and stays below 1.
    EXPECT_LT(fills.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    // At least three samples above zero rule out a bar that jumps straight from empty to the end.
    EXPECT_GE(std::count_if(fills.begin(), fills.end(), [](float f) { return f > 0.0f; }), 3);
}

TEST_F(LoadingButtonsTest, ALevelNumberWithoutASceneIsOneErrorAndNoLoadButThePauseEnds) {
    // The catalogue has two levels, numbers 1 and 2: 0 is the prompt entry, 3 lies just past the
    // end and -1 below the start.
    for (int number : {0, 3, -1}) {
        SCOPED_TRACE(number);
        // The single error expected below must belong to this number alone.
        Log::Clear();
        auto& button = AddButton<LoadLevelButton>([&](auto& b) { b.levelToLoad.Index = number; });
        platform::Time::SetTimeScale(0.0f);
        button.LoadLevel();
        EXPECT_EQ(platform::Time::timeScale(), 1.0f);
        // Enough frames for a load started by mistake to replace the scene.
        RunFrames(30);
        EXPECT_EQ(SceneManager::activeSceneName(), "Level1");
        ASSERT_EQ(Log::CountOf(platform::LogLevel::Error), 1u);
        EXPECT_TRUE(Log::Contains("list number " + std::to_string(number) + " has no scene"));
    }
}

// "Missing" is not among the game's scenes, so the load fails after the screen has already been
// shown.
TEST_F(LoadingButtonsTest, AFailedLoadHidesTheLoadingScreenAgainAndTheButtonWorksOnceMore) {
    GameObject& screen = GameObject::Create("Loading");
    screen.SetActive(false);
    LoadSceneButton& button = AddButton<LoadSceneButton>([&](LoadSceneButton& b) {
        b.sceneName = "Missing";
        b.showLoadingScreen = true;
        b.loadingScreen = &screen;
    });
    button.LoadScene();
    button.LoadScene();  // ignored while the first load is under way
    EXPECT_TRUE(button.isLoading());
    RunFrames(20);
    // One error for two clicks confirms that the second started no load of its own.
    EXPECT_EQ(Log::CountOf(platform::LogLevel::Error), 1u);
    EXPECT_FALSE(screen.activeSelf());
    EXPECT_FALSE(button.isLoading());

    // The same button is used again, which works only if the failure reset its loading state.
    button.sceneName = "Menu";
    const platform::Handle<GameObject> marker = GameObject::Find("Level1 0");
    button.LoadScene();
    ASSERT_TRUE(RunUntilReplaced(marker));
    EXPECT_EQ(SceneManager::activeSceneName(), "Menu");
}

TEST_F(LoadingButtonsTest, TheSceneButtonInitialisesTheAdvertisingAndShowsOneWithoutWaitingForIt) {
    LoadSceneButton& button = AddButton<LoadSceneButton>([](auto& b) { b.sceneName = "Menu"; });
    // The initialisation comes from the button's start, before any click, and passes on the game
    // id from the settings file.
    EXPECT_EQ(advertising->initializations, (std::vector<std::string>{"test-game"}));
    const platform::Handle<GameObject> marker = GameObject::Find("Level1 0");
    button.LoadScene();
    EXPECT_EQ(advertising->showRequests, 1);
    ASSERT_TRUE(RunUntilReplaced(marker));
    // The advertisement is still up although the scene has changed, so the load did not wait for
    // it to close.
    EXPECT_TRUE(advertising->isShowing());
    EXPECT_EQ(SceneManager::activeSceneName(), "Menu");
}

TEST_F(LoadingButtonsTest, TheReloadButtonForgetsTheScoresOfTheLevel) {
    TarnSavedData::Scores::Score::SetScoreOfLevel(0, 12.0f);
    AddButton<ReloadLevelButton>().ReloadLevel();
    // The scores are static and would outlive the scene, so the action empties them itself; no
    // frame has to run first.
    EXPECT_TRUE(TarnSavedData::Scores::Score::scoresInLevel.empty());
}

TEST_F(LoadingButtonsTest, TheNextLevelButtonHidesItselfOnALevelNotCleared) {
    // No level has been cleared in this test, so the button hides its object within the one frame
    // AddButton runs.
    LoadNextLevelButton& button = AddButton<LoadNextLevelButton>([](auto& b) { b.disableGameObject = true; });
    EXPECT_FALSE(button.gameObject().activeSelf());
    EXPECT_TRUE(button.buttonDisabled);
}

TEST_F(LoadingButtonsTest, TheNextLevelButtonTurnsNonInteractiveOnALevelNotCleared) {
    LoadNextLevelButton& button = AddButton<LoadNextLevelButton>([](auto& b) { b.disableButton = true; });
    EXPECT_TRUE(button.gameObject().activeSelf());
    EXPECT_FALSE(button.gameObject().GetComponent<platform::Button>()->interactable());
    button.LoadNextLevel();
    RunFrames(30);
    EXPECT_EQ(SceneManager::activeSceneName(), "Level1");
}

TEST_F(LoadingButtonsTest, WithoutANextLevelTheNextLevelButtonSaysSoAndStaysDisabled) {
    struct Case {
        const char* what;
        std::string catalogue;
    };
    const std::vector<Case> cases = {
        {"all levels cleared", R"({"world": [{"level": [{"sceneName": "Level1"}]}]})"},
        {"next level without a scene", R"({"world": [{"level": [{"sceneName": "Level1"}, {"sceneName": ""}]}]})"},
        {"next level not a scene of the game", R"({"world": [{"level": [{"sceneName": "Level1"}, {"sceneName": "Level3"}]}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteData("Data/LevelsManager.json", c.catalogue);
        StartNextRun();
        Levels::SetLevelCleared("World 1 - Level 1", true);
        Log::Clear();
        LoadNextLevelButton& button = AddButton<LoadNextLevelButton>([](auto& b) { b.disableGameObject = true; });
        EXPECT_TRUE(button.gameObject().activeSelf());
        EXPECT_FALSE(button.buttonDisabled);
        RunFrames(10);
        EXPECT_TRUE(button.buttonDisabled);
        EXPECT_FALSE(button.gameObject().GetComponent<platform::Button>()->interactable());
        ASSERT_EQ(Log::lines().size(), 1u);
        EXPECT_EQ(Log::lines()[0].text,
                  "The component LoadNextLevelButton will not load the next level beacuse it does not exist. (Maybe all the levels have "
                  "been won, or the next level is null in the Levels Manager) - (GameObject: Button)");
        button.LoadNextLevel();
        RunFrames(30);
        EXPECT_EQ(SceneManager::activeSceneName(), "Level1");
        platform::Destroy(&button.gameObject());
        RunFrames(1);
    }
}

} // namespace
