/*
 * Loads scenes from a fixture data folder, at once or over several frames, and checks which
 * objects remain, which events are heard and what is logged. An asynchronous load moves on as the
 * engine runs frames, so those tests drive it with RunFrames until it is done. A load that fails
 * must leave the current scene whole. The last test joins scenes to the key-value store, which has
 * to reach its file when the scene changes.
 */
#include "platform/core/data_folder.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/store_test_support.h"
#include "support/engine_test.h"

namespace {

using namespace platform;

// Shared by the listeners of a test, so the order of entries shows the order of events across
// objects. The SceneManagerTest constructor empties it.
std::vector<std::string> heard;

/// Listens for scene changes for as long as its object lives, as a settings manager does.
class SceneListener : public Behaviour {
public:
    void Awake() override {
        // Passing *this ties the subscription to the component, so the lambda, which uses `this`,
        // is not called once the listener has been destroyed.
        SceneManager::activeSceneChanged().Subscribe(*this, [this](const std::string& previous, const std::string& next) {
            heard.push_back(name() + " heard " + previous + " -> " + next);
        });
    }
    void OnDestroy() override { heard.push_back(name() + " destroyed"); }
};

class SceneManagerTest : public testing_support::EngineTest {
protected:
    SceneManagerTest() {
        heard.clear();
        DataFolder::SetRoot(testing_support::FixturePath("scene_manager"));
    }

    std::vector<std::string> rootNames() const {
        std::vector<std::string> names;
        for (GameObject* root : engine->activeScene().GetRootGameObjects()) names.push_back(root->name);
        return names;
    }

