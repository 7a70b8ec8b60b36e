#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/field_codec.h"

namespace platform {

/// Reads a map file. The tile ids of its layers, most of a big map's text, are read straight
/// into `cellLists` instead of becoming JSON values: each tile layer's (or its chunk's) "data" list becomes
/// {"cellList": N}, N indexing `cellLists`. A list that is not plain tile ids stays as it is.
bool ReadMapFile(const std::filesystem::path& path, Json& map, std::vector<std::vector<uint32_t>>& cellLists, std::string& error);

/// The same for map text in memory; `label` names it in errors.
bool ParseMapText(std::string_view text, std::string_view label, Json& map, std::vector<std::vector<uint32_t>>& cellLists,
                  std::string& error);

} // namespace platform
