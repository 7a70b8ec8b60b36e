#include "support/winnable_levels.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "support/scratch_data_folder.h"

namespace testing_support {

namespace {

/// The text of the level's scene file or map, or empty text when it has neither.
std::string LevelFile(const std::filesystem::path& data, const std::string& scene) {
    for (const auto& file : {data / "scenes" / (scene + ".json"), data / "maps" / (scene + ".tmj")}) {
        std::ifstream in(file);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    return {};
}

} // namespace

std::vector<std::string> WinnableLevels() {
    const std::filesystem::path data = ShippedDataFolder();
    std::ifstream file(data / "Data" / "LevelsManager.json");
    const nlohmann::json catalogue = nlohmann::json::parse(file);
    std::vector<std::string> scenes;
    for (const auto& world : catalogue["world"])
        for (const auto& level : world["level"]) {
            const std::string scene = level["sceneName"].get<std::string>();
            const std::string text = LevelFile(data, scene);
            // A goal is the Goal template (placed in a scene, or an object of that type in a map) or a WinLevel of its own.
            if (text.find("\"Goal\"") != std::string::npos || text.find("\"WinLevel\"") != std::string::npos) scenes.push_back(scene);
        }
    return scenes;
}

} // namespace testing_support
