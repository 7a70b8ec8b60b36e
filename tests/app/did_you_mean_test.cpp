#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/run_executable.h"
#include "support/scratch_data_folder.h"
#include "support/temp_folder.h"

namespace {

using testing_support::RunPlatformer;

/// The shipped data with the starter scene replaced by `objects`, played headless for a frame.
testing_support::RunResult PlayScene(const std::string& objects, const std::string& flags = "--scene Starter") {
    const testing_support::TempFolder folder;
    const auto data = folder / "data";
    std::filesystem::copy(testing_support::ShippedDataFolder(), data, std::filesystem::copy_options::recursive);
    std::ofstream(data / "scenes/Starter.json") << R"({"objects": [)" << objects << "]}";
    return RunPlatformer("--headless --frames 1 --data " + data.string() + " --save-dir " + (folder / "saves").string() + " " + flags);
}

TEST(DidYouMeanTest, AMisspeltNameInDataOrOnTheCommandLineIsAnsweredWithTheCloseName) {
    const struct {
        const char* what;
        const char* objects;
        const char* flags;
        const char* message;
    } cases[] = {
        {"component type", R"({"name": "P", "components": [{"type": "PlayerJmup"}]})", "--scene Starter",
         "component 'PlayerJmup': unknown component type; did you mean 'PlayerJump'?"},
        {"field", R"({"name": "P", "components": [{"type": "PlayerJump", "jumpFroce": 3}]})", "--scene Starter",
         "field 'jumpFroce': unknown field; did you mean 'jumpForce'?"},
        {"object key", R"({"name": "P", "postion": [0, 0]})", "--scene Starter", "unknown key 'postion'; did you mean 'position'?"},
        {"layer", R"({"name": "P", "layer": "Gruond"})", "--scene Starter", "no layer is named \"Gruond\"; did you mean 'Ground'?"},
        {"enumeration value", R"({"name": "P", "components": [{"type": "Rigidbody2D", "bodyType": "Kinematc"}]})", "--scene Starter",
         "; did you mean 'Kinematic'?"},
        {"template", R"({"name": "B", "template": "Beetel"})", "--scene Starter", "; did you mean 'Beetle'?"},
        {"scene", "", "--scene Startr", "; did you mean 'Starter'?"},
        {"flag", "", "--scne Starter", "unknown flag '--scne' (see --help); did you mean '--scene'?"},
        {"sprite", R"({"name": "S", "components": [{"type": "SpriteRenderer", "sprite": "hero_moves:rn0"}]})", "--scene Starter",
         "the sheet 'hero_moves' has no sprite 'rn0'; did you mean 'run0'?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto run = PlayScene(c.objects, c.flags);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

TEST(DidYouMeanTest, ANameCloseToNothingGetsNoGuess) {
    const auto run = PlayScene(R"({"name": "P", "components": [{"type": "Lava"}]})");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("component 'Lava': unknown component type\n"), std::string::npos) << run.output;
}

} // namespace
