#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// Holds a save folder for one copy of the game, from `Take` until the lock is released or
/// destroyed, so that two copies never open one store at once.
class SaveFolderLock {
public:
    SaveFolderLock() = default;
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;
    ~SaveFolderLock() { Release(); }

    /// False with `error` set when another process holds the folder, or it cannot be held.
    bool Take(const std::filesystem::path& folder, std::string& error);
    void Release();

private:
    int m_descriptor = -1;
};

} // namespace platform
