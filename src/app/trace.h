#pragma once

#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

/// Writes one JSON object per frame: frame number, game time, watched objects, log lines,
/// and the sections other subsystems add (the player's state flags, stored values, ...).
class TraceWriter {
public:
    using Section = std::function<nlohmann::json()>;

    /// False when the file cannot be written.
    bool Open(const std::string& path, std::vector<std::string> watched);
    bool isOpen() const { return m_file.is_open(); }
    /// Adds a key whose value is computed every frame.
    void AddSection(std::string key, Section section) { m_sections.emplace_back(std::move(key), std::move(section)); }
    /// Writes the frame that just ended; after a failed write, nothing more is written.
    void WriteFrame();
    /// Closes the file; false when any write or the close failed (a full disk).
    bool Close();

private:
    std::ofstream m_file;
    std::vector<std::string> m_watched;
    std::vector<std::pair<std::string, Section>> m_sections;
    size_t m_logLinesWritten = 0;
};

} // namespace app
