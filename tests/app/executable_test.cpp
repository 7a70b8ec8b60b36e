/*
 * Drives the executable through its command line and checks what a caller sees: the exit code, the
 * printed messages and the trace file. Code 0 stands for a finished run, 2 for arguments, scenes
 * or data that cannot be used, and 1 for a run whose output file could not be written whole. The
 * failing command lines sit in tables beside the message they must give, so a new case is one more
 * row.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/engine_test.h"
#include "support/run_executable.h"

namespace {

using testing_support::FixturePath;
using testing_support::MakeTempFolder;
using testing_support::RunPlatformer;

// Has no space at either end, so each use adds its own around it.
const std::string fixtureData = "--data " + std::string(PLATFORMER_FIXTURES_DIR);

TEST(ExecutableTest, HelpListsTheFlags) {
    const auto run = RunPlatformer("--help");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* flag : {"--headless", "--frames", "--dt", "--scene", "--data", "--save-dir", "--seed", "--input", "--trace", "--watch",
                             "--screenshot"}) {
        EXPECT_NE(run.output.find(flag), std::string::npos) << flag;
    }
}

TEST(ExecutableTest, WrongFlagsMissingScenesAndBadDataExitWithTwo) {
    struct Case {
        std::string arguments;
        std::string message;
    };
    // Each message is only a piece of the expected output and is searched for anywhere in it, so
    // the text around it may change. The flag --dt stands last in its row so that no value follows
    // it.
    const Case cases[] = {
        {"--bogus", "unknown flag '--bogus'"},
        {"--headless --frames many", "--frames needs a whole number"},
        {"--headless --dt", "--dt needs a value"},
        {"--headless " + fixtureData + " --scene Atlantis", "scene 'Atlantis' not found"},
        {"--headless " + fixtureData + " --scene BadField", "BadField.json: object 'Player', field 'position': expected"},
        {"--headless --data /nonexistent/folder", "the data folder '/nonexistent/folder' does not exist"},
    };
    // The checks do not stop the loop, so one bad row does not hide the others, and the arguments
    // printed with a failure tell which row it was.
    for (const Case& c : cases) {
        const auto run = RunPlatformer(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << "\n" << run.output;
    }
}

TEST(ExecutableTest, HeadlessRunWritesATraceOfWatchedObjects) {
    const std::string folder = MakeTempFolder("platformer-trace");
    const std::string trace = folder + "/trace.jsonl";
    const auto run = RunPlatformer("--headless --frames 3 --dt 0.05 " + fixtureData + " --scene Plain --trace " + trace +
                                   " --watch B --watch Hidden --watch Nobody");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("ran 3 frames"), std::string::npos) << run.output;

    std::ifstream file(trace);
    std::string line;
    std::vector<nlohmann::json> frames;
    while (std::getline(file, line)) frames.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0]["frame"], 1);
    // The third frame is at index 2 and its time already includes its own step: 3 times 0.05 is
    // 0.15. The tolerance covers floating-point rounding.
    EXPECT_NEAR(frames[2]["time"].get<double>(), 0.15, 1e-6);
    EXPECT_EQ(frames[2]["objects"]["B"]["position"], nlohmann::json::parse("[1.0, 2.0, 0.0]"));
    EXPECT_EQ(frames[2]["objects"]["B"]["active"], true);
    EXPECT_EQ(frames[2]["objects"]["Hidden"]["active"], false);
    // A watched name without an object does not stop the run and reads as null here, whereas the
    // inactive Hidden still has an entry with active set to false.
    EXPECT_TRUE(frames[2]["objects"]["Nobody"].is_null());
    EXPECT_TRUE(frames[0]["log"].is_array());
}

TEST(ExecutableTest, AScreenshotOrATraceThatCannotBeWrittenWholeFailsTheRunWithExitOne) {
    struct Case {
        std::string flag;
        std::string message;
    };
    // Every write to /dev/full fails as on a full disk; the file opens fine.
    const Case cases[] = {
        {"--screenshot /dev/full", "platformer: cannot write the screenshot '/dev/full': /dev/full: cannot write the PNG"},
        {"--trace /dev/full", "platformer: cannot write the trace file '/dev/full' whole"},
    };
    for (const Case& c : cases) {
        const auto run = RunPlatformer("--headless --frames 30 " + fixtureData + " --scene Plain " + c.flag);
        EXPECT_EQ(run.exitCode, 1) << c.flag << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.flag << "\n" << run.output;
        // A run that reports success and only afterwards notices the failed write would pass the
        // two checks above but not this one.
        EXPECT_EQ(run.output.find("screenshot written"), std::string::npos) << c.flag << "\n" << run.output;
    }
}

} // namespace
