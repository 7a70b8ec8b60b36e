#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// The folder that holds the player's saves: the store file and the device identifier.
class SaveFolder {
public:
    /// The game's folder name under the user's data folder.
    static constexpr std::string_view gameName = "platformer";

    /// `overridePath` when given (`--save-dir`), else `$XDG_DATA_HOME/platformer`, else
    /// `~/.local/share/platformer`; empty when none of these can be told (no home folder).
    static std::filesystem::path Resolve(std::string_view overridePath = {});
    /// Creates the folder when it is missing, readable by its owner only; false with `error`.
    static bool Create(const std::filesystem::path& folder, std::string& error);
};

/// Creates `path` as an empty file readable and writable by its owner only, unless it exists;
/// false with `error` set.
bool CreateOwnerOnlyFile(const std::filesystem::path& path, std::string& error);

} // namespace platform
