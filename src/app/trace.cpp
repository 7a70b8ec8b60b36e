#include "app/trace.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace app {

using platform::GameObject;
using platform::Log;

bool TraceWriter::Open(const std::string& path, std::vector<std::string> watched) {
    m_file.open(path, std::ios::trunc);
    m_watched = std::move(watched);
    m_logLinesWritten = Log::count();
    return m_file.is_open();
}

namespace {

/// The watched object, also when inactive (an inactive object is worth seeing in a trace).
GameObject* findForTrace(const std::string& name) {
    GameObject* found = nullptr;
    platform::Engine::current().ForEachObject(true, [&](GameObject& object) {
        if (object.name == name) found = &object;
        return found != nullptr;
    });
    return found;
}

} // namespace

void TraceWriter::WriteFrame() {
    if (!m_file.is_open()) return;
    nlohmann::json frame;
    frame["frame"] = platform::Time::frameCount();
    frame["time"] = platform::Time::time();
    nlohmann::json objects = nlohmann::json::object();
    for (const auto& name : m_watched) {
        GameObject* object = findForTrace(name);
        if (!object) {
            objects[name] = nullptr;
            continue;
        }
        const auto position = object->transform().position();
        const auto drawn = object->transform().drawnPosition();
        objects[name] = {{"position", {position.x, position.y, position.z}},
                         {"drawnPosition", {drawn.x, drawn.y, drawn.z}},
                         {"active", object->activeInHierarchy()}};
    }
    frame["objects"] = std::move(objects);
    nlohmann::json lines = nlohmann::json::array();
    for (const auto& line : Log::LinesSince(m_logLinesWritten)) lines.push_back({{"level", platform::toString(line.level)}, {"text", line.text}});
    m_logLinesWritten = Log::count();
    frame["log"] = std::move(lines);
    for (const auto& [key, section] : m_sections) frame[key] = section();
    // Log lines may quote bytes from data files that are not UTF-8.
    m_file << frame.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!m_file) m_file.close();
}

bool TraceWriter::Close() {
    if (!m_file.is_open()) return !m_file.fail();
    m_file.close();
    return !m_file.fail();
}

} // namespace app
