#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

/// A data folder of its own in the temporary directory, made the engine's data folder for the
/// life of this object; the previous data folder comes back afterwards.
class ScratchDataFolder {
public:
    ScratchDataFolder();
    ~ScratchDataFolder();
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

    /// Writes `text` to `relative` under the folder, making folders on the way.
    void Write(const std::string& relative, const std::string& text) const;
    /// Copies the file `from` to `relative` under the folder, making folders on the way.
    void Copy(const std::filesystem::path& from, const std::string& relative) const;
    const std::filesystem::path& root() const { return m_root; }

private:
    std::filesystem::path m_root;
    std::filesystem::path m_previous;
};

/// The shipped data folder of the game (`data/` of the source tree).
std::filesystem::path ShippedDataFolder();

} // namespace testing_support
