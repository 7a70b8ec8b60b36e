/*
 * Reads the shipped levels catalogue and keeps the scenes that have a file to open, in catalogue
 * order. A missing or malformed catalogue makes the parse throw instead of giving an empty list.
 */
#include "support/playable_levels.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "support/scratch_data_folder.h"

namespace testing_support {

std::vector<std::string> PlayableLevels() {
    const std::filesystem::path data = ShippedDataFolder();
    std::ifstream file(data / "Data" / "LevelsManager.json");
    const nlohmann::json catalogue = nlohmann::json::parse(file);
    std::vector<std::string> scenes;
    for (const auto& world : catalogue["world"])
        for (const auto& level : world["level"]) {
            const std::string scene = level["sceneName"].get<std::string>();
            // Either file is enough; a level listed with neither is left out silently.
            if (std::filesystem::exists(data / "scenes" / (scene + ".json")) || std::filesystem::exists(data / "maps" / (scene + ".tmj")))
                scenes.push_back(scene);
        }
    return scenes;
}

} // namespace testing_support
