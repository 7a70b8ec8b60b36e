#include "platform/core/data_folder.h"

#include <algorithm>
#include <fstream>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/core/close_names.h"

namespace platform {

namespace {

std::filesystem::path& rootPath() {
    // A static inside the function is created on first use, so the root is ready even for code
    // that runs during static initialization.
    static std::filesystem::path path = "data";
    return path;
}

/// The assets a folder of the data holds, named as data names them ("effects/jump").
std::vector<std::string> AssetNames(std::string_view folder, std::string_view extension) {
    std::vector<std::string> names;
    const std::filesystem::path root = rootPath() / std::filesystem::path(folder);
    std::error_code failure;
    for (auto it = std::filesystem::recursive_directory_iterator(root, failure); !failure && it != std::filesystem::recursive_directory_iterator();
         it.increment(failure)) {
        if (it->path().extension() != extension) continue;
        std::filesystem::path name = it->path().lexically_relative(root);
        names.push_back(name.replace_extension().generic_string());
    }
    return names;
}

/// Builds the document like the library's own reader, but stops at nesting deeper than
/// `maxJsonNesting` (the consumers of a document walk it recursively) and keeps what went wrong
/// where: a syntax error, or a number beyond the range of a double.
class CheckedJsonBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    // The false turns off the base parser's exceptions, so bad input ends in a false return that
    // ParseJson can report.
    explicit CheckedJsonBuilder(Json& document) : json_sax_dom_parser(document, false) {}

    // Enter runs first, and its false return makes the library stop parsing before the level that
    // is too deep is built.
    bool start_object(std::size_t size) { return Enter() && json_sax_dom_parser::start_object(size); }
    bool start_array(std::size_t size) { return Enter() && json_sax_dom_parser::start_array(size); }
    bool end_object() { return Leave() && json_sax_dom_parser::end_object(); }
    bool end_array() { return Leave() && json_sax_dom_parser::end_array(); }

    // The library passes its concrete exception type, so the kind of failure can be told apart at
    // compile time.
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& failure) {
        m_errorOffset = position;
        if constexpr (std::is_same_v<Exception, Json::out_of_range>) {
            m_problem = "number out of range";
            m_detail = token;
        } else {
            m_problem = "syntax error";
            // The library's text starts with an id and a position of its own.
            m_detail = failure.what();
            if (const auto cut = m_detail.find(": "); cut != std::string::npos) m_detail = m_detail.substr(cut + 2);
        }
        return json_sax_dom_parser::parse_error(position, token, failure);
    }

    bool tooDeep() const { return m_tooDeep; }
    size_t errorOffset() const { return m_errorOffset; }
    const std::string& problem() const { return m_problem; }
    const std::string& detail() const { return m_detail; }

private:
    bool Enter() {
        // Exactly maxJsonNesting levels pass and one more is refused. Parsing ends there, so no
        // later call resets the flag.
        m_tooDeep = ++m_depth > maxJsonNesting;
        return !m_tooDeep;
    }
    bool Leave() {
        --m_depth;
        return true;
    }

    int m_depth = 0;
    bool m_tooDeep = false;
    size_t m_errorOffset = 0;
    std::string m_problem;
    std::string m_detail;
};

/// "line L, column C" of the byte at `offset` of `text`, both counted from 1.
std::string lineAndColumn(std::string_view text, size_t offset) {
    // An error at the end of the input can lie past the last byte; the clamp keeps the loop inside
    // the text.
    offset = std::min(offset, text.size());
    size_t line = 1;
    size_t column = 1;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

/// Why `name` cannot name a file inside the data folder, or nothing when it can.
std::string_view assetNameProblem(std::string_view name) {
    if (name.empty()) return "it is empty";
    // Where char is signed, bytes of UTF-8 letters are negative and would pass for control
    // characters without the cast.
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return "it holds a control character";
    const std::filesystem::path relative(name);
    // Joining a path that has its own root can discard the folder before it. On Windows, "C:x" and
    // "/x" have a root part without being absolute, hence the three tests.
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) return "it is an absolute path";
    // Whole steps are compared, so "a..b" is accepted and "a/../b" is refused.
    for (const auto& step : relative)
        if (step == "..") return "it has a \"..\" step";
    return {};
}

} // namespace

bool DataFolder::AssetPath(std::string_view folder, std::string_view name, std::string_view extension, std::filesystem::path& path,
                           std::string& error) {
    if (const auto problem = assetNameProblem(name); !problem.empty()) {
        error = "\"" + std::string(name) + "\" does not name a file inside the data folder: " + std::string(problem);
        return false;
    }
    // The extension is appended, not substituted, so "level.1" with ".json" becomes "level.1.json"
    // and keeps its own dot.
    path = rootPath() / std::filesystem::path(folder) / std::filesystem::path(std::string(name) + std::string(extension));
    return true;
}

