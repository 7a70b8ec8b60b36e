#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/run_executable.h"
#include "support/scratch_data_folder.h"
#include "support/temp_folder.h"

namespace {

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The player dropped onto a plank of the starter level: a plank off the layer "Ground" holds it
// up but gives it no jumps, which one warning tells, however long it stands there.
TEST(GroundLayerWarningTest, StandingOnAColliderOffTheGroundLayerIsOneWarning) {
    const struct {
        const char* layer;
        size_t warnings;
    } cases[] = {{"Default", 1}, {"Enemy", 1}, {"Ground", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        const testing_support::TempFolder folder;
        const auto data = folder / "data";
        std::filesystem::copy(testing_support::ShippedDataFolder(), data, std::filesystem::copy_options::recursive);
        const auto path = data / "scenes/Starter.json";
        nlohmann::json scene = nlohmann::json::parse(std::ifstream(path));
        scene["objects"].push_back({{"name", "Plank"}, {"layer", c.layer}, {"position", {0, 3}}, {"components", {{{"type", "BoxCollider2D"}, {"size", {3, 0.5}}}}}});
        std::ofstream(path) << scene.dump();
        const auto run = testing_support::RunPlatformer("--headless --frames 300 --scene Starter --at 0,4.2 --data " + data.string() + " --save-dir " +
                                                        (folder / "saves").string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(Occurrences(run.output, "[warning] 'Player' stands on 'Plank', which is on the layer '" + std::string(c.layer) +
                                              "': only colliders on the layer 'Ground' are ground to jump from\n"),
                  c.warnings)
            << run.output;
        EXPECT_NE(run.output.find(std::to_string(c.warnings) + " warnings, 0 errors"), std::string::npos) << run.output;
    }
}

} // namespace
