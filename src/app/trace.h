#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/json_line_writer.h"

namespace platform {
class GameObject;
}

namespace app {

/// Writes one JSON object per frame: frame number, game time, watched objects, log lines,
/// and the sections other subsystems add (the player's state flags, stored values, ...).
/// Each frame is written in one pass into a reused buffer, keys in sorted order as a JSON
/// library writes an object; the buffer goes to the file a few dozen kilobytes at a time.
class TraceWriter {
public:
    TraceWriter() = default;
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;
    ~TraceWriter() { Close(); }

    using Section = std::function<void(JsonLineWriter&)>;

    /// False when the file cannot be written.
    bool Open(const std::string& path, std::vector<std::string> watched);
    bool isOpen() const { return m_file.is_open(); }
    /// Adds a key whose value is written every frame (replacing a section of that key).
    void AddSection(std::string key, Section section);
    /// Writes the frame that just ended; after a failed write, nothing more is written.
    void WriteFrame();
    /// Closes the file; false when any write or the close failed (a full disk).
    bool Close();

private:
    /// A watched name and the object last found by it, valid while the hierarchy stands still.
    struct Watched {
        std::string name;
        PreparedKey key{name};
        platform::GameObject* object = nullptr;
        uint64_t foundInEpoch = 0;
        bool searched = false;
    };
    struct NamedSection {
        std::string name;
        PreparedKey key{name};
        Section write;
    };

    void WriteObjects(JsonLineWriter& out);
    void WriteLog(JsonLineWriter& out);
    platform::GameObject* Find(Watched& watched);
    /// Writes out the lines buffered; after a failed write, nothing more is written.
    void Flush();

    std::ofstream m_file;
    std::vector<Watched> m_watched;
    std::vector<NamedSection> m_sections;
    JsonLineWriter m_lines;
    size_t m_logLinesWritten = 0;
};

} // namespace app
