#include <string>

#include <gtest/gtest.h>

#include "support/engine_test.h"
#include "support/run_executable.h"

namespace {

using testing_support::FixturePath;
using testing_support::MakeTempFolder;
using testing_support::RunPlatformer;

const std::string shippedData = std::string(" --data ") + PLATFORMER_SOURCE_DIR + "/data";

TEST(MenusTest, TheGameStartsAtTheTitleAndReachesTheFirstLevelThroughTheLevelSelection) {
    const std::string saves = " --save-dir " + MakeTempFolder("platformer-menus");
    const auto title = RunPlatformer("--headless --frames 5" + shippedData + saves);
    ASSERT_EQ(title.exitCode, 0) << title.output;
    EXPECT_NE(title.output.find("in scene 'Title'"), std::string::npos) << title.output;

    const auto played = RunPlatformer("--headless --frames 200 --input " + FixturePath("input/title-to-first-level.json") + shippedData + saves);
    ASSERT_EQ(played.exitCode, 0) << played.output;
    EXPECT_NE(played.output.find("in scene 'World1-Level1'"), std::string::npos) << played.output;
    EXPECT_NE(played.output.find("0 warnings, 0 errors"), std::string::npos) << played.output;
}

} // namespace
