/*
 * Keeps one event list for the whole process, which probes append to and tests read and clear.
 */
#include "support/probe.h"

namespace testing_support {

std::vector<std::string>& ProbeEvents() {
    static std::vector<std::string> events;
    return events;
}

void RegisterProbe() { PLATFORM_REGISTER_COMPONENT(Probe, platform::Behaviour); }

// Matches anywhere in the event, so ".Start" finds that hook on every object.
std::vector<std::string> EventsMatching(const std::string& fragment) {
    std::vector<std::string> matching;
    for (const auto& event : ProbeEvents())
        if (event.find(fragment) != std::string::npos) matching.push_back(event);
    return matching;
}

} // namespace testing_support
