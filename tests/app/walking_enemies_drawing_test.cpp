#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/engine_test.h"
#include "support/run_executable.h"

namespace {

using nlohmann::json;

// The walking enemies of the third level, each made from its template, are drawn a step further
// in every frame at 60 frames a second, though their bodies move at the 50 physics steps.
TEST(WalkingEnemiesDrawingTest, EachWalkingEnemyIsDrawnMovingInEveryFrame) {
    const std::string trace = testing_support::MakeTempFolder("platformer-walking-enemies") + "/trace.jsonl";
    const auto run = testing_support::RunPlatformer(std::string("--headless --data ") + PLATFORMER_SOURCE_DIR +
                                                    "/data --scene World1-Level3 --frames 60 --trace " + trace + " --watch Beetle --watch Brute");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<json> frames;
    std::ifstream file(trace);
    for (std::string line; std::getline(file, line);) frames.push_back(json::parse(line));
    ASSERT_EQ(frames.size(), 60u);
    for (const char* enemy : {"Beetle", "Brute"}) {
        SCOPED_TRACE(enemy);
        const auto drawnX = [&](size_t n) { return frames[n]["objects"][enemy]["drawnPosition"][0].get<double>(); };
        for (size_t n = 21; n < frames.size(); ++n) EXPECT_NE(drawnX(n), drawnX(n - 1)) << "frame " << n + 1;
    }
}

} // namespace
