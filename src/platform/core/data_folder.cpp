#include "platform/core/data_folder.h"

#include <fstream>
#include <sstream>

namespace platform {

namespace {

std::filesystem::path& rootPath() {
    static std::filesystem::path path = "data";
    return path;
}

} // namespace

const std::filesystem::path& DataFolder::root() { return rootPath(); }
void DataFolder::SetRoot(std::filesystem::path root) { rootPath() = std::move(root); }
std::filesystem::path DataFolder::Resolve(std::string_view relative) { return rootPath() / std::filesystem::path(relative); }

bool DataFolder::ReadText(const std::filesystem::path& path, std::string& text, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path.string() + ": cannot be read";
        return false;
    }
    std::stringstream contents;
    contents << file.rdbuf();
    text = contents.str();
    return true;
}

bool DataFolder::ReadJson(const std::filesystem::path& path, Json& document, std::string& error) {
    std::string text;
    return ReadText(path, text, error) && ParseJson(text, path.string(), document, error);
}

bool ParseJson(std::string_view text, std::string_view label, Json& document, std::string& error) {
    try {
        document = Json::parse(text);
        return true;
    } catch (const Json::parse_error& failure) {
        const size_t offset = failure.byte > 0 ? std::min(failure.byte - 1, text.size()) : 0;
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
        std::string detail = failure.what();
        const auto cut = detail.find(": ");
        if (cut != std::string::npos) detail = detail.substr(cut + 2);
        error = std::string(label) + ": syntax error at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + detail;
        return false;
    } catch (const Json::exception& failure) {
        // A number too large for any number type (1e999) is no syntax error but cannot be read either.
        error = std::string(label) + ": " + failure.what();
        return false;
    }
}

} // namespace platform
