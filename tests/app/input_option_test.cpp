/*
 * Runs the executable on the shipped data with an --input timeline, once with a well-formed file
 * and once with a malformed one, and compares exit codes and printed text.
 */
#include <string>

#include <gtest/gtest.h>

#include "support/engine_test.h"
#include "support/run_executable.h"

namespace {

using testing_support::RunPlatformer;

// The trailing space lets each test append its flags directly.
const std::string gameData = std::string("--headless --data ") + PLATFORMER_SOURCE_DIR + "/data ";

TEST(InputOption, AGoodTimelinePlaysAndABadOneStopsTheRunWithExitCodeTwo) {
    const auto good = RunPlatformer(gameData + "--frames 120 --input " + testing_support::FixturePath("input/example.json"));
    EXPECT_EQ(good.exitCode, 0) << good.output;
    EXPECT_NE(good.output.find("ran 120 frames"), std::string::npos) << good.output;

    const auto bad = RunPlatformer(gameData + "--frames 10 --input " + testing_support::FixturePath("input/malformed.json"));
    EXPECT_EQ(bad.exitCode, 2) << bad.output;
    EXPECT_NE(bad.output.find("input timeline"), std::string::npos) << bad.output;
    EXPECT_NE(bad.output.find("malformed.json"), std::string::npos) << bad.output;
    // The good run above shows that a finished run prints "ran" with its frame count, so its
    // absence here means the timeline was refused before play.
    EXPECT_EQ(bad.output.find("ran "), std::string::npos) << "no frame runs: " << bad.output;
}

} // namespace
