#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/render/texture.h"

namespace platform {

/// The file a map or tileset in `folder` names as `name` (relative to that folder, as the
/// editor writes it), through the data folder's check: false with `error` set when it would
/// lead outside the data folder, is absolute or is no file name at all.
bool MapFilePath(const std::filesystem::path& folder, std::string_view name, std::filesystem::path& path, std::string& error);

/// The picture at `path`, read once for the process (maps that share a tileset share it);
/// nullptr with `error` set when it cannot be read or is larger than a map's pictures may be.
TextureRef MapPicture(const std::filesystem::path& path, std::string& error);

} // namespace platform
