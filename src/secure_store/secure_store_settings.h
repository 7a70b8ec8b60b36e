#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/field_codec.h"

/// The build's keys and integrity constants of the secure preference store.
///
/// They come from the "secureStore" object of the game settings file; a field left out keeps
/// its default below. Records written under one set of values cannot be read under another.
/// None of these values is ever written to the log.
struct SecureStoreSettings {
    /// Mixed into every stored key, key stream and digest: six lower-case hexadecimal characters.
    std::string cryptoKey = "5b9e2d";
    /// The text scrambler's key when its caller passes none: four decimal digits.
    std::string defaultKey = "7384";
    /// Seed of every xxHash32 digest (record digests and the device digest).
    uint32_t hashSeed = 1799596469u;
    /// Combined by exclusive or with the store key's length in the old-format checksum.
    int32_t checksumKeyXor = 172;
    /// Modulus of the old-format checksum; always positive.
    int32_t checksumModulus = 23;

    /// The settings in force: read from the data folder's game settings file on first use.
    static const SecureStoreSettings& current();
    /// Replaces the settings in force (tools and tests).
    static void Use(SecureStoreSettings settings);
    /// Grows by one each time the settings in force are replaced, so caches built on them can tell.
    static unsigned revision();
    /// Reads the "secureStore" object of the data folder's game settings file. A missing file
    /// or object gives the defaults; each bad field logs one error naming the file and the
    /// field, and keeps its default.
    static SecureStoreSettings FromGameSettings();
    /// The same for an already parsed settings document; `fileLabel` names it in errors.
    static SecureStoreSettings FromDocument(const platform::Json& document, std::string_view fileLabel);
};
