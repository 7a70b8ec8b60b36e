#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/winnable_levels.h"
#include "support/engine_test.h"
#include "support/run_executable.h"
#include "support/scratch_data_folder.h"
#include "support/temp_folder.h"

namespace {

using nlohmann::json;
using testing_support::ShippedDataFolder;

/// The headless screen's middle, where the menus' anchored positions start.
constexpr std::array<int, 2> screenMiddle{640, 360};
/// The title's Play button.
constexpr std::array<int, 2> playButton{640, 410};
/// A level's pause button, and the pause menu's "Levels".
constexpr std::array<int, 2> pauseButton{1220, 675};
constexpr std::array<int, 2> pausedLevelsButton{640, 170};
/// Frames between two clicks: the next menu has loaded by then.
constexpr int framesPerMenu = 50;

/// The child of `parent` named `name`.
const json& Child(const json& parent, const std::string& name) {
    for (const json& child : parent["children"])
        if (child["name"] == name) return child;
    throw std::runtime_error("no object " + name);
}

/// Where the box `name` under the canvas's `group` of the menu `scene` sits on the screen.
std::array<int, 2> BoxOnScreen(const std::string& scene, const std::string& group, const std::string& name) {
    std::ifstream file(ShippedDataFolder() / "scenes" / (scene + ".json"));
    const json menu = json::parse(file);
    for (const json& object : menu["objects"]) {
        if (object["name"] != "Canvas") continue;
        const json& box = Child(Child(object, group), name);
        for (const json& component : box["components"])
            if (component["type"] == "RectTransform") {
                const json& at = component["anchoredPosition"];
                return {screenMiddle[0] + at[0].get<int>(), screenMiddle[1] + at[1].get<int>()};
            }
    }
    throw std::runtime_error(scene + " has no box " + name);
}

/// Where world `world`'s level selection puts the box of its level `level`, one of `count` that
/// its boxes' maker lays out in one centred row.
std::array<int, 2> LevelBox(int world, int level, int count) {
    std::ifstream file(ShippedDataFolder() / "scenes" / ("LevelSelection-World" + std::to_string(world) + ".json"));
    const json menu = json::parse(file);
    for (const json& object : menu["objects"]) {
        if (object["name"] != "Canvas") continue;
        for (const json& component : Child(object, "Boxes")["components"]) {
            if (component["type"] != "LevelBoxesOfWorld") continue;
            if (count > component["boxesPerRow"].get<int>()) throw std::runtime_error("the boxes of world " + std::to_string(world) + " take more than one row");
            const float column = static_cast<float>(level - 1) - static_cast<float>(count - 1) * 0.5f;
            const json& centre = component["centre"];
            return {screenMiddle[0] + static_cast<int>(centre[0].get<float>() + column * component["spacing"][0].get<float>()),
                    screenMiddle[1] + centre[1].get<int>()};
        }
    }
    throw std::runtime_error("world " + std::to_string(world) + "'s level selection makes no level boxes");
}

/// Where the bonus box of world `world`'s level selection sits on the screen.
std::array<int, 2> BonusBox(int world) { return BoxOnScreen("LevelSelection-World" + std::to_string(world), "Boxes", "Bonus"); }

/// Where the box of world `number` of the world selection sits on the screen.
std::array<int, 2> WorldBox(int number) { return BoxOnScreen("WorldSelection", "Worlds", "World " + std::to_string(number)); }

/// Where a level sits in the level catalogue: its world and its number there, both from 1.
struct LevelPlace {
    int world;
    int level;
    /// The levels of its world.
    int levelsOfWorld;
};

LevelPlace PlaceOf(const std::string& scene) {
    std::ifstream file(ShippedDataFolder() / "Data" / "LevelsManager.json");
    const json catalogue = json::parse(file);
    for (size_t world = 0; world < catalogue["world"].size(); ++world) {
        const json& levels = catalogue["world"][world]["level"];
        for (size_t level = 0; level < levels.size(); ++level)
            if (levels[level]["sceneName"] == scene) return {static_cast<int>(world) + 1, static_cast<int>(level) + 1, static_cast<int>(levels.size())};
    }
    throw std::runtime_error("no world lists " + scene);
}

/// A timeline that clicks `points` one after the other, a menu's loading apart, and then presses
/// `thenKey` when one is given.
std::string Clicks(const std::filesystem::path& file, const std::vector<std::array<int, 2>>& points, const std::string& thenKey = {}) {
    json events = json::array();
    int frame = 10;
    for (const auto& point : points) {
        events.push_back({{"frame", frame}, {"mouse", {point[0], point[1]}}, {"press", "mouse 0"}});
        events.push_back({{"frame", frame + 1}, {"release", "mouse 0"}});
        frame += framesPerMenu;
    }
    if (!thenKey.empty()) {
        events.push_back({{"frame", frame}, {"press", thenKey}});
        events.push_back({{"frame", frame + 1}, {"release", thenKey}});
        frame += framesPerMenu;
    }
    std::ofstream(file) << json{{"events", events}}.dump();
    return " --frames " + std::to_string(frame + framesPerMenu) + " --input " + file.string();
}

/// A timeline that presses and releases each of `keys` in turn, `framesApart` apart.
std::string Presses(const std::filesystem::path& file, const std::vector<std::string>& keys, int framesApart) {
    json events = json::array();
    int frame = 10;
    for (const std::string& key : keys) {
        events.push_back({{"frame", frame}, {"press", key}});
        events.push_back({{"frame", frame + 1}, {"release", key}});
        frame += framesApart;
    }
    std::ofstream(file) << json{{"events", events}}.dump();
    return " --frames " + std::to_string(frame + framesPerMenu) + " --input " + file.string();
}

// Without a pointer the menus still lead into the game: a direction focuses the title's Play, then
// the world selection's first world and the level selection's first box, and confirming opens each.
TEST(JourneyTest, KeysAloneOrAControllerAloneLeadFromTheTitleIntoTheFirstLevel) {
    struct Device {
        const char* name;
        std::string direction;
        std::string confirm;
    };
    for (const Device& device : {Device{"keyboard", "down", "return"}, Device{"controller", "joystick button 12", "joystick button 0"}}) {
        SCOPED_TRACE(device.name);
        const testing_support::TempFolder folder;
        const std::string game = "--headless --data " + ShippedDataFolder().string() + " --save-dir " + (folder / "saves").string();
        const auto run = testing_support::RunPlatformer(
            game + Presses(folder / "keys.json", {device.direction, device.confirm, device.direction, device.confirm, device.direction, device.confirm}, framesPerMenu / 2));
        EXPECT_NE(run.output.find("in scene 'World1-Level1'"), std::string::npos) << run.output;
    }
}

// A new player's way through the game: from the title screen, Play, the world and the level selections open
// each level in turn, and that level's own timeline wins it, which opens the next one; the bonus
// box opens the endless bonus level. Winning the story's last level opens the ending.
TEST(JourneyTest, FromTheTitleEveryLevelOpensThroughTheMenusOnceThePreviousOneIsWon) {
    const testing_support::TempFolder folder;
    const std::string game = "--headless --data " + ShippedDataFolder().string() + " --save-dir " + (folder / "saves").string();
    const std::vector<std::string> levels = testing_support::WinnableLevels();
    ASSERT_GE(levels.size(), 4u);
    for (const std::string& scene : levels) {
        SCOPED_TRACE(scene);
        const LevelPlace place = PlaceOf(scene);
        const auto opened = testing_support::RunPlatformer(
            game + Clicks(folder / "menus.json", {playButton, WorldBox(place.world), LevelBox(place.world, place.level, place.levelsOfWorld)}));
        ASSERT_EQ(opened.exitCode, 0) << opened.output;
        ASSERT_NE(opened.output.find("in scene '" + scene + "'"), std::string::npos) << opened.output;
        EXPECT_NE(opened.output.find("0 warnings, 0 errors"), std::string::npos) << opened.output;

        const std::string timeline = (ShippedDataFolder() / "demo" / (scene + ".json")).string();
        const auto won = testing_support::RunPlatformer(game + " --scene " + scene + " --frames 2400 --input " + timeline);
        if (scene == levels.back())
            EXPECT_NE(won.output.find("in scene 'Ending'"), std::string::npos) << "the last level of the story opens the ending by itself" << won.output;
        else
            ASSERT_NE(won.output.find("the level is won"), std::string::npos) << won.output;
    }
    const std::string first = levels.front();
    const auto replayed = testing_support::RunPlatformer(game + " --scene " + first + " --frames 2400 --input " + (ShippedDataFolder() / "demo" / (first + ".json")).string());
    EXPECT_NE(replayed.output.find("the level is won"), std::string::npos) << "another level won again ends in its own panel" << replayed.output;
    const auto bonus = testing_support::RunPlatformer(game + Clicks(folder / "menus.json", {playButton, WorldBox(1), BonusBox(1)}));
    EXPECT_NE(bonus.output.find("in scene 'World1-Bonus'"), std::string::npos) << "the bonus box, open since the second level" << bonus.output;
}

// Escape on a world's level selection, as its Back button, returns to the world selection.
TEST(JourneyTest, EscapeOnAWorldsLevelSelectionReturnsToTheWorldSelection) {
    const testing_support::TempFolder folder;
    const std::string game = "--headless --data " + ShippedDataFolder().string() + " --save-dir " + (folder / "saves").string();
    const auto opened = testing_support::RunPlatformer(game + Clicks(folder / "open.json", {playButton, WorldBox(1)}));
    EXPECT_NE(opened.output.find("in scene 'LevelSelection-World1'"), std::string::npos) << opened.output;

    const auto returned = testing_support::RunPlatformer(game + Clicks(folder / "back.json", {playButton, WorldBox(1)}, "escape"));
    EXPECT_NE(returned.output.find("in scene 'WorldSelection'"), std::string::npos) << returned.output;
    EXPECT_NE(returned.output.find("0 warnings, 0 errors"), std::string::npos) << returned.output;
}

// Escape on the ending, as its Title screen button, returns to the title screen.
TEST(JourneyTest, EscapeOnTheEndingReturnsToTheTitleScreen) {
    const testing_support::TempFolder folder;
    const auto returned = testing_support::RunPlatformer("--headless --data " + ShippedDataFolder().string() + " --save-dir " + (folder / "saves").string() +
                                                         " --scene Ending --frames 120 --input " + testing_support::FixturePath("input/escape-from-the-ending.json"));
    EXPECT_NE(returned.output.find("in scene 'Title'"), std::string::npos) << returned.output;
    EXPECT_NE(returned.output.find("0 warnings, 0 errors"), std::string::npos) << returned.output;
}

// The pause menu's "Levels" leads from every level to the level selection of the level's own world,
// the bonus level's being World 1's.
TEST(JourneyTest, ThePauseMenusLevelsOpensTheLevelSelectionOfTheLevelsOwnWorld) {
    const testing_support::TempFolder folder;
    const std::string game = "--headless --data " + ShippedDataFolder().string() + " --save-dir " + (folder / "saves").string();
    for (const auto& [scene, levelSelection] : std::vector<std::pair<std::string, std::string>>{{"World1-Level1", "LevelSelection-World1"},
                                                                                                 {"World1-Level2", "LevelSelection-World1"},
                                                                                                 {"World1-Level3", "LevelSelection-World1"},
                                                                                                 {"World1-Bonus", "LevelSelection-World1"},
                                                                                                 {"World2-Level1", "LevelSelection-World2"},
                                                                                                 {"World2-Level2", "LevelSelection-World2"},
                                                                                                 {"World2-Level3", "LevelSelection-World2"}}) {
        SCOPED_TRACE(scene);
        const auto run = testing_support::RunPlatformer(game + " --scene " + scene + Clicks(folder / "levels.json", {pauseButton, pausedLevelsButton}));
        EXPECT_NE(run.output.find("in scene '" + levelSelection + "'"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("0 warnings, 0 errors"), std::string::npos) << run.output;
    }
}

// The shop and the options are one click from the title, and their Back buttons return there.
TEST(JourneyTest, TheShopAndTheOptionsOpenFromTheTitleAndBackReturnsToIt) {
    struct Menu {
        const char* scene;
        std::array<int, 2> button;
        std::array<int, 2> back;
    };
    for (const Menu& menu : {Menu{"Shop", {640, 340}, {640, 80}}, Menu{"Options", {640, 200}, {795, 55}}}) {
        SCOPED_TRACE(menu.scene);
        const testing_support::TempFolder folder;
        const std::string game = "--headless --data " + ShippedDataFolder().string() + " --save-dir " + (folder / "saves").string();
        const auto opened = testing_support::RunPlatformer(game + Clicks(folder / "open.json", {menu.button}));
        EXPECT_NE(opened.output.find("in scene '" + std::string(menu.scene) + "'"), std::string::npos) << opened.output;
        const auto back = testing_support::RunPlatformer(game + Clicks(folder / "back.json", {menu.button, menu.back}));
        EXPECT_NE(back.output.find("in scene 'Title'"), std::string::npos) << back.output;
    }
}

} // namespace
