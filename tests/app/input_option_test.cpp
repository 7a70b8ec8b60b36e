#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "support/engine_test.h"

namespace {

struct GameRun {
    int exitCode;
    std::string output;
};

/// Runs the game executable headless with `arguments`; its standard output and error together.
GameRun RunGame(const std::string& arguments) {
    const std::string command = std::string(PLATFORMER_EXECUTABLE) + " --headless --data " + PLATFORMER_SOURCE_DIR + "/data " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 512> buffer;
    while (pipe && fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    const int status = pipe ? pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(InputOption, AGoodTimelinePlaysAndABadOneStopsTheRunWithExitCodeTwo) {
    const GameRun good = RunGame("--frames 120 --input " + testing_support::FixturePath("input/example.json"));
    EXPECT_EQ(good.exitCode, 0) << good.output;
    EXPECT_NE(good.output.find("ran 120 frames"), std::string::npos) << good.output;

    const GameRun bad = RunGame("--frames 10 --input " + testing_support::FixturePath("input/malformed.json"));
    EXPECT_EQ(bad.exitCode, 2) << bad.output;
    EXPECT_NE(bad.output.find("input timeline"), std::string::npos) << bad.output;
    EXPECT_NE(bad.output.find("malformed.json"), std::string::npos) << bad.output;
    EXPECT_EQ(bad.output.find("ran "), std::string::npos) << "no frame runs: " << bad.output;
}

} // namespace
