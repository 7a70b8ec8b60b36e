#pragma once

#include <cstdio>
#include <filesystem>

namespace app {

/// The log of this run, kept in the save folder as `logs/platformer.log` beside the logs of the
/// runs before it (`platformer.1.log`, the one before, up to `platformer.4.log`), so that a
/// player can attach them to a bug report.
class LogFile {
public:
    static constexpr int keptRuns = 5;

    LogFile() = default;
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    /// Moves the earlier runs' logs along and starts this run's; a folder that cannot be
    /// written is one line of information, and the game plays on without the file.
    void Open(const std::filesystem::path& saveFolder);

private:
    std::FILE* m_file = nullptr;
};

} // namespace app
