/*
 * Runs the executable once for each scene file found in the shipped data, plus once for the demo
 * of the first level, and checks that each run succeeds and leaves a 1280x720 picture. The scenes
 * are found on disk, so a new one is covered without a change here. All runs share one temporary
 * folder and one screenshot path.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/bitmap.h"
#include "support/run_executable.h"
#include "support/scratch_data_folder.h"
#include "support/temp_folder.h"

namespace {

using testing_support::RunPlatformer;

/// Every scene file the game ships.
std::vector<std::string> ShippedScenes() {
    std::vector<std::string> names;
    // The stem of the file name is what --scene takes: Shop.json gives Shop. The order of the
    // directory is unspecified, so no caller may rely on it.
    for (const auto& entry : std::filesystem::directory_iterator(testing_support::ShippedDataFolder() / "scenes"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    return names;
}

/// A few seconds of each shipped scene, headless, ending in a screenshot: drawing every kind of
/// thing the game ships (in the sanitized build, with every memory access checked).
TEST(ShippedScenesTest, EachPlaysHeadlessAndGivesItsScreenshot) {
    const testing_support::TempFolder folder;
    const std::string data = " --data " + testing_support::ShippedDataFolder().string() + " --save-dir " + (folder / "saves").string();
    struct Run {
        std::string name;
        std::string flags;
    };
    std::vector<Run> runs;
    for (const std::string& scene : ShippedScenes()) runs.push_back({scene, "--frames 120 --scene " + scene});
    runs.push_back({"the README's demo", "--frames 1000 --scene World1-Level1 --input " + (testing_support::ShippedDataFolder() / "demo" / "World1-Level1.json").string()});
    // At least three scenes and the demo; an almost empty scenes folder would otherwise pass.
    ASSERT_GE(runs.size(), 4u);
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        const auto shot = folder / "shot.png";
        const auto result = RunPlatformer("--headless" + data + " " + run.flags + " --screenshot " + shot.string());
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_NE(result.output.find("0 errors"), std::string::npos) << result.output;
        platform::Bitmap picture;
        std::string error;
        ASSERT_TRUE(platform::LoadImageFile(shot, picture, error)) << error;
        EXPECT_EQ(picture.width, 1280);
        EXPECT_EQ(picture.height, 720);
        // Removed so that the next run cannot pass on this run's picture.
        std::filesystem::remove(shot);
    }
}

} // namespace
