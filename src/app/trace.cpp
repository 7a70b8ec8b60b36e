#include "app/trace.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/ui/text.h"

namespace app {

using platform::GameObject;
using platform::Log;

bool TraceWriter::Open(const std::string& path, std::vector<std::string> watched) {
    m_file.open(path, std::ios::trunc);
    std::sort(watched.begin(), watched.end());
    watched.erase(std::unique(watched.begin(), watched.end()), watched.end());
    m_watched.clear();
    for (auto& name : watched) m_watched.push_back({std::move(name)});
    m_logLinesWritten = Log::count();
    AddSection("frame", [](JsonLineWriter& out) { out.Int(platform::Time::frameCount()); });
    AddSection("time", [](JsonLineWriter& out) { out.Number(platform::Time::time()); });
    AddSection("objects", [this](JsonLineWriter& out) { WriteObjects(out); });
    AddSection("log", [this](JsonLineWriter& out) { WriteLog(out); });
    return m_file.is_open();
}

void TraceWriter::AddSection(std::string key, Section section) {
    const auto at = std::lower_bound(m_sections.begin(), m_sections.end(), key, [](const NamedSection& named, const std::string& wanted) {
        return named.name < wanted;
    });
    if (at != m_sections.end() && at->name == key) {
        at->write = std::move(section);
    } else {
        m_sections.insert(at, {key, PreparedKey(key), std::move(section)});
    }
}

GameObject* TraceWriter::Find(Watched& watched) {
    const uint64_t epoch = GameObject::structureEpoch();
    if (watched.searched && watched.foundInEpoch == epoch && (!watched.object || watched.object->name == watched.name)) return watched.object;
    // The first object by that name in scene order, also when inactive (an inactive object is
    // worth seeing in a trace).
    watched.object = nullptr;
    platform::Engine::current().ForEachObject(true, [&](GameObject& object) {
        if (object.name == watched.name) watched.object = &object;
        return watched.object != nullptr;
    });
    watched.foundInEpoch = epoch;
    watched.searched = true;
    return watched.object;
}

void TraceWriter::WriteObjects(JsonLineWriter& out) {
    const auto writePoint = [&out](const auto& point) {
        out.BeginArray();
        out.Number(point.x);
        out.Number(point.y);
        out.Number(point.z);
        out.EndArray();
    };
    static const PreparedKey active("active"), drawnPosition("drawnPosition"), position("position"), text("text");
    out.BeginObject();
    for (auto& watched : m_watched) {
        out.Key(watched.key);
        const GameObject* object = Find(watched);
        if (!object) {
            out.Null();
            continue;
        }
        out.BeginObject();
        out.Key(active);
        out.Bool(object->activeInHierarchy());
        out.Key(drawnPosition);
        writePoint(object->transform().drawnPosition());
        out.Key(position);
        writePoint(object->transform().position());
        if (const auto* shown = object->GetComponent<platform::Text>()) {
            out.Key(text);
            out.String(shown->shownText());
        }
        out.EndObject();
    }
    out.EndObject();
}

void TraceWriter::WriteLog(JsonLineWriter& out) {
    static const PreparedKey level("level"), text("text");
    out.BeginArray();
    for (const auto& line : Log::LinesSince(m_logLinesWritten)) {
        out.BeginObject();
        out.Key(level);
        out.String(platform::toString(line.level));
        out.Key(text);
        out.String(line.text);
        out.EndObject();
    }
    m_logLinesWritten = Log::count();
    out.EndArray();
}

void TraceWriter::WriteFrame() {
    // Whole buffers, not lines: the file stream hands every write of a kilobyte or more
    // straight to the system.
    constexpr size_t bufferedBytes = 64 * 1024;
    if (!m_file.is_open()) return;
    m_lines.BeginObject();
    for (const NamedSection& section : m_sections) {
        m_lines.Key(section.key);
        section.write(m_lines);
    }
    m_lines.EndObject();
    m_lines.EndLine();
    if (m_lines.text().size() >= bufferedBytes) Flush();
}

void TraceWriter::Flush() {
    m_file << m_lines.text();
    m_lines.Clear();
    if (!m_file) m_file.close();
}

bool TraceWriter::Close() {
    if (m_file.is_open()) Flush();
    if (m_file.is_open()) m_file.close();
    return !m_file.fail();
}

} // namespace app