bool DataFolder::FindAsset(std::string_view kind, std::string_view folder, std::string_view name, std::string_view extension,
                           std::filesystem::path& path, std::string& error) {
    if (!AssetPath(folder, name, extension, path, error)) {
        error = std::string(kind) + " name " + error;
        return false;
    }
    if (std::string problem; !Exists(path, problem)) {
        error = std::string(kind) + " '" + std::string(name) + "' not found (" + path.string() + (problem.empty() ? "" : ": " + problem) + ")" +
                DidYouMean(name, AssetNames(folder, extension));
        return false;
    }
    return true;
}

bool DataFolder::Exists(const std::filesystem::path& path, std::string& problem) {
    std::error_code failure;
    // This overload reports failures through the error code instead of throwing. The problem text
    // is left alone when there is none.
    const bool found = std::filesystem::exists(path, failure);
    if (failure) problem = failure.message();
    return found;
}

const std::filesystem::path& DataFolder::root() { return rootPath(); }
void DataFolder::SetRoot(std::filesystem::path root) { rootPath() = std::move(root); }
std::filesystem::path DataFolder::Resolve(std::string_view relative) { return rootPath() / std::filesystem::path(relative); }

bool DataFolder::CheckReadable(const std::filesystem::path& path, FileCap cap, std::string& error) {
    std::error_code failure;
    const std::filesystem::file_status status = std::filesystem::status(path, failure);
    if (status.type() == std::filesystem::file_type::not_found || (failure && status.type() == std::filesystem::file_type::none)) {
        error = path.string() + ": cannot be read" + (failure ? " (" + failure.message() + ")" : std::string());
        return false;
    }
    if (std::filesystem::is_directory(status)) {
        error = path.string() + ": is a folder, not a file";
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = path.string() + ": is not a regular file (a device, a pipe or a socket), so it is not read";
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, failure);
    if (failure) {
        error = path.string() + ": cannot be read (" + failure.message() + ")";
        return false;
    }
    if (size > cap.bytes) {
        error = path.string() + ": " + std::to_string(size) + " bytes, more than the " + std::to_string(cap.bytes >> 20) + " MiB a " +
                cap.kind + " may hold";
        return false;
    }
    return true;
}

bool DataFolder::ReadText(const std::filesystem::path& path, std::string& text, std::string& error, FileCap cap) {
    if (!CheckReadable(path, cap, error)) return false;
    std::ifstream file(path, std::ios::binary);
    // Read with the cap as a bound too: the file may grow between the check and the read.
    std::string contents;
    char buffer[1 << 16];
    while (file && contents.size() <= cap.bytes) {
        file.read(buffer, sizeof buffer);
        contents.append(buffer, static_cast<size_t>(file.gcount()));
    }
    if (contents.size() > cap.bytes) {
        error = path.string() + ": grew past the " + std::to_string(cap.bytes >> 20) + " MiB a " + cap.kind + " may hold while it was read";
        return false;
    }
    if (!file.eof() || file.bad()) {
        error = path.string() + ": cannot be read";
        return false;
    }
    text = std::move(contents);
    return true;
}

bool DataFolder::ReadJson(const std::filesystem::path& path, Json& document, std::string& error) {
    std::string text;
    return ReadText(path, text, error) && ParseJson(text, path.string(), document, error);
}

bool DataFolder::ReadOptionalJson(const std::filesystem::path& path, Json& document, std::string& error) {
    // Only a file known to be absent returns quietly with the error untouched. If the lookup
    // failed, ReadJson runs so that the caller gets a message.
    if (std::string problem; !Exists(path, problem) && problem.empty()) return false;
    return ReadJson(path, document, error);
}

bool ParseJson(std::string_view text, std::string_view label, Json& document, std::string& error) {
    // Parsing into a separate value keeps a half-built document from reaching the caller.
    Json built;
    CheckedJsonBuilder builder(built);
    if (Json::sax_parse(text, &builder)) {
        document = std::move(built);
        return true;
    }
    // This is tested first because a refusal by Enter doesn't go through parse_error and leaves no
    // offset or problem text.
    if (builder.tooDeep()) {
        error = std::string(label) + ": lists and objects nested deeper than " + std::to_string(maxJsonNesting) + " levels";
    } else {
        // The library counts the offending character itself; the error names the one before it.
        const size_t offset = builder.errorOffset() > 0 ? builder.errorOffset() - 1 : 0;
        error = std::string(label) + ": " + builder.problem() + " at " + lineAndColumn(text, offset) + ": " + builder.detail();
    }
    return false;
}

} // namespace platform
