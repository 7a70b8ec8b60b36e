#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/run_executable.h"
#include "support/scratch_data_folder.h"
#include "support/temp_folder.h"

namespace {

using nlohmann::json;

/// A copy of the shipped data whose first level is changed by `change`, played headless for
/// five seconds with the level's own timeline.
class ExtremeLevel {
public:
    template <class Change>
    explicit ExtremeLevel(Change change) {
        std::filesystem::copy(testing_support::ShippedDataFolder(), m_data, std::filesystem::copy_options::recursive);
        json scene = json::parse(std::ifstream(m_data / "scenes/World1-Level1.json"));
        change(scene["objects"]);
        std::ofstream(m_data / "scenes/World1-Level1.json") << scene.dump(2);
    }

    testing_support::RunResult Play() const {
        return testing_support::RunPlatformer("--headless --frames 300 --data " + m_data.string() + " --save-dir " + saves() +
                                              " --scene World1-Level1 --input " + m_data.string() + "/demo/World1-Level1.json");
    }

    std::string Saves() const { return testing_support::RunPlatformer("--saves --data " + m_data.string() + " --save-dir " + saves()).output; }

private:
    std::string saves() const { return (m_folder / "saves").string(); }

    testing_support::TempFolder m_folder;
    std::filesystem::path m_data = m_folder / "data";
};

json& PlayerIn(json& objects) {
    for (json& object : objects)
        if (object["name"] == "Player") return object;
    throw std::runtime_error("the first level has no Player");
}

TEST(ExtremeValuesTest, AColliderBeyondTheWorldIsOneErrorAndTheLevelPlaysOn) {
    struct Case {
        const char* what;
        json object;
        const char* type;
    };
    const Case cases[] = {
        {"a falling box of 1e19 by 1e19",
         {{"components", {{{"type", "Rigidbody2D"}}, {{"type", "BoxCollider2D"}, {"size", {1e19, 1e19}}}}}}, "BoxCollider2D"},
        {"a falling box of 1e20 by 1", {{"components", {{{"type", "Rigidbody2D"}}, {{"type", "BoxCollider2D"}, {"size", {1e20, 1}}}}}},
         "BoxCollider2D"},
        {"a falling circle of radius 1e20",
         {{"components", {{{"type", "Rigidbody2D"}}, {{"type", "CircleCollider2D"}, {"radius", 1e20}}}}}, "CircleCollider2D"},
        {"a falling unit box scaled by 1e20",
         {{"scale", {1e20, 1e20}}, {"components", {{{"type", "Rigidbody2D"}}, {{"type", "BoxCollider2D"}}}}}, "BoxCollider2D"},
        {"a standing box of 1e30 by 1e30 below the player", {{"position", {0, -30}}, {"components", {{{"type", "BoxCollider2D"}, {"size", {1e30, 1e30}}}}}},
         "BoxCollider2D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json object = c.object;
        object["name"] = "Huge";
        const ExtremeLevel level([&](json& objects) { objects.push_back(object); });
        const auto run = level.Play();
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("[error] object 'Huge': its " + std::string(c.type) + " has no usable shape"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("0 warnings, 1 errors"), std::string::npos) << run.output;
    }
}

TEST(ExtremeValuesTest, APlayerAStepLeavesNotFiniteStopsAndNothingIsWonOrStored) {
    // The entry overrides the gravity scale of the player template's body.
    const ExtremeLevel level([](json& objects) { PlayerIn(objects)["components"].push_back({{"type", "Rigidbody2D"}, {"gravityScale", 1e38}}); });
    const auto run = level.Play();
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("[error] object 'Player': its position or rotation is not finite or lies beyond 1000000 units after a "
                              "physics step; its body stops where it last stood"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("0 warnings, 1 errors"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("the level is still in play"), std::string::npos) << run.output;
    const std::string saves = level.Saves();
    EXPECT_EQ(saves.find("BestTime"), std::string::npos) << saves;
    EXPECT_EQ(saves.find("World 1 - Level 1"), std::string::npos) << saves;
}

} // namespace
