/*
 * Runs the executable twice over one temporary save folder: first headless with the demo input and
 * a trace, then with --saves to list what the first run stored. The trace gives the enemies seen,
 * those that died and the lowest pistol bullet count. That count is then looked for in the
 * listing, so the second run depends on the first.
 */
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/run_executable.h"

namespace {

using nlohmann::json;
using testing_support::MakeTempFolder;
using testing_support::RunPlatformer;

const std::string shippedData = std::string(PLATFORMER_SOURCE_DIR) + "/data";

// The shipped timeline plays the combat level from its start to its goal, fighting on the way.
TEST(CombatLevelTest, TheShippedTimelineKillsEnemiesWinsTheLevelAndSpendsSavedBullets) {
    const std::string folder = MakeTempFolder("platformer-combat");
    const std::string trace = folder + "/trace.jsonl";
    const std::string saves = " --save-dir " + folder + "/saves";
    const auto run = RunPlatformer("--headless --data " + shippedData + " --scene World1-Level3 --frames 2000 --input " + shippedData +
                                   "/demo/World1-Level3.json --trace " + trace + saves);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("0 warnings, 0 errors"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("the level is won"), std::string::npos) << run.output;

    std::set<std::string> died;
    std::set<std::string> seen;
    // Starts far above the limit of 30 checked below, so a run in which weapon 0 is never in use
    // keeps 1000 and fails.
    int fewestBullets = 1000;
    std::ifstream file(trace);
    for (std::string line; std::getline(file, line);) {
        const json frame = json::parse(line);
        // An enemy appears in many frames, but the sets keep each name once. A single frame with
        // EnemyDie set is enough to count it as dead.
        for (const auto& [name, enemy] : frame["enemies"].items()) {
            seen.insert(name);
            if (enemy["states"]["EnemyDie"].get<bool>()) died.insert(name);
        }
        if (frame["playerStats"]["weaponInUse"] == 0) fewestBullets = std::min(fewestBullets, frame["playerStats"]["bullets"].get<int>());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Beetle", "Brute", "Hopper", "Bat", "Turret"}));
    EXPECT_GE(died.size(), 2u) << "at least two enemies died on the way";
    EXPECT_LT(fewestBullets, 30) << "the pistol fired";

    const auto listing = RunPlatformer("--data " + shippedData + saves + " --saves");
    ASSERT_EQ(listing.exitCode, 0) << listing.output;
    // The lowest count matches the saved one only while no bullets are gained after it: counts of
    // 30, 29, 28 must be listed as 28.
    EXPECT_NE(listing.output.find("BulletsOfGun0 = " + std::to_string(fewestBullets)), std::string::npos) << listing.output;
    EXPECT_NE(listing.output.find("World 1 - Level 3 = 1"), std::string::npos) << listing.output;
}

} // namespace
