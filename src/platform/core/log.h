#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Severity of a log line.
enum class LogLevel { Info, Warning, Error };

/// One line of the engine's log.
struct LogLine {
    LogLevel level;
    std::string text;
};

/// The engine's log: every line goes to standard error and is kept for tests and the trace.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    /// An error written only the first time this exact text comes up (until `Clear`): for
    /// misconfiguration that is met again every frame.
    static void ErrorOnce(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    /// Every line written since the last `clear`.
    static const std::vector<LogLine>& lines();
    /// Lines written since the given count of lines; the trace reads each frame's lines this way.
    static std::vector<LogLine> LinesSince(size_t count);
    static size_t count();
    static size_t CountOf(LogLevel level);
    static bool Contains(std::string_view fragment);
    static void Clear();

    /// Turns the copy to standard error off or on (tests keep their output quiet).
    static void SetEcho(bool echo);
    /// Copies every line from now on to `file` as well, as standard error shows it (nullptr:
    /// no more); the caller keeps the file open meanwhile.
    static void CopyTo(std::FILE* file);
};

const char* toString(LogLevel level);

/// `text` as one printable line: line breaks, NULs and other control characters (names from
/// data may hold them) written as escapes such as \n, \0 and \x1b, backslashes doubled.
std::string OneLine(std::string_view text);

} // namespace platform
