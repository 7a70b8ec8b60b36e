#include "platform/store/save_folder_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

bool SaveFolderLock::Take(const std::filesystem::path& folder, std::string& error) {
    Release();
    // The folder itself is locked: it is there as long as the store is, whatever happens to
    // the files in it. The lock goes with the process, also when it is killed.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        error = "cannot open the save folder '" + folder.string() + "': " + std::strerror(errno);
        return false;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        error = errno == EWOULDBLOCK ? "the save folder '" + folder.string() + "' is in use by another copy of the game"
                                     : "cannot lock the save folder '" + folder.string() + "': " + std::strerror(errno);
        ::close(descriptor);
        return false;
    }
    m_descriptor = descriptor;
    return true;
}

void SaveFolderLock::Release() {
    if (m_descriptor < 0) return;
    ::close(m_descriptor);
    m_descriptor = -1;
}

} // namespace platform
