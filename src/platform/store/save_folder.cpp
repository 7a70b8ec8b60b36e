/*
 * Finds the save folder and creates it and its files for the owner alone. Failures come back as
 * false with a one-line reason built from the system's error.
 */
#include "platform/store/save_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// An unset variable and an empty one both come back as empty text, so callers test only for empty.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string systemError() { return std::strerror(errno); }

} // namespace

std::filesystem::path SaveFolder::Resolve(std::string_view overridePath) {
    if (!overridePath.empty()) return std::filesystem::path(overridePath);
    // A relative XDG_DATA_HOME is to be ignored.
    const std::filesystem::path dataHome = environment("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute either, so it also falls
    // through to HOME.
    if (dataHome.is_absolute()) return dataHome / gameName;
    const std::string home = environment("HOME");
    if (home.empty()) return {};
    // HOME=/home/player gives /home/player/.local/share/platformer.
    return std::filesystem::path(home) / ".local" / "share" / gameName;
}

bool SaveFolder::Create(const std::filesystem::path& folder, std::string& error) {
    std::error_code failure;
    // A folder that already exists is accepted with the permissions it has.
    if (std::filesystem::is_directory(folder, failure)) return true;
    if (folder.has_parent_path() && !folder.parent_path().empty()) {
        // Missing parents get the default permissions; only the last folder is restricted to its
        // owner.
        std::filesystem::create_directories(folder.parent_path(), failure);
        if (failure) {
            error = "cannot create the folder '" + folder.parent_path().string() + "': " + failure.message();
            return false;
        }
    }
    // mkdir sets the mode at creation, leaving no moment with wider access. EEXIST passes because
    // another process may have just made the folder; the check below catches a plain file of that
    // name.
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        error = "cannot create the save folder '" + folder.string() + "': " + systemError();
        return false;
    }
    if (!std::filesystem::is_directory(folder, failure)) {
        error = "the save folder '" + folder.string() + "' is not a folder";
        return false;
    }
    return true;
}

bool CreateOwnerOnlyFile(const std::filesystem::path& path, std::string& error) {
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        // O_EXCL makes creation fail on an existing file, which counts as success and keeps its
        // content and mode.
        if (errno == EEXIST) return true;
        error = "cannot create '" + path.string() + "': " + systemError();
        return false;
    }
    // The creation mask may have taken bits away; owner read and write is what is wanted.
    const bool ok = ::fchmod(descriptor, S_IRUSR | S_IWUSR) == 0;
    if (!ok) error = "cannot restrict '" + path.string() + "' to its owner: " + systemError();
    ::close(descriptor);
    return ok;
}

} // namespace platform
