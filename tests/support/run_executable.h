#pragma once

#include <string>

namespace testing_support {

/// What one run of the `platformer` executable did.
struct RunResult {
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};

/// Runs the built executable with `arguments` (already shell-quoted where needed); its default
/// save folder is a temporary one, never the user's.
RunResult RunPlatformer(const std::string& arguments);

/// Runs the shell command `command`.
RunResult RunCommand(const std::string& command);

/// A fresh empty folder under the system's temporary folder.
std::string MakeTempFolder(const std::string& stem);

} // namespace testing_support
