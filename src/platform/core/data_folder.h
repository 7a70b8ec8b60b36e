#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/field_codec.h"

namespace platform {

/// The largest file of a kind the game reads: what is larger is refused before it is read.
struct FileCap {
    const char* kind;
    std::uintmax_t bytes;
};
/// JSON data files (scenes, templates, catalogues, settings, controllers, sidecars), maps and
/// input timelines.
inline constexpr FileCap dataFileCap{"data file", std::uintmax_t{16} << 20};
inline constexpr FileCap imageFileCap{"image", std::uintmax_t{32} << 20};
inline constexpr FileCap soundFileCap{"sound", std::uintmax_t{64} << 20};
inline constexpr FileCap fontFileCap{"font", std::uintmax_t{32} << 20};

/// The folder the designers' files are read from (`data/` unless `--data` says otherwise).
class DataFolder {
public:
    static const std::filesystem::path& root();
    static void SetRoot(std::filesystem::path root);
    /// `relative` under the data folder.
    static std::filesystem::path Resolve(std::string_view relative);

    /// The file `folder/name` + `extension` under the data folder, for an asset name taken from
    /// designers' data. False with `error` set (naming it) when the name must not become a path:
    /// empty, absolute, with a ".." step, or holding a NUL or another control character.
    static bool AssetPath(std::string_view folder, std::string_view name, std::string_view extension, std::filesystem::path& path,
                          std::string& error);
    /// `AssetPath` for an asset that must be there: false with `error` set, as "`kind` 'name' not
    /// found (path)", also when nothing is at the path.
    static bool FindAsset(std::string_view kind, std::string_view folder, std::string_view name, std::string_view extension,
                          std::filesystem::path& path, std::string& error);
    /// Whether something is at `path`; false with `problem` set when that cannot be told (a
    /// folder that cannot be read, a name too long for the file system).
    static bool Exists(const std::filesystem::path& path, std::string& problem);

    /// Whether `path` is a regular file (links followed) no larger than `cap`; false with
    /// `error` naming it and saying what it is instead (a folder, a device, too large).
    static bool CheckReadable(const std::filesystem::path& path, FileCap cap, std::string& error);
    /// Reads a whole file of at most `cap`; false with `error` naming it when it cannot be read.
    static bool ReadText(const std::filesystem::path& path, std::string& text, std::string& error, FileCap cap = dataFileCap);
    /// Reads and parses a JSON file; on failure `error` names the file and, for a syntax
    /// error, its line and column.
    static bool ReadJson(const std::filesystem::path& path, Json& document, std::string& error);
    /// `ReadJson` for a file that may be left out: false with `error` empty when nothing is there.
    static bool ReadOptionalJson(const std::filesystem::path& path, Json& document, std::string& error);
};

/// Lists and objects in a data file nest at most this deep; the consumers walk them recursively.
constexpr int maxJsonNesting = 256;

/// Parses JSON text; on a syntax error, a number beyond the range of a double or nesting deeper
/// than `maxJsonNesting`, `error` says what and where, prefixed by `label`.
bool ParseJson(std::string_view text, std::string_view label, Json& document, std::string& error);

} // namespace platform
