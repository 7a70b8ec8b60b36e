/*
 * Gives a fuzzing process a private copy of the shipped data and lets a target replace files in
 * it. PrepareOnce must run before WriteData or CopyData, since both build their paths on the
 * folder it sets; ForgetInput then clears the engine's state after each input, while written files
 * stay until overwritten.
 */
#include "fuzz_data_folder.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/components.h"
#include "platform/assets/assets.h"
#include "platform/core/data_folder.h"
#include "platform/core/log.h"
#include "platform/store/key_value_store.h"

namespace fuzzing {

namespace {

std::filesystem::path& folder() {
    static std::filesystem::path path;
    return path;
}

/// Removes the fuzzing data folder when the process ends.
struct FolderRemoval {
    ~FolderRemoval() {
        std::error_code ignored;
        if (!folder().empty()) std::filesystem::remove_all(folder(), ignored);
    }
};

} // namespace

void PrepareOnce() {
    static FolderRemoval removal;
    // A path that is already set means an earlier input did the preparation.
    if (!folder().empty()) return;
    platform::Log::SetEcho(false);
    platform::KeyValueStore::UseMemoryOnly();
    app::RegisterAllComponents();
    folder() = std::filesystem::temp_directory_path() / ("platformer-fuzz-" + std::to_string(getpid()));
    // An earlier process with the same id may have left a folder, and the plain recursive copy
    // below fails on files that exist.
    std::filesystem::remove_all(folder());
    std::filesystem::copy(std::filesystem::path(PLATFORMER_SOURCE_DIR) / "data", folder(), std::filesystem::copy_options::recursive);
    platform::DataFolder::SetRoot(folder());
}

// Binary mode keeps the bytes exact, and truncation stops a short input from keeping the tail of a
// longer one.
void WriteData(const std::string& relative, std::string_view text) {
    const auto path = folder() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

void CopyData(const std::string& from, const std::string& to) {
    std::filesystem::copy_file(folder() / from, folder() / to, std::filesystem::copy_options::overwrite_existing);
}

void ForgetInput() {
    platform::Log::Clear();
    platform::Assets::ClearCache();
    platform::KeyValueStore::DeleteAll();
}

} // namespace fuzzing
