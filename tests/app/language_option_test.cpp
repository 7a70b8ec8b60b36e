#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/game.h"
#include "platform/ui/language.h"
#include "platform/ui/reading_style.h"
#include "support/run_executable.h"
#include "support/scratch_data_folder.h"
#include "support/temp_folder.h"

namespace language_option_test {

using nlohmann::json;
using testing_support::RunCommand;
using testing_support::RunPlatformer;

/// Where the options screen's buttons sit on a 1280x720 screen, y from the bottom.
constexpr int languageButton[2] = {640, 580};
constexpr int largeTextToggle[2] = {506, 150};

/// Runs of the executable that share one save folder, as one player's starts of the game do.
class LanguageOptionTest : public testing::Test {
protected:
    /// A run of `frames` in `scene` with `flags`, under `environment`; the texts of the watched
    /// objects at its last frame, by name.
    json Run(const std::string& scene, const std::string& flags = {}, const std::string& environment = "LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C",
             int frames = 3) {
        const auto trace = folder / "trace.jsonl";
        const auto result = RunCommand(environment + " " + std::string(PLATFORMER_EXECUTABLE) + " --headless --scene " + scene +
                                       " --frames " + std::to_string(frames) + " --save-dir " + saves() + " --trace " + trace.string() +
                                       " --watch Subtitle --watch Details " + flags);
        EXPECT_EQ(result.exitCode, 0) << result.output;
        output = result.output;
        std::ifstream file(trace);
        std::string line, last;
        while (std::getline(file, line)) last = line;
        const json frame = json::parse(last);
        json texts;
        for (const auto& [name, object] : frame["objects"].items())
            if (object.is_object() && object.contains("text")) texts[name] = object["text"];
        return texts;
    }

    /// Clicks the options screen's points one after the other, then ends the run.
    void ClickOnTheOptionsScreen(const std::vector<const int*>& points, const std::string& environment = "LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C") {
        json events = json::array();
        int frame = 10;
        for (const int* point : points) {
            events.push_back({{"frame", frame}, {"mouse", {point[0], point[1]}}, {"press", "mouse 0"}});
            events.push_back({{"frame", frame + 1}, {"release", "mouse 0"}});
            frame += 10;
        }
        std::ofstream(folder / "clicks.json") << json{{"events", events}}.dump();
        Run("Options", "--input " + (folder / "clicks.json").string(), environment, frame);
    }

    std::string saves() const { return (folder / "saves").string(); }

    testing_support::TempFolder folder;
    std::string output;
};

TEST_F(LanguageOptionTest, TheLanguageFlagShowsTheTitleAndTheEndPanelTranslated) {
    EXPECT_EQ(Run("Title")["Subtitle"], "Run, jump, ride and fight, level after level");
    EXPECT_EQ(Run("Title", "--language de")["Subtitle"], "Laufen, springen, reiten und kämpfen, Level für Level");
    const std::string details =
        Run("World1-Level1", "--language de --expect won --input " + (testing_support::ShippedDataFolder() / "demo/World1-Level1.json").string(),
            "LANG=C", 1500)["Details"];
    EXPECT_NE(details.find("Münzen 14   Bestwert 14"), std::string::npos) << details;
    EXPECT_NE(details.find("Zeit 00:"), std::string::npos) << details;
}

TEST_F(LanguageOptionTest, AFlagForALanguageWithoutStringsIsOneLineAndExitCodeTwo) {
    const auto result = RunPlatformer("--headless --frames 1 --save-dir " + saves() + " --language xx");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("--language xx: the game has no strings for it"), std::string::npos) << result.output;
}

// The options screen switches its own texts at once; the choice holds at the next start.
TEST_F(LanguageOptionTest, TheChoiceOnTheOptionsScreenIsKeptForTheNextStart) {
    ClickOnTheOptionsScreen({languageButton});
    EXPECT_EQ(Run("Title")["Subtitle"], "Laufen, springen, reiten und kämpfen, Level für Level");
    ClickOnTheOptionsScreen({languageButton});
    EXPECT_EQ(Run("Title")["Subtitle"], "Run, jump, ride and fight, level after level");
}

// Until the player chooses, each start follows the system's language when the game has it.
TEST_F(LanguageOptionTest, AFirstStartFollowsTheSystemsLanguageUntilThePlayerChooses) {
    const std::string german = "LANGUAGE= LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8";
    EXPECT_EQ(Run("Title", {}, german)["Subtitle"], "Laufen, springen, reiten und kämpfen, Level für Level");
    EXPECT_EQ(Run("Title", {}, "LANGUAGE= LC_ALL= LC_MESSAGES= LANG=ja_JP.UTF-8")["Subtitle"], "Run, jump, ride and fight, level after level");
    EXPECT_EQ(output.find("[error]"), std::string::npos) << "a language the game lacks is no error: " << output;

    ClickOnTheOptionsScreen({languageButton}, german);
    EXPECT_EQ(Run("Title", {}, german)["Subtitle"], "Run, jump, ride and fight, level after level") << "the player's choice beats the system's";
}

// The options are applied at the start of the game, not by the title screen: a game started in
// a level shows the stored language and reading choices.
TEST_F(LanguageOptionTest, AGameStartedInALevelAppliesEveryStoredOption) {
    ClickOnTheOptionsScreen({languageButton, largeTextToggle});
    app::Options options;
    options.headless = true;
    options.scene = "World1-Level1";
    options.saveDir = saves();
    options.dataDir = testing_support::ShippedDataFolder().string();
    app::Game game(options);
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(platform::Language::current(), "de");
    EXPECT_GT(platform::ReadingStyle::textScale, 1.0f);
}

} // namespace language_option_test
