#pragma once

#include <string_view>

/// The player's language: kept in the store, the same in every save slot, and shown from the
/// start of every game; until the player chooses one, the system's language when the game has
/// its strings, else English.
class LanguageOption {
public:
    /// The store key of the chosen language's code.
    static constexpr std::string_view storeKey = "language";

    /// Shows the language chosen before, or the system's at a first start.
    static void ApplyStored();
    /// Shows `code` and keeps it for the next starts; false, English shown, when the game has
    /// no strings for it.
    static bool Choose(std::string_view code);
};
