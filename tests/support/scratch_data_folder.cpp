#include "support/scratch_data_folder.h"

#include <atomic>
#include <fstream>

#include <unistd.h>

#include "platform/core/data_folder.h"

namespace testing_support {

namespace {

std::filesystem::path UniqueFolder() {
    // The process id keeps test processes that run side by side apart, the counter the folders
    // within one process.
    static std::atomic<int> counter = 0;
    return std::filesystem::temp_directory_path() /
           ("platformer-data-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
}

} // namespace

ScratchDataFolder::ScratchDataFolder() : m_root(UniqueFolder()), m_previous(platform::DataFolder::root()) {
    std::filesystem::create_directories(m_root);
    platform::DataFolder::SetRoot(m_root);
}

ScratchDataFolder::~ScratchDataFolder() {
    // The root goes back first, so the engine does not point at a folder that is being deleted.
    platform::DataFolder::SetRoot(m_previous);
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

void ScratchDataFolder::Write(const std::string& relative, const std::string& text) const {
    const auto path = m_root / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void ScratchDataFolder::Copy(const std::filesystem::path& from, const std::string& relative) const {
    const auto path = m_root / relative;
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::copy_file(from, path, std::filesystem::copy_options::overwrite_existing);
}

std::filesystem::path ShippedDataFolder() { return std::filesystem::path(PLATFORMER_SOURCE_DIR) / "data"; }

} // namespace testing_support
