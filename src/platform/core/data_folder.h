#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/field_codec.h"

namespace platform {

/// The folder the designers' files are read from (`data/` unless `--data` says otherwise).
class DataFolder {
public:
    static const std::filesystem::path& root();
    static void SetRoot(std::filesystem::path root);
    /// `relative` under the data folder.
    static std::filesystem::path Resolve(std::string_view relative);

    /// Reads a whole file; false with `error` naming it when it cannot be read.
    static bool ReadText(const std::filesystem::path& path, std::string& text, std::string& error);
    /// Reads and parses a JSON file; on failure `error` names the file and, for a syntax
    /// error, its line and column.
    static bool ReadJson(const std::filesystem::path& path, Json& document, std::string& error);
};

/// Parses JSON text; on a syntax error `error` says where, prefixed by `label`.
bool ParseJson(std::string_view text, std::string_view label, Json& document, std::string& error);

} // namespace platform
