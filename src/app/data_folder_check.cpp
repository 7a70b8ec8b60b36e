#include "app/data_folder_check.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/error_line.h"
#include "platform/core/data_folder.h"

namespace app {

namespace {

/// The JSON files of `settings/` in the data folder, in name order; false with `error` set when
/// the folder cannot be listed.
bool settingsFiles(std::vector<std::filesystem::path>& files, std::string& error) {
    const auto folder = platform::DataFolder::Resolve("settings");
    std::error_code failure;
    // A missing settings folder is accepted and yields no files; only a failed lookup is an error.
    if (!std::filesystem::exists(folder, failure)) {
        if (failure) error = folder.string() + ": cannot be read: " + failure.message();
        return !failure;
    }
    // Errors come back through `failure` instead of exceptions and end the loop, so it is tested
    // again afterwards.
    for (std::filesystem::directory_iterator it(folder, failure), end; !failure && it != end; it.increment(failure))
        if (it->path().extension() == ".json") files.push_back(it->path());
    if (failure) {
        error = folder.string() + ": cannot be read: " + failure.message();
        return false;
    }
    // Directory order is unspecified; sorting makes the first reported bad file the same each
    // time.
    std::sort(files.begin(), files.end());
    return true;
}

} // namespace

std::string FindDataFolder(const std::string& given) {
    if (!given.empty()) return given;
    std::error_code failure;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", failure);
    std::vector<std::filesystem::path> places;
    if (!failure) {
        places.push_back(executable.parent_path() / "data");
        places.push_back(executable.parent_path().parent_path() / "share" / "platformer" / "data");
    }
    places.emplace_back(PLATFORMER_INSTALLED_DATA_DIR);
    // A page in the browser has its data at /data, where it starts.
    places.emplace_back("data");
    for (const auto& place : places)
        if (std::filesystem::is_directory(place / "settings", failure)) return place.lexically_normal().string();
    return places.front().string();
}

bool UseDataFolder(const std::string& given) {
    const std::string folder = FindDataFolder(given);
    std::error_code failure;
    const auto status = std::filesystem::status(folder, failure);
    if (!std::filesystem::is_directory(status)) {
        const bool missing = status.type() == std::filesystem::file_type::not_found;
        const bool unknown = failure && !missing;
        PrintError("the data folder '" + folder +
                   (unknown ? "' cannot be read: " + failure.message() : missing ? "' does not exist" : "' is not a folder"));
        return false;
    }
    platform::DataFolder::SetRoot(folder);
    std::vector<std::filesystem::path> files;
    std::string error;
    if (!settingsFiles(files, error)) {
        PrintError(error);
        return false;
    }
    for (const auto& file : files) {
        platform::Json document;
        if (!platform::DataFolder::ReadJson(file, document, error)) {
            PrintError(error);
            return false;
        }
    }
    return true;
}

} // namespace app
