#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/number_text.h"

namespace platform {

/// The language every text a player reads is shown in. Each language is a string table,
/// `data/strings/<code>.json`, of stable keys and their texts. English (`en`) is the source:
/// scenes, catalogues and code hold English texts, and `Translate` finds a text's key in the
/// English table and shows that key's text in the language chosen. Whatever a table lacks or
/// holds badly is shown in English, after one error line.
class Language {
public:
    /// The source language, and the one shown whenever another has no text.
    static constexpr std::string_view english = "en";

    /// Shows `code` from now on. False, after an error line naming the file, when its table (or
    /// the English one it translates) is missing or unreadable; English is shown then.
    static bool Choose(std::string_view code);
    /// The language shown.
    static const std::string& current();
    /// Whether the data folder has a table for `code`.
    static bool Has(std::string_view code);
    /// The codes of every table in the data folder, in order.
    static std::vector<std::string> Available();

    /// The text shown for the English `text`: its translation, or `text` itself when the
    /// English table does not hold it (numbers, names) or the language has none.
    static std::string Translate(const std::string& text);
    /// The English `pattern` translated, with its "{0}", "{1:00}" items filled.
    static std::string Format(const std::string& pattern, std::initializer_list<FormatArgument> arguments);

    /// The items a text's numbers fill, sorted: "{0}" and "{1:00}" items, and the digit places
    /// ("0", "#") of a number pattern. A translation has the same as its English text.
    static std::vector<std::string> PlaceholdersOf(std::string_view text);

    /// The language of the system, as a code ("de" for "de_DE.UTF-8"): on a desktop the first
    /// of `LC_ALL`, `LC_MESSAGES` and `LANG` that is set, on the web page the browser's; empty
    /// when none says.
    static std::string OfTheSystem();
    /// The code a locale name begins with: "de" for "de_DE.UTF-8" or "de-AT"; empty for "C",
    /// "POSIX" and what is not a locale name.
    static std::string CodeOfLocale(std::string_view locale);
};

} // namespace platform
