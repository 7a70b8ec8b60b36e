#include "support/level_timeline.h"

#include <fstream>
#include <set>

#include "support/scratch_data_folder.h"

namespace testing_support {

namespace {

/// The keys an event presses or releases: one key or a list of them.
nlohmann::json KeysOf(const nlohmann::json& event, const char* what) {
    if (!event.contains(what)) return nlohmann::json::array();
    return event[what].is_array() ? event[what] : nlohmann::json::array({event[what]});
}

} // namespace

nlohmann::json LevelTimelineUpTo(const std::string& scene, int frame) {
    std::ifstream file(ShippedDataFolder() / "demo" / (scene + ".json"));
    const nlohmann::json timeline = nlohmann::json::parse(file);
    nlohmann::json events = nlohmann::json::array();
    std::set<std::string> held;
    for (const nlohmann::json& event : timeline["events"]) {
        if (event["frame"].get<int>() >= frame) break;
        events.push_back(event);
        for (const nlohmann::json& key : KeysOf(event, "press")) held.insert(key.get<std::string>());
        for (const nlohmann::json& key : KeysOf(event, "release")) held.erase(key.get<std::string>());
    }
    for (const std::string& key : held) events.push_back({{"frame", frame}, {"release", key}});
    return {{"events", events}};
}

} // namespace testing_support
