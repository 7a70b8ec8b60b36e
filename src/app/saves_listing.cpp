#include "app/saves_listing.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/data_folder_check.h"
#include "app/error_line.h"
#include "app/game.h"
#include "catalogues/levels_manager.h"
#include "persistence/saved_levels.h"
#include "platform/assets/data_asset.h"
#include "platform/core/data_folder.h"
#include "platform/core/number_text.h"
#include "platform/store/key_value_store.h"
#include "platform/store/save_folder.h"
#include "secure_store/base64.h"
#include "secure_store/device_id_source.h"
#include "secure_store/orvik_secure_string.h"
#include "secure_store/secure_value_codec.h"
#include "secure_store/tarn_secure_data.h"

namespace app {

using platform::KeyValueStore;
using DataType = TarnSecureData::DataType;

namespace {

/// A record of the secure store, found under its stored key.
struct SecureRecord {
    // The key as the caller gave it, already unscrambled by callerKeyOf; decryption needs it in
    // this form.
    std::string key;
    // The value as stored, still encoded; decodeRecord works from it.
    std::string text;
};

// JSON quoting keeps control characters and quotes from breaking the line. Bytes that are not
// valid UTF-8 are replaced, where the default handling would throw.
std::string quoted(const std::string& text) { return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

std::string plainValue(const KeyValueStore::Value& value) {
    if (const int* whole = std::get_if<int>(&value)) return std::to_string(*whole);
    if (const float* number = std::get_if<float>(&value)) return platform::ToText(*number);
    // Relies on a string being what is left after int and float; another kind in the variant would
    // need its own test above, or this throws.
    return quoted(std::get<std::string>(value));
}

/// The caller's key a stored key was derived from, when it is one: the scrambling is undone
/// and done again to make sure.
std::optional<std::string> callerKeyOf(const std::string& storedKey) {
    TarnSecureData::Bytes scrambled;
    // Base64 alone proves little, since a plain key such as Test is valid Base64 too. That is why
    // ListSaves first asks whether the value looks like a record.
    if (!DecodeBase64(storedKey, scrambled)) return std::nullopt;
    const std::string key = OrvikSecureString::EncryptDecrypt(std::string(scrambled.begin(), scrambled.end()), TarnSecureData::CryptoKey());
    // Only a key that scrambles back into exactly the stored text is accepted; otherwise the entry
    // stays a plain one.
    if (TarnSecureData::EncryptKey(key) != storedKey) return std::nullopt;
    return key;
}

// The caller makes sure of the length, four bytes for each float: describe checks for 8, 12 or 16
// bytes before asking for 2, 3 or 4.
std::string floats(std::span<const uint8_t> bytes, size_t count) {
    std::string text = "(";
    for (size_t i = 0; i < count; ++i) text += (i ? ", " : "") + platform::ToText(secure_bytes::ReadFloat(bytes, i));
    return text + ")";
}

template <class T>
std::optional<T> as(std::span<const uint8_t> bytes) {
    // Empty when the codec cannot read a T from these bytes, which describe takes as its cue for
    // the hex dump.
    return SecureValueCodec<T>::Read(bytes);
}

/// The clear bytes shown as the kind the record says it holds.
std::string describe(DataType type, std::span<const uint8_t> clear) {
    // Where a case finds that its bytes do not fit the kind, it breaks out to the hex dump below,
    // so a record with an odd length is still shown.
    switch (type) {
        case DataType::Int:
            if (auto v = as<int32_t>(clear)) return std::to_string(*v);
            break;
        case DataType::UInt:
            if (auto v = as<uint32_t>(clear)) return std::to_string(*v);
            break;
        case DataType::String:
            return quoted(*as<std::string>(clear));
        case DataType::Float:
            if (auto v = as<float>(clear)) return platform::ToText(*v);
            break;
        case DataType::Double:
            if (auto v = as<double>(clear)) return platform::ToText(*v);
            break;
        case DataType::Long:
            if (auto v = as<int64_t>(clear)) return std::to_string(*v);
            break;
        case DataType::Bool:
            if (auto v = as<bool>(clear)) return *v ? "true" : "false";
            break;
        case DataType::Vec2:
            if (clear.size() >= 8) return floats(clear, 2);
            break;
        case DataType::Vec3:
            if (clear.size() >= 12) return floats(clear, 3);
            break;
        case DataType::Quat:
        case DataType::Rect:
            // Quat and Rect are both shown as four floats in stored order; the kind printed after
            // the value tells them apart.
            if (clear.size() >= 16) return floats(clear, 4);
            break;
        case DataType::Color:
            if (auto v = as<Color32>(clear))
                return "rgba(" + std::to_string(v->r) + ", " + std::to_string(v->g) + ", " + std::to_string(v->b) + ", " + std::to_string(v->a) + ")";
            break;
        case DataType::ByteArray:
        case DataType::Unknown:
            break;
    }
    // Bytes 10 and 255 become bytes [0a ff], and no bytes at all become bytes [].
    std::string hex;
    for (const uint8_t byte : clear) {
        // Room for two hex digits and the closing zero.
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02x", byte);
        hex += (hex.empty() ? "" : " ") + std::string(digits);
    }
    return "bytes [" + hex + "]";
}

const char* kindName(DataType type) {
    // There is no default label, so a number outside the enum also leaves the switch and is called
    // Unknown.
    switch (type) {
        case DataType::Int: return "Int";
        case DataType::UInt: return "UInt";
        case DataType::String: return "String";
        case DataType::Float: return "Float";
        case DataType::Double: return "Double";
        case DataType::Long: return "Long";
        case DataType::Bool: return "Bool";
        case DataType::ByteArray: return "ByteArray";
        case DataType::Vec2: return "Vec2";
        case DataType::Vec3: return "Vec3";
        case DataType::Quat: return "Quat";
        case DataType::Color: return "Color";
        case DataType::Rect: return "Rect";
        case DataType::Unknown: break;
    }
    return "Unknown";
}

/// What the saved-data catalogue keeps under a secure key.
std::string areaOf(const std::string& key, const std::set<std::string>& levelIdentifications) {
    // Fixed names and prefixes are tried before the catalogue's level names. A new kind of key
    // needs its own line here, or it is reported as an object obtained.
    if (key == "TotalLives") return "lives";
    if (key == "Health") return "health";
    if (key.starts_with("Accumulated-")) return "accumulated score";
    if (key.starts_with("BestScoreOfLevel-")) return "best score";
    if (key.starts_with("BestTimeOfLevel-")) return "best time";
    if (levelIdentifications.contains(key)) return "level cleared";
    // Reached by elimination: nothing in the key itself says that it belongs to an object.
    return "object obtained";
}

/// Whether a record is bound to a device, and to which. The listing writes nothing, so without
/// an identifier kept in the save folder it cannot tell whether the device is this one.
std::string bindingOf(const std::string& text) {
    TarnSecureData::Bytes record;
    // The fields are counted from the end of the record. In one of 20 bytes the binding byte is at
    // 15, where 0 means not bound, and the device's checksum starts at 9. The length test must
    // come before the subtractions, which would wrap round on a shorter record.
    if (!DecodeBase64(text, record) || record.size() < 11 || record[record.size() - 5] == 0) return {};
    const uint32_t device = secure_bytes::ReadU32(record, record.size() - 11);
    const std::optional<std::string> identifier = DeviceIdSource::ReadKept();
    if (!identifier) return ", bound to a device this save folder cannot check";
    // The record holds a checksum of the device identifier, not the identifier, so the kept one is
    // put through the same checksum to compare.
    return device == TarnSecureData::CalculateChecksum(*identifier) ? ", bound to this device" : ", bound to another device";
}

/// The record decoded, or nothing when it is damaged.
std::optional<std::string> decodeRecord(const SecureRecord& record) {
    // The separator marks the old format, which has its own decoder and carries no kind or binding
    // to show.
    if (record.text.find(TarnSecureData::DEPRECATED_RAW_SEPARATOR) != std::string::npos) {
        const std::string clear = TarnSecureData::DeprecatedDecryptValue(record.text);
        // An empty result is taken as damage here, as the old decoder hands back a plain string
        // with no separate sign of failure.
        if (clear.empty()) return std::nullopt;
        // The bracket is left open on purpose, here and in the last return; ListSaves adds the
        // area and closes it.
        return quoted(clear) + " (old format";
    }
    const std::optional<TarnSecureData::Bytes> clear = TarnSecureData::DecryptData(record.key, record.text);
    if (!clear) return std::nullopt;
    const DataType type = TarnSecureData::GetRawValueType(record.text);
    return describe(type, *clear) + " (" + kindName(type) + bindingOf(record.text);
}

/// Record text of the current or the old format, whether or not it reads.
bool looksLikeRecord(const std::string& text) {
    return TarnSecureData::GetRawValueType(text) != DataType::Unknown || text.find(TarnSecureData::DEPRECATED_RAW_SEPARATOR) != std::string::npos;
}

std::set<std::string> levelIdentificationsOfCatalogue() {
    // Read straight from the file: the catalogue's first-run marking must not run here.
    const LevelsManager catalogue = platform::DataAsset<LevelsManager>("Data/LevelsManager").Get();
    std::set<std::string> identifications;
    // Worlds and levels count from 1, so slot 0 is skipped in both lists and the indices can be
    // passed on as the numbers. An empty list gives no rounds.
    for (size_t w = 1; w < catalogue.world.size(); ++w)
        for (size_t l = 1; l < catalogue.world[w].level.size(); ++l)
            identifications.insert(TarnSavedData::Levels::ConvertToLevelIdentification(static_cast<int>(w), static_cast<int>(l)));
    return identifications;
}

} // namespace

int RunSavesListing(const Options& options) {
    if (!UseDataFolder(options.dataDir)) return BadInput;
    const std::filesystem::path folder = platform::SaveFolder::Resolve(options.saveDir);
    if (folder.empty()) {
        PrintError("there is no save folder to read (give --save-dir DIR)");
        return BadInput;
    }
    std::error_code ignored;
    if (std::filesystem::exists(folder, ignored) && !std::filesystem::is_directory(folder, ignored)) {
        PrintError("the save folder '" + folder.string() + "' is not a folder");
        return BadInput;
    }
    if (!std::filesystem::exists(folder / KeyValueStore::fileName, ignored)) {
        std::printf("No saves in %s\n", folder.string().c_str());
        return Success;
    }
    if (!KeyValueStore::Open(folder)) return Failure;
    const int slot = options.slot.value_or(KeyValueStore::slot());
    std::cout << "Saves in " << folder.string() << ", slot " << slot << "\n";
    ListSaves(std::cout, slot);
    KeyValueStore::Close();
    return Success;
}

std::string SavedKeyName(std::string_view storedKey) {
    const std::string key(storedKey);
    return callerKeyOf(key).value_or(key);
}

void ListSaves(std::ostream& out, int slot) {
    // A developer looks at every record, whichever device wrote it.
    const bool readForeignSaves = TarnSecureData::readForeignSaves;
    TarnSecureData::readForeignSaves = true;
    const auto entries = KeyValueStore::Entries(slot);

    std::vector<const KeyValueStore::Entry*> plain;
    std::vector<SecureRecord> secure;
    for (const auto& entry : entries) {
        const auto* text = std::get_if<std::string>(&entry.value);
        const std::optional<std::string> key = text && looksLikeRecord(*text) ? callerKeyOf(entry.key) : std::nullopt;
        if (key) secure.push_back({*key, *text});
        else plain.push_back(&entry);
    }
    std::sort(secure.begin(), secure.end(), [](const SecureRecord& a, const SecureRecord& b) { return a.key < b.key; });

    out << "The store holds " << entries.size() << (entries.size() == 1 ? " entry" : " entries") << ".\n";
    out << "\nPlain entries (" << plain.size() << "):\n";
    for (const auto* entry : plain) out << "  " << entry->key << " = " << plainValue(entry->value) << "\n";

    const std::set<std::string> levels = levelIdentificationsOfCatalogue();
    std::vector<std::string> decoded;
    std::vector<std::string> damaged;
    for (const SecureRecord& record : secure) {
        if (const std::optional<std::string> value = decodeRecord(record))
            decoded.push_back(record.key + " = " + *value + ", " + areaOf(record.key, levels) + ")");
        else
            damaged.push_back(record.key);
    }
    out << "\nSecure records (" << decoded.size() << "):\n";
    for (const std::string& line : decoded) out << "  " << line << "\n";
    if (!damaged.empty()) {
        out << "\nDamaged records, read as absent (" << damaged.size() << "):\n";
        for (const std::string& key : damaged) out << "  " << key << "\n";
    }
    TarnSecureData::readForeignSaves = readForeignSaves;
}

} // namespace app