    /// Runs frames until the load is done (at most `limit`), noting the progress after each.
    std::vector<float> RunUntilDone(const SceneLoadOperation& load, int limit = 20) {
        std::vector<float> progress;
        // The limit keeps a load that gets stuck from hanging the test, so a caller still has to
        // check whether the load is done.
        for (int frame = 0; frame < limit && !load.isDone(); ++frame) {
            RunFrames(1);
            progress.push_back(load.progress());
        }
        return progress;
    }
};

TEST_F(SceneManagerTest, TheFirstSceneComesFromTheGameSettings) {
    EXPECT_EQ(SceneManager::settings().firstScene, "Menu");
    EXPECT_EQ(SceneManager::settings().advertisingGameId, "test-game");
    ASSERT_TRUE(SceneManager::LoadFirstScene());
    EXPECT_EQ(SceneManager::activeSceneName(), "Menu");
    // Just the roots are named: the button's child "Label" does not appear.
    EXPECT_EQ(rootNames(), (std::vector<std::string>{"Main Camera", "PlayButton"}));
}

TEST_F(SceneManagerTest, ALoadedSceneReplacesTheObjectsThatDoNotSurvive) {
    ASSERT_TRUE(SceneManager::LoadScene("Menu"));
    // A handle turns false once its object is destroyed, so it can be tested after the change,
    // where a plain pointer would dangle.
    Handle<GameObject> button = GameObject::Find("PlayButton");
    Handle<GameObject> label = GameObject::Find("PlayButton/Label");
    GameObject& music = GameObject::Create("Music");
    GameObject::Create("Track", &music.transform());
    // Marking the root is enough for its children: "Music/Track" is still found after the load.
    engine->MarkPersistent(music);
    Handle<GameObject> made = &GameObject::Create("MadeInPlay");

    ASSERT_TRUE(SceneManager::LoadScene("Level"));
    EXPECT_EQ(SceneManager::activeSceneName(), "Level");
    EXPECT_FALSE(button);
    EXPECT_FALSE(label);
    EXPECT_FALSE(made);
    EXPECT_EQ(GameObject::Find("Music"), &music);
    EXPECT_NE(GameObject::Find("Music/Track"), nullptr);
    // These are Level's own roots. The asynchronous test below gets the same 40 with no persistent
    // object about, so Music is not counted in the active scene.
    EXPECT_EQ(engine->activeScene().rootCount(), 40);
    EXPECT_EQ(engine->scenes().size(), 2u);
}

TEST_F(SceneManagerTest, ListenersHearTheChangeUnlessTheyWereDestroyedByIt) {
    ASSERT_TRUE(SceneManager::LoadScene("Menu"));
    GameObject::Create("MenuListener").AddComponent<SceneListener>();
    GameObject& kept = GameObject::Create("KeptListener");
    kept.AddComponent<SceneListener>();
    engine->MarkPersistent(kept);
    std::vector<std::string> loaded;
    SceneManager::sceneLoaded().Subscribe([&](const std::string& name) { loaded.push_back(name); });

    ASSERT_TRUE(SceneManager::LoadScene("Level"));
    // The old scene's objects are destroyed before the change is announced, so MenuListener leaves
    // its farewell but never hears of Level.
    EXPECT_EQ(heard, (std::vector<std::string>{"MenuListener destroyed", "KeptListener heard Menu -> Level"}));
    EXPECT_EQ(loaded, std::vector<std::string>{"Level"});
}

TEST_F(SceneManagerTest, AnAsynchronousLoadReportsRisingProgressAndCompletes) {
    ASSERT_TRUE(SceneManager::LoadScene("Menu"));
    Handle<GameObject> button = GameObject::Find("PlayButton");
    std::vector<std::string> loaded;
    SceneManager::sceneLoaded().Subscribe([&](const std::string& name) { loaded.push_back(name); });

    const auto load = SceneManager::LoadSceneAsync("Level");
    int completions = 0;
    // Subscribing after the call is early enough, because the load makes no progress until a frame
    // runs, as the two checks below confirm.
    load->completed.Subscribe([&](const SceneLoadOperation& done) {
        ++completions;
        EXPECT_TRUE(done.succeeded());
        EXPECT_EQ(SceneManager::activeSceneName(), "Level");
    });
    EXPECT_EQ(load->progress(), 0.0f);
    EXPECT_FALSE(load->isDone());

    std::vector<float> progress{load->progress()};
    for (int frame = 0; frame < 20 && !load->isDone(); ++frame) {
        // Checked before each frame, so also just before the one that swaps the scenes.
        EXPECT_TRUE(button) << "the old scene stays until the new one is ready";
        EXPECT_EQ(SceneManager::activeSceneName(), "Menu");
        RunFrames(1);
        progress.push_back(load->progress());
    }
    ASSERT_TRUE(load->isDone());
    EXPECT_TRUE(load->succeeded());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // is_sorted accepts equal neighbours, and adjacent_find looks for exactly those; together the
    // two checks demand a strict rise.
    EXPECT_EQ(std::adjacent_find(progress.begin(), progress.end()), progress.end()) << "progress rises at every frame";
    EXPECT_EQ(progress.back(), 1.0f);
    // The value before the first frame plus one for each of five frames.
    EXPECT_EQ(progress.size(), 6u) << "start, reading, three slices of objects, activation";
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(loaded, std::vector<std::string>{"Level"});
    EXPECT_FALSE(button);
    EXPECT_EQ(engine->activeScene().rootCount(), 40);
}

TEST_F(SceneManagerTest, AsynchronousLoadsRunOneAfterTheOther) {
    ASSERT_TRUE(SceneManager::LoadScene("Menu"));
    std::vector<std::string> changes;
    SceneManager::activeSceneChanged().Subscribe([&](const std::string& previous, const std::string& next) { changes.push_back(previous + " -> " + next); });
    const auto level = SceneManager::LoadSceneAsync("Level");
    const auto empty = SceneManager::LoadSceneAsync("Empty");
    // Both loads were asked for before a frame ran. Waiting for the second is enough, since it
    // cannot start until the first has finished.
    RunUntilDone(*empty);
    EXPECT_TRUE(level->succeeded());
    EXPECT_TRUE(empty->succeeded());
    // The second change starts from "Level", so the first scene was really activated and not
    // skipped in favour of the later request.
    EXPECT_EQ(changes, (std::vector<std::string>{"Menu -> Level", "Level -> Empty"}));
    EXPECT_EQ(SceneManager::activeSceneName(), "Empty");
}

TEST_F(SceneManagerTest, ASceneThatCannotBeLoadedLeavesTheCurrentOne) {
    struct Case {
        const char* scene;
        const char* error;
    };
    // The scenes fail at different stages: some by their name alone, "Broken" only once its
    // content is read. The old scene must still be whole at that point.
    const Case cases[] = {
        {"Missing", "scene 'Missing' not found ("},
        {"NotListed", "scene 'NotListed' is not one of the game's scenes (\"scenes\" in "},
        {"Broken", "scenes/Broken.json: object 'Door': unknown key 'colour'"},
        {"", "a scene without a name cannot be loaded"},
        {"../settings/game", "does not name a file inside the data folder"},
    };
    ASSERT_TRUE(SceneManager::LoadScene("Menu"));
    for (const Case& c : cases) {
        // Menu is loaded once, before the loops, so harm done to it by one failed load would also
        // show in the cases after it.
        for (const bool async : {false, true}) {
            SCOPED_TRACE(std::string(c.scene) + (async ? " (asynchronous)" : ""));
            Log::Clear();
            if (async) {
                const auto load = SceneManager::LoadSceneAsync(c.scene);
                int completions = 0;
                load->completed.Subscribe([&](const SceneLoadOperation&) { ++completions; });
                RunUntilDone(*load);
                EXPECT_TRUE(load->isDone());
                EXPECT_FALSE(load->succeeded());
                // `completed` is sent for a failed load too. The subscription is made after the
                // call, so even a name refused outright must not complete inside LoadSceneAsync,
                // or this count would be 0.
                EXPECT_EQ(completions, 1);
            } else {
                EXPECT_FALSE(SceneManager::LoadScene(c.scene));
            }
            EXPECT_EQ(SceneManager::activeSceneName(), "Menu");
            EXPECT_EQ(rootNames(), (std::vector<std::string>{"Main Camera", "PlayButton"}));
            // One line carries both the reason and the outcome, and a failed load logs nothing
            // else.
            ASSERT_EQ(Log::count(), 1u);
            EXPECT_TRUE(Log::Contains(c.error)) << Log::lines()[0].text;
            EXPECT_TRUE(Log::Contains("the current scene stays"));
        }
    }
}

class SceneChangeStoreTest : public store_testing::StoreTest {
protected:
    SceneChangeStoreTest() { DataFolder::SetRoot(testing_support::FixturePath("scene_manager")); }
};

TEST_F(SceneChangeStoreTest, TheStoreIsSavedAtASceneChange) {
    ASSERT_TRUE(KeyValueStore::Open(folder.path()));
    ASSERT_TRUE(SceneManager::LoadScene("Menu"));
    KeyValueStore::SetInt("sliderValueMusic", 1);
    // A value that was set stays in memory until the store is saved, so the file knows nothing of
    // it yet.
    EXPECT_EQ(FileEntry("sliderValueMusic"), std::nullopt);
    ASSERT_TRUE(SceneManager::LoadScene("Level"));
    // The test never calls Save: the change of scene alone wrote the value.
    EXPECT_EQ(FileEntry("sliderValueMusic"), "integer 1");
}

} // namespace
