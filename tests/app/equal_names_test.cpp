#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/run_executable.h"
#include "support/scratch_data_folder.h"
#include "support/temp_folder.h"

namespace {

using nlohmann::json;

/// Where an object goes into the shipped first level, and the paths that should then be warned
/// about (each once).
struct EqualNames {
    const char* what;
    json object;
    /// Before the object of that name, or at the end when empty.
    std::string before;
    std::vector<std::string> ambiguousPaths;
};

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// A reference by path binds to the first object the path names. When the path names more than
// one, that is a likely mistake in the level (a decoy "Limits" pins the camera), so the load says
// so once a path; equal names nothing refers to are fine.
TEST(EqualNamesTest, APathNamingSeveralObjectsIsOneWarningNamingThePathAndTheFile) {
    const json decoyLimits = json::parse(R"({"name": "Limits", "children": [{"name": "Left"}, {"name": "Right"}, {"name": "Up"}, {"name": "Down"}]})");
    const std::vector<EqualNames> cases = {
        {"a second Limits before the real one", decoyLimits, "Limits", {"Limits/Left", "Limits/Right", "Limits/Up", "Limits/Down"}},
        {"two players", json::parse(R"({"name": "Player", "template": "Player", "position": [3, 1]})"), "", {"Player", "Player/Shield"}},
        {"two coins of one name, which nothing refers to", json::parse(R"({"name": "Coin 1", "template": "Coin"})"), "", {}},
    };
    for (const EqualNames& c : cases) {
        SCOPED_TRACE(c.what);
        const testing_support::TempFolder data;
        const testing_support::TempFolder saves;
        std::filesystem::copy(testing_support::ShippedDataFolder(), data.path(), std::filesystem::copy_options::recursive);
        const auto sceneFile = data / "scenes" / "World1-Level1.json";
        json scene = json::parse(std::ifstream(sceneFile));
        json& objects = scene["objects"];
        auto at = objects.end();
        for (auto it = objects.begin(); it != objects.end(); ++it)
            if (!c.before.empty() && (*it)["name"] == c.before) at = it;
        objects.insert(at, c.object);
        std::ofstream(sceneFile) << scene.dump();

        const auto run = testing_support::RunPlatformer("--headless --scene World1-Level1 --frames 2 --data " + data.path().string() +
                                                        " --save-dir " + saves.path().string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        for (const std::string& path : c.ambiguousPaths)
            EXPECT_EQ(Occurrences(run.output, "World1-Level1.json: the path '" + path + "' names 2 objects; its references take the first"), 1u)
                << run.output;
        EXPECT_EQ(Occurrences(run.output, "names 2 objects"), c.ambiguousPaths.size()) << run.output;
    }
}

} // namespace
