#include "support/run_executable.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sys/wait.h>

namespace testing_support {

RunResult RunPlatformer(const std::string& arguments) {
    // Saves go to a folder of the run's own unless the arguments name one; the system speaks no
    // language, so a first start shows English.
    static const std::string saves = MakeTempFolder("platformer-saves");
    return RunCommand("XDG_DATA_HOME='" + saves + "' LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C " + std::string(PLATFORMER_EXECUTABLE) + " " + arguments);
}

// If the pipe cannot be opened, the result keeps its exit code of -1 and empty output. The same -1
// stands for a shell that did not exit normally.
RunResult RunCommand(const std::string& command) {
    RunResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), read);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string MakeTempFolder(const std::string& stem) {
    std::random_device random;
    const auto path = std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(random()));
    std::filesystem::create_directories(path);
    return path.string();
}

} // namespace testing_support
