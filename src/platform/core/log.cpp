#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_set>

namespace platform {

namespace {

struct LogState {
    std::vector<LogLine> lines;
    std::unordered_set<std::string> reported;
    bool echo = true;
    std::FILE* copy = nullptr;
};

LogState& state() {
    static LogState logState;
    return logState;
}

} // namespace

const char* toString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

std::string OneLine(std::string_view text) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        // Compared as unsigned, since a signed char would make bytes from 0x80 up negative and
        // escape them as control characters. UTF-8 text thus passes unchanged.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            // Doubled so that a backslash followed by "n" in the text stays distinct from an
            // escaped line break.
            case '\\': line += "\\\\"; break;
            case '\n': line += "\\n"; break;
            case '\r': line += "\\r"; break;
            case '\t': line += "\\t"; break;
            case '\0': line += "\\0"; break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    line += "\\x";
                    // High half first: byte 0x1b gives digits 1 and 11, printed as \x1b.
                    line += digits[byte >> 4];
                    line += digits[byte & 0xf];
                } else {
                    line += c;
                }
        }
    }
    return line;
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::ErrorOnce(std::string_view text) {
    // Only texts sent through ErrorOnce are remembered, so an equal text logged by Error does not
    // suppress this one.
    if (state().reported.emplace(text).second) Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = state();
    s.lines.push_back({level, std::string(text)});
    if (!s.echo && !s.copy) return;
    const std::string line = OneLine(text);
    if (s.echo) std::fprintf(stderr, "[%s] %s\n", toString(level), line.c_str());
    if (s.copy) {
        std::fprintf(s.copy, "[%s] %s\n", toString(level), line.c_str());
        std::fflush(s.copy);
    }
}

void Log::CopyTo(std::FILE* file) { state().copy = file; }

const std::vector<LogLine>& Log::lines() { return state().lines; }

std::vector<LogLine> Log::LinesSince(size_t count) {
    const auto& all = state().lines;
    // `count` is an earlier result of `count()`: with 5 lines and a mark of 3, the last two are
    // returned. A mark left over from before Clear may exceed the size and gives an empty list.
    if (count >= all.size()) return {};
    return {all.begin() + static_cast<std::ptrdiff_t>(count), all.end()};
}

size_t Log::count() { return state().lines.size(); }

size_t Log::CountOf(LogLevel level) {
    const auto& all = state().lines;
    return static_cast<size_t>(std::count_if(all.begin(), all.end(), [level](const LogLine& l) { return l.level == level; }));
}

bool Log::Contains(std::string_view fragment) {
    const auto& all = state().lines;
    return std::any_of(all.begin(), all.end(), [fragment](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

void Log::Clear() {
    state().lines.clear();
    // Forgotten too, so ErrorOnce reports the same texts again after a Clear. The echo setting is
    // kept.
    state().reported.clear();
}

void Log::SetEcho(bool echo) { state().echo = echo; }

} // namespace platform
