#include "app/log_file.h"

#include <ctime>
#include <string>

#include "platform/core/log.h"

namespace app {

namespace {

std::filesystem::path RunLog(const std::filesystem::path& folder, int runsAgo) {
    return folder / (runsAgo == 0 ? std::string("platformer.log") : "platformer." + std::to_string(runsAgo) + ".log");
}

} // namespace

LogFile::~LogFile() {
    if (!m_file) return;
    platform::Log::CopyTo(nullptr);
    std::fclose(m_file);
}

void LogFile::Open(const std::filesystem::path& saveFolder) {
    const std::filesystem::path folder = saveFolder / "logs";
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    std::filesystem::remove(RunLog(folder, keptRuns - 1), failure);
    for (int runsAgo = keptRuns - 2; runsAgo >= 0; --runsAgo) std::filesystem::rename(RunLog(folder, runsAgo), RunLog(folder, runsAgo + 1), failure);
    m_file = std::fopen(RunLog(folder, 0).c_str(), "w");
    if (!m_file) {
        platform::Log::Info("the log cannot be kept in " + folder.string() + ": this run's log goes to standard error only");
        return;
    }
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char started[32];
    std::strftime(started, sizeof started, "%Y-%m-%d %H:%M:%S", &utc);
    std::fprintf(m_file, "platformer %s, started %s UTC\n", PLATFORMER_VERSION, started);
    std::fflush(m_file);
    platform::Log::CopyTo(m_file);
}

} // namespace app
