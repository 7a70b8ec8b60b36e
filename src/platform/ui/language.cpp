#include "platform/ui/language.h"

#include <SDL2/SDL.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <unordered_map>

#include "platform/core/data_folder.h"
#include "platform/core/game_state.h"
#include "platform/core/log.h"

namespace platform {

namespace {

constexpr std::string_view tablesFolder = "strings";

/// The texts of the language shown, by their English texts; empty for English.
struct Tables {
    std::string code{Language::english};
    std::unordered_map<std::string, std::string> byEnglish;
};

using Entries = std::unordered_map<std::string, std::string>;

/// A table as read: its texts, and the keys left out for holding something else.
struct Table {
    Entries texts;
    std::vector<std::string> rejected;
};

bool isCode(std::string_view code) {
    return !code.empty() && code.size() <= 16 &&
           std::all_of(code.begin(), code.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; });
}

std::filesystem::path tablePath(std::string_view code) {
    return DataFolder::Resolve(std::string(tablesFolder) + "/" + std::string(code) + ".json");
}

/// One table; an entry that is not a text is left out after an error line.
std::optional<Table> readTable(std::string_view code) {
    const std::filesystem::path path = tablePath(code);
    Json document;
    if (std::string error; !DataFolder::ReadJson(path, document, error)) {
        Log::Error("strings of language '" + std::string(code) + "': " + error + "; English is shown");
        return std::nullopt;
    }
    if (!document.is_object()) {
        Log::Error(path.string() + ": a string table is an object of keys and their texts; English is shown");
        return std::nullopt;
    }
    Table table;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            table.texts.emplace(key, value.get<std::string>());
            continue;
        }
        Log::Error(path.string() + ": the text of '" + OneLine(key) + "' is not a text (" + value.type_name() + "); English is shown");
        table.rejected.push_back(key);
    }
    return table;
}

std::vector<std::string> sortedKeys(const Entries& entries) {
    std::vector<std::string> keys;
    for (const auto& entry : entries) keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    return keys;
}

/// The tables of `code` over the English ones: a key it holds beyond English, lacks or fills
/// with other placeholders is one error line each, and English there.
Tables tablesOf(std::string_view code, const Entries& english, const Table& table) {
    Tables tables{std::string(code), {}};
    const std::string file = tablePath(code).string();
    for (const std::string& key : sortedKeys(table.texts)) {
        if (!english.contains(key)) Log::Error(file + ": '" + OneLine(key) + "' is not a key of the English strings; it is not used");
    }
    for (const std::string& key : sortedKeys(english)) {
        const std::string& source = english.at(key);
        const auto found = table.texts.find(key);
        if (found == table.texts.end()) {
            if (std::find(table.rejected.begin(), table.rejected.end(), key) == table.rejected.end())
                Log::Error(file + ": no text for '" + OneLine(key) + "'; English is shown");
        } else if (Language::PlaceholdersOf(found->second) != Language::PlaceholdersOf(source)) {
            Log::Error(file + ": the text of '" + OneLine(key) + "' has other placeholders than the English \"" + OneLine(source) +
                       "\"; English is shown");
        } else if (!tables.byEnglish.emplace(source, found->second).second) {
            Log::Error(tablePath(Language::english).string() + ": '" + OneLine(key) + "' holds an English text another key holds too, \"" +
                       OneLine(source) + "\"; one translation is shown for both");
        }
    }
    return tables;
}

Tables& tables() {
    static GameWide<Tables> shown;
    return shown;
}

} // namespace

bool Language::Choose(std::string_view code) {
    tables() = Tables{};
    if (code == english) return true;
    if (!isCode(code)) {
        Log::Error("'" + OneLine(code) + "' is not a language code; English is shown");
        return false;
    }
    const std::optional<Table> source = readTable(english);
    const std::optional<Table> translated = source ? readTable(code) : std::nullopt;
    if (!translated) return false;
    tables() = tablesOf(code, source->texts, *translated);
    return true;
}

const std::string& Language::current() { return tables().code; }

bool Language::Has(std::string_view code) {
    std::string problem;
    return isCode(code) && DataFolder::Exists(tablePath(code), problem);
}

std::vector<std::string> Language::Available() {
    std::vector<std::string> codes;
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder::Resolve(tablesFolder), failed)) {
        if (entry.path().extension() != ".json") continue;
        if (std::string code = entry.path().stem().string(); isCode(code)) codes.push_back(std::move(code));
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

std::string Language::Translate(const std::string& text) {
    const Tables& shown = tables();
    if (shown.byEnglish.empty()) return text;
    const auto found = shown.byEnglish.find(text);
    return found == shown.byEnglish.end() ? text : found->second;
}

std::string Language::Format(const std::string& pattern, std::initializer_list<FormatArgument> arguments) {
    return FormatComposite(Translate(pattern), arguments);
}

std::vector<std::string> Language::PlaceholdersOf(std::string_view text) {
    std::vector<std::string> found;
    for (size_t at = 0; at < text.size();) {
        if (text.compare(at, 2, "{{") == 0 || text.compare(at, 2, "}}") == 0) {
            at += 2;
        } else if (text[at] == '{' && text.find('}', at) != std::string_view::npos) {
            const size_t end = text.find('}', at) + 1;
            found.emplace_back(text.substr(at, end - at));
            at = end;
        } else if (text[at] == '0' || text[at] == '#') {
            const size_t end = std::min(text.find_first_not_of("0#", at), text.size());
            found.emplace_back(text.substr(at, end - at));
            at = end;
        } else {
            ++at;
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string Language::OfTheSystem() {
#if PLATFORMER_SDL_ON_DEMAND
    // A desktop's language is in its environment, which is all SDL reads there too; asking the
    // environment keeps a headless first start from opening SDL.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return CodeOfLocale(value);
    }
    return {};
#else
    std::string code;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) code = CodeOfLocale(locales[0].language);
        SDL_free(locales);
    }
    return code;
#endif
}

std::string Language::CodeOfLocale(std::string_view locale) {
    const size_t end = std::min(locale.find_first_of("_.@-"), locale.size());
    std::string code(locale.substr(0, end));
    if (code.size() < 2 || code.size() > 3) return {};
    for (char& c : code) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return {};
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
}

} // namespace platform
