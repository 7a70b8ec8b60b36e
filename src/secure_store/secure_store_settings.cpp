/*
 * Holds the secure store's settings for the running game, read lazily from the game settings
 * document or replaced through Use. FromGameSettings finds the document and FromDocument checks
 * its section field by field, starting from the defaults. A missing or bad field therefore costs
 * only that field, and a bad one is logged by name.
 */
#include "secure_store/secure_store_settings.h"

#include <filesystem>
#include <limits>
#include <optional>

#include "platform/assets/assets.h"
#include "platform/assets/game_settings.h"
#include "platform/core/game_state.h"
#include "platform/core/log.h"

using platform::Json;
using platform::Log;

namespace {

constexpr std::string_view sectionName = "secureStore";

/// Read from the game settings on first use in a game.
std::optional<SecureStoreSettings>& inForce() {
    static platform::GameWide<std::optional<SecureStoreSettings>> settings;
    return settings;
}

// Counts calls to Use only; the first lazy read does not change it. Code that keeps something
// derived from the settings can compare revisions to notice a replacement.
unsigned& revisionCounter() {
    static unsigned revision = 0;
    return revision;
}

/// Reports a bad field without ever showing its value: these are keys.
void reportBadField(std::string_view fileLabel, std::string_view field, std::string_view expected) {
    Log::Error(std::string(fileLabel) + ", field '" + std::string(sectionName) + "." + std::string(field) + "': expected " +
               std::string(expected) + "; the default is kept");
}

/// Whether `text` is `length` characters, each one of `alphabet`.
bool hasForm(const Json& text, size_t length, std::string_view alphabet) {
    if (!text.is_string()) return false;
    const auto& value = text.get_ref<const std::string&>();
    return value.size() == length && value.find_first_not_of(alphabet) == std::string::npos;
}

// An absent field is silent and leaves the default already in out. A present one of the wrong form
// is reported and also leaves it.
void readKey(const Json& section, std::string_view field, std::string& out, std::string_view fileLabel, size_t length,
             std::string_view alphabet, std::string_view form) {
    const auto found = section.find(field);
    if (found == section.end()) return;
    if (hasForm(*found, length, alphabet)) out = found->get<std::string>();
    else reportBadField(fileLabel, field, form);
}

// Accepts only JSON integers, so 2.0 is reported like text would be. Number's maximum must be
// below that of long long, because one more than it is computed as the out-of-range mark.
template <class Number>
void readWhole(const Json& section, std::string_view field, Number& out, std::string_view fileLabel, long long minimum) {
    const auto found = section.find(field);
    if (found == section.end()) return;
    constexpr long long maximum = static_cast<long long>(std::numeric_limits<Number>::max());
    if (found->is_number_integer()) {
        // A huge unsigned value would turn negative as a long long: 18446744073709551615 would
        // read as -1. It becomes maximum + 1 instead, which the range test below refuses.
        const long long value = found->is_number_unsigned() && found->get<unsigned long long>() > static_cast<unsigned long long>(maximum)
                                    ? maximum + 1
                                    : found->get<long long>();
        if (value >= minimum && value <= maximum) {
            out = static_cast<Number>(value);
            return;
        }
    }
    reportBadField(fileLabel, field, "a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum));
}

} // namespace

const SecureStoreSettings& SecureStoreSettings::current() {
    // Even a failed read yields the defaults, so the optional is filled and the file is not read
    // again on each call.
    if (!inForce()) inForce() = FromGameSettings();
    return *inForce();
}

void SecureStoreSettings::Use(SecureStoreSettings settings) {
    inForce() = std::move(settings);
    ++revisionCounter();
}

unsigned SecureStoreSettings::revision() { return revisionCounter(); }

SecureStoreSettings SecureStoreSettings::FromGameSettings() {
    std::error_code ignored;
    // The error code overload does not throw. A missing file, or one that cannot be checked, gives
    // the defaults with no message.
    if (!std::filesystem::exists(platform::GameSettings::FilePath(), ignored)) return {};
    // A malformed file is reported where it is parsed, for the game's other settings too.
    const Json* document = platform::Assets::LoadJson(platform::GameSettings::assetName);
    return document ? FromDocument(*document, platform::GameSettings::FilePath()) : SecureStoreSettings{};
}

SecureStoreSettings SecureStoreSettings::FromDocument(const Json& document, std::string_view fileLabel) {
    SecureStoreSettings settings;
    if (!document.is_object()) return settings;
    const auto section = document.find(sectionName);
    if (section == document.end()) return settings;
    if (!section->is_object()) {
        Log::Error(std::string(fileLabel) + ", field '" + std::string(sectionName) + "': expected an object of settings");
        return settings;
    }
    for (const auto& item : section->items()) {
        const std::string& field = item.key();
        // An unknown name is reported, but the known fields are still read. A new setting has to
        // be added to this list as well as read below.
        if (field != "cryptoKey" && field != "defaultKey" && field != "hashSeed" && field != "checksumKeyXor" && field != "checksumModulus")
            Log::Error(std::string(fileLabel) + ", field '" + std::string(sectionName) + "." + field + "': unknown field");
    }
    readKey(*section, "cryptoKey", settings.cryptoKey, fileLabel, 6, "0123456789abcdef", "six lower-case hexadecimal characters");
    // The value must be a JSON string: the number 1234 is refused even though it has four digits.
    readKey(*section, "defaultKey", settings.defaultKey, fileLabel, 4, "0123456789", "four digits");
    readWhole(*section, "hashSeed", settings.hashSeed, fileLabel, 0);
    readWhole(*section, "checksumKeyXor", settings.checksumKeyXor, fileLabel, 0);
    // The minimum is 1 here, so a modulus of zero is reported and the default stays; the two
    // fields above accept zero.
    readWhole(*section, "checksumModulus", settings.checksumModulus, fileLabel, 1);
    return settings;
}
