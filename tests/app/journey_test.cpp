#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/winnable_levels.h"
#include "support/run_executable.h"
#include "support/scratch_data_folder.h"
#include "support/temp_folder.h"

namespace {

using nlohmann::json;
using testing_support::ShippedDataFolder;

/// The headless screen's middle, where the menus' anchored positions start.
constexpr std::array<int, 2> screenMiddle{640, 360};
/// The title's Play button.
constexpr std::array<int, 2> playButton{640, 380};
/// Frames between two clicks: the next menu has loaded by then.
constexpr int framesPerMenu = 50;

/// The child of `parent` named `name`.
const json& Child(const json& parent, const std::string& name) {
    for (const json& child : parent["children"])
        if (child["name"] == name) return child;
    throw std::runtime_error("no object " + name);
}

/// Where the box `name` ("Level 1", "Bonus") of the level selection sits on the screen.
std::array<int, 2> LevelBox(const std::string& name) {
    std::ifstream file(ShippedDataFolder() / "scenes" / "LevelSelection.json");
    const json scene = json::parse(file);
    for (const json& object : scene["objects"]) {
        if (object["name"] != "Canvas") continue;
        const json& box = Child(Child(object, "Boxes"), name);
        for (const json& component : box["components"])
            if (component["type"] == "RectTransform") {
                const json& at = component["anchoredPosition"];
                return {screenMiddle[0] + at[0].get<int>(), screenMiddle[1] + at[1].get<int>()};
            }
    }
    throw std::runtime_error("the level selection has no box " + name);
}

/// A timeline that clicks `points` one after the other, a menu's loading apart.
std::string Clicks(const std::filesystem::path& file, const std::vector<std::array<int, 2>>& points) {
    json events = json::array();
    int frame = 10;
    for (const auto& point : points) {
        events.push_back({{"frame", frame}, {"mouse", {point[0], point[1]}}, {"press", "mouse 0"}});
        events.push_back({{"frame", frame + 1}, {"release", "mouse 0"}});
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

// Without a pointer the menus still lead into the game: a direction focuses the title's Play and
// then the level selection's first box, and confirming opens each.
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
            game + Presses(folder / "keys.json", {device.direction, device.confirm, device.direction, device.confirm}, framesPerMenu / 2));
        EXPECT_NE(run.output.find("in scene 'World1-Level1'"), std::string::npos) << run.output;
    }
}

// A new player's way through the game: from the title screen, Play and the level selection open
// each level in turn, and that level's own timeline wins it, which opens the next one; the bonus
// box opens the endless bonus level.
TEST(JourneyTest, FromTheTitleEveryLevelOpensThroughTheMenusOnceThePreviousOneIsWon) {
    const testing_support::TempFolder folder;
    const std::string game = "--headless --data " + ShippedDataFolder().string() + " --save-dir " + (folder / "saves").string();
    const std::vector<std::string> levels = testing_support::WinnableLevels();
    ASSERT_GE(levels.size(), 4u);
    for (size_t n = 0; n < levels.size(); ++n) {
        const std::string& scene = levels[n];
        SCOPED_TRACE(scene);
        const auto opened = testing_support::RunPlatformer(game + Clicks(folder / "menus.json", {playButton, LevelBox("Level " + std::to_string(n + 1))}));
        ASSERT_EQ(opened.exitCode, 0) << opened.output;
        ASSERT_NE(opened.output.find("in scene '" + scene + "'"), std::string::npos) << opened.output;
        EXPECT_NE(opened.output.find("0 warnings, 0 errors"), std::string::npos) << opened.output;

        const std::string timeline = (ShippedDataFolder() / "demo" / (scene + ".json")).string();
        const auto won = testing_support::RunPlatformer(game + " --scene " + scene + " --frames 2400 --input " + timeline);
        ASSERT_NE(won.output.find("the level is won"), std::string::npos) << won.output;
    }
    const auto bonus = testing_support::RunPlatformer(game + Clicks(folder / "menus.json", {playButton, LevelBox("Bonus")}));
    EXPECT_NE(bonus.output.find("in scene 'World1-Bonus'"), std::string::npos) << "the bonus box, open since the second level" << bonus.output;
}

// The shop and the options are one click from the title, and their Back buttons return there.
TEST(JourneyTest, TheShopAndTheOptionsOpenFromTheTitleAndBackReturnsToIt) {
    struct Menu {
        const char* scene;
        std::array<int, 2> button;
        std::array<int, 2> back;
    };
    for (const Menu& menu : {Menu{"Shop", {640, 290}, {640, 80}}, Menu{"Options", {640, 200}, {640, 150}}}) {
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
