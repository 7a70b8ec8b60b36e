#include <string>

#include <gtest/gtest.h>

#include "support/run_executable.h"
#include "support/scratch_data_folder.h"
#include "support/temp_folder.h"

namespace {

using testing_support::RunCommand;
using testing_support::ShippedDataFolder;

/// A run of the game that reports every shared library the dynamic loader opens for it.
testing_support::RunResult RunReportingLibraries(const std::string& arguments) {
    const testing_support::TempFolder saves;
    return RunCommand("LD_DEBUG=files " + std::string(PLATFORMER_EXECUTABLE) + " --headless --data " + ShippedDataFolder().string() +
                      " --save-dir " + (saves / "saves").string() + " " + arguments);
}

bool Opened(const testing_support::RunResult& run, const std::string& library) {
    return run.output.find("file=" + library + " ") != std::string::npos;
}

// A headless run that draws nothing needs no window, sound, font or picture decoder, so it
// starts without loading SDL; a screenshot opens the picture and font libraries for its frame.
TEST(SdlLibrariesTest, AHeadlessRunOpensOnlyTheLibrariesOfWhatItDraws) {
    const std::string level = "--scene World1-Level1 --frames 120 --input " + (ShippedDataFolder() / "demo/World1-Level1.json").string();
    const auto played = RunReportingLibraries(level);
    ASSERT_EQ(played.exitCode, 0) << played.output;
    EXPECT_EQ(played.output.find("libSDL2"), std::string::npos) << played.output;

    const testing_support::TempFolder pictures;
    const auto pictured = RunReportingLibraries(level + " --screenshot " + (pictures / "frame.png").string());
    ASSERT_EQ(pictured.exitCode, 0) << pictured.output;
    EXPECT_NE(pictured.output.find("screenshot written"), std::string::npos) << pictured.output;
    for (const char* library : {"libSDL2-2.0.so.0", "libSDL2_image-2.0.so.0", "libSDL2_ttf-2.0.so.0"}) {
        EXPECT_TRUE(Opened(pictured, library)) << library << "\n" << pictured.output;
    }
    EXPECT_FALSE(Opened(pictured, "libSDL2_mixer-2.0.so.0")) << "a headless run plays no sound";
}

} // namespace
