/*
 * Keeps typed values in the platform's key-value store as Base64 records under scrambled names. A
 * write derives a stored key and a key stream from the caller's key, turns the value into bytes
 * through its codec, applies the stream and appends a trailer. A read undoes this, tests the
 * digest and the device, and mostly falls back to the caller's default when a test fails; it also
 * takes in older text records and plain entries. The public methods are thin wrappers over a few
 * templates, which share the crypto key, device digests and key cache in one StoreState.
 */
#include "secure_store/tarn_secure_data.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/store/key_value_store.h"
#include "secure_store/base64.h"
#include "secure_store/device_id_source.h"
#include "secure_store/orvik_secure_string.h"
#include "secure_store/secure_store_settings.h"
#include "secure_store/secure_value_codec.h"
#include "secure_store/utf16_text.h"
#include "secure_store/xx_hash.h"

using platform::KeyValueStore;
using Bytes = TarnSecureData::Bytes;
using DataType = TarnSecureData::DataType;
using DeviceLockLevel = TarnSecureData::DeviceLockLevel;

namespace {

/// What the platform store calls the entries it keeps for its callers in plain form.
constexpr std::string_view plainEntriesName = "KeyValueStore";
// Type, version and lock level take one byte each and the content digest four: 3 + 4 = 7. A record
// bound to a device has that device's four-byte digest in front of these, hence 11. Both sizes
// must follow what encryptRecord appends.
constexpr size_t unboundTrailer = 7;
constexpr size_t boundTrailer = 11;

/// A record text opened with its key stream, before any device test.
struct OpenedRecord {
    /// Decoded, of the current version, and its digest matches the clear bytes.
    bool intact = false;
    // The lock level at writing; zero tells openRecord that the trailer holds no device digest.
    uint8_t lock = 0;
    /// The writing device's digest as stored; meaningful when `lock` is non-zero.
    uint32_t writerDevice = 0;
    // Holds the value's bytes alone once the record is open. It is empty both for a failed record
    // and for an intact empty string, so test `intact` and not the size.
    Bytes clear;
};

/// What a caller's key turns into: its stored form and the low bytes of the key stream. Both
/// depend only on the key and the store settings, so they are worked out once per key. So is
/// the opening of the last record text read under the key: reading the same text again, as a
/// value read every frame does, skips the decoding and gives the same bytes.
struct DerivedKey {
    // The name under which the platform store keeps the record.
    std::string storedKey;
    // Covers the caller's key followed by the crypto key; applyKeyStream repeats it over longer
    // values.
    std::string keyStream;
    // The text that `lastOpened` came from. Both start out empty, which already agrees: an empty
    // text opens to a record that is not intact.
    std::string lastRecord;
    OpenedRecord lastOpened;
};

// Lets the map be searched with a string_view without building a std::string for each read. Stored
// keys and searched keys both pass through the same string_view hash, so equal text lands in the
// same bucket.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// Keys derived so far; a store holds a bounded set of keys, but a runaway caller must not
/// make this grow without end.
constexpr size_t derivedKeyLimit = 4096;

// An empty string or a zero digest means "not worked out yet". The derived keys depend on
// `cryptoKey`, so whoever changes it must clear them; `settingsRevision` tells under which
// settings they were made.
struct StoreState {
    std::string cryptoKey;
    std::string deviceId;
    uint32_t deviceIdHash = 0;
    std::string deprecatedDeviceId;
    std::unordered_map<std::string, DerivedKey, TextHash, std::equal_to<>> derivedKeys;
    unsigned settingsRevision = 0;
};

// The device fields stay empty until something asks for them, so record reads and writes with the
// lock set to None do not query the device.
StoreState freshState() {
    StoreState fresh;
    fresh.cryptoKey = SecureStoreSettings::current().cryptoKey;
    fresh.settingsRevision = SecureStoreSettings::revision();
    return fresh;
}

/// Worked out from the settings in force on first use in a game.
StoreState& state() {
    static platform::GameWide<std::optional<StoreState>> store;
    if (!store) store = freshState();
    return *store;
}

uint32_t hashSeed() { return SecureStoreSettings::current().hashSeed; }

/// The low 8 bits of each UTF-16 code unit of `text`.
std::string keyStreamOf(std::string_view text) {
    // In ASCII text each byte equals its UTF-16 unit, so the text itself serves. Otherwise units
    // count and not UTF-8 bytes: "é" is C3 A9 in UTF-8 but the single unit 00E9, and adds the one
    // byte E9.
    if (IsAscii(text)) return std::string(text);
    std::string stream;
    for (const char16_t unit : ToUtf16(text)) stream.push_back(static_cast<char>(unit & 0xFF));
    return stream;
}

// Exclusive or undoes itself, so the same call enciphers and deciphers. With a stream of three
// bytes, byte 4 meets stream byte 4 % 3 = 1. An empty stream leaves the bytes as they are; without
// the early return the remainder would divide by zero.
void applyKeyStream(std::span<uint8_t> bytes, std::string_view keyStream) {
    if (keyStream.empty()) return;
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= static_cast<uint8_t>(keyStream[i % keyStream.size()]);
}

// Scrambling can yield unprintable bytes; Base64 makes them a plain ASCII name.
std::string storedKeyOf(std::string_view key) { return EncodeBase64(std::span(reinterpret_cast<const uint8_t*>(key.data()), key.size())); }

// The reference points into the cache. Adding other keys does not move map elements, but clearing
// the map destroys them, and that happens here on a new settings revision or a full cache, and in
// SetNewCryptoKey. Do not keep it across a derive of another key.
DerivedKey& derive(std::string_view key) {
    StoreState& store = state();
    // An entry's opened record was checked with the hash seed of its time, so entries from another
    // revision have to go before the lookup can find them.
    if (store.settingsRevision != SecureStoreSettings::revision()) {
        store.derivedKeys.clear();
        store.settingsRevision = SecureStoreSettings::revision();
    }
    if (const auto found = store.derivedKeys.find(key); found != store.derivedKeys.end()) return found->second;
    // A full cache is emptied outright, since an entry is just saved work that can be done again.
    // With 4096 keys held, the next new key becomes the sole entry.
    if (store.derivedKeys.size() >= derivedKeyLimit) store.derivedKeys.clear();
    const std::string scrambled = OrvikSecureString::EncryptDecrypt(key, store.cryptoKey);
    DerivedKey& derived = store.derivedKeys[std::string(key)];
    derived.storedKey = storedKeyOf(scrambled);
    // The caller's key takes part in the stream, so equal values under two keys normally give
    // different texts, and a non-empty record copied to another key normally fails its digest
    // test.
    derived.keyStream = keyStreamOf(std::string(key) + store.cryptoKey);
    return derived;
}

uint32_t digestOf(std::span<const uint8_t> bytes) { return xxHash::CalculateHash(bytes.data(), bytes.size(), hashSeed()); }

std::span<const uint8_t> bytesOf(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }

/// Turns clear bytes into record text, enciphering them in place.
std::string encryptRecord(std::string_view keyStream, Bytes& clean, DataType type) {
    // Must come before the key stream runs over the same buffer: openRecord compares this digest
    // with the deciphered bytes.
    const uint32_t digest = digestOf(clean);
    Bytes& record = clean;
    applyKeyStream(record, keyStream);
    const DeviceLockLevel lock = TarnSecureData::lockToDevice;
    // The trailer goes on after enciphering and so stays readable, because openRecord needs the
    // version and lock level before it knows where the value ends. A bound int takes 4 + 11 = 15
    // bytes, which is 20 Base64 characters.
    if (lock != DeviceLockLevel::None) secure_bytes::AppendU32(record, TarnSecureData::DeviceIdHash());
    record.push_back(static_cast<uint8_t>(type));
    record.push_back(TarnSecureData::VERSION);
    record.push_back(static_cast<uint8_t>(lock));
    secure_bytes::AppendU32(record, digest);
    return EncodeBase64(record);
}

// Works from the end backwards, since the value's length is not stored: digest at length - 4, lock
// at - 5, version at - 6. Failures return a fresh OpenedRecord, so half-decoded bytes do not reach
// a caller.
OpenedRecord openRecord(std::string_view keyStream, std::string_view input) {
    OpenedRecord opened;
    Bytes& record = opened.clear;
    // Seven bytes are a valid record of an empty value. Anything shorter must be turned away
    // first, because the unsigned subtractions below would wrap.
    if (!DecodeBase64(input, record) || record.size() < unboundTrailer) return {};
    const size_t length = record.size();
    if (record[length - 6] != TarnSecureData::VERSION) return {};
    opened.lock = record[length - 5];
    if (opened.lock != 0 && length < boundTrailer) return {};
    const uint32_t storedDigest = secure_bytes::ReadU32(record, length - 4);
    // For a bound record of 15 bytes n is 4: the value fills bytes 0 to 3 and the writer's digest
    // bytes 4 to 7.
    const size_t n = length - (opened.lock != 0 ? boundTrailer : unboundTrailer);
    if (opened.lock != 0) opened.writerDevice = secure_bytes::ReadU32(record, n);
    // The trailer's values have been copied out, so it can be cut off; stream and digest then
    // cover exactly the bytes they covered at writing.
    record.resize(n);
    applyKeyStream(record, keyStream);
    if (digestOf(record) != storedDigest) return {};
    opened.intact = true;
    return opened;
}

// Compares the whole text, so a record changed by whatever route is opened afresh. Failures are
// remembered as well, which spares decoding a damaged text again. The device test stays outside
// because the lock settings may change between two reads of the same text. The result lasts until
// another text is read under this key.
const OpenedRecord& openRecordOnce(DerivedKey& derived, std::string_view input) {
    if (derived.lastRecord != input) {
        derived.lastOpened = openRecord(derived.keyStream, input);
        derived.lastRecord = std::string(input);
    }
    return derived.lastOpened;
}

/// The clear bytes of an opened record when the device settings let it be read; else nullptr.
const Bytes* acceptedClearBytes(const OpenedRecord& opened) {
    if (!opened.intact) return nullptr;
    // The writer's digest only counts while this store binds records itself.
    const uint32_t deviceDigest = opened.lock != 0 && TarnSecureData::lockToDevice != DeviceLockLevel::None ? opened.writerDevice : 0;
    // Either flag switches the device test off. Otherwise Strict demands a digest equal to this
    // device's, while a weaker lock also accepts records without one. With the lock at None the
    // digest was set to 0 above, so records bound elsewhere pass too.
    const bool testDevice = !TarnSecureData::emergencyMode && !TarnSecureData::readForeignSaves;
    if (testDevice && deviceDigest == 0 && TarnSecureData::lockToDevice == DeviceLockLevel::Strict) return nullptr;
    if (testDevice && deviceDigest != 0 && deviceDigest != TarnSecureData::DeviceIdHash()) return nullptr;
    return &opened.clear;
}

// The kinds for which getValue moves a plain entry into a record; for the others it warns and
// answers the default.
template <class T>
constexpr bool keptPlainlyByPlatform = std::is_same_v<T, int32_t> || std::is_same_v<T, float> || std::is_same_v<T, std::string>;

// T picks the codec and the type byte, V is what the caller holds. They differ for strings and
// byte arrays, where a view is written without first being copied into a T.
template <class T, class V>
std::string encryptValue(const DerivedKey& derived, const V& value) {
    // Writes happen on the main thread only; the buffer keeps its room from one write to the next.
    static Bytes clean;
    // encryptRecord leaves the previous record, trailer included, in this buffer.
    clean.clear();
    SecureValueCodec<T>::Write(value, clean);
    return encryptRecord(derived.keyStream, clean, SecureValueCodec<T>::type);
}

template <class T, class V>
std::string encryptValue(std::string_view key, const V& value) {
    return encryptValue<T>(derive(key), value);
}

template <class T, class V>
void setValue(std::string_view key, const V& value) {
    // One lookup serves both the name and the stream. The reference stays good because nothing up
    // to SetString derives another key.
    const DerivedKey& derived = derive(key);
    KeyValueStore::SetString(derived.storedKey, encryptValue<T>(derived, value));
}

/// Rewrites a value read from the older text format in the current one.
template <class T>
void storeMigrated(std::string_view key, const T& value) {
    // A migrated colour is stored as a UInt record. GetColor still reads it, as both codecs use
    // the same four bytes and decryptValue does not look at the type byte, but GetRawValueType
    // then answers UInt.
    if constexpr (std::is_same_v<T, Color32>) setValue<uint32_t>(key, value.packed());
    else setValue<T>(key, value);
}

template <class T, class V>
T decryptValue(std::string_view key, std::string_view input, const V& defaultValue) {
    // A current record is pure Base64, so this separator marks the older format.
    if (input.find(TarnSecureData::DEPRECATED_RAW_SEPARATOR) != std::string_view::npos) {
        const std::string clear = TarnSecureData::DeprecatedDecryptValue(input);
        // Empty text stands for an unreadable or refused record as well as for an empty value;
        // either way the default is answered and the stored text is left alone.
        if (clear.empty()) return T(defaultValue);
        const std::optional<T> value = SecureValueCodec<T>::FromText(clear);
        if (!value) return T(defaultValue);
        // This runs for the Decrypt...Value methods too, so handing them an older text also writes
        // a record under `key`.
        storeMigrated(key, *value);
        return *value;
    }
    const Bytes* clear = acceptedClearBytes(openRecordOnce(derive(key), input));
    if (!clear) {
        // Damaged records and those refused by the device test both end here. For a colour the
        // fixed value 16777216 is 2^24, which unpacks to a = 1 and r, g, b = 0.
        if constexpr (std::is_same_v<T, Color32>) return Color32::FromPacked(SecureValueCodec<Color32>::damagedValue);
        else return T(defaultValue);
    }
    // An intact record can still be too short for T, such as a bool's single byte read as an int.
    // That gives the caller's default, for colours too.
    std::optional<T> value = SecureValueCodec<T>::Read(*clear);
    return value ? std::move(*value) : T(defaultValue);
}

/// A plain entry as the kind asked for: a number of the other kind is converted (a float to
/// the nearest whole number), a number asked for as text written as text, a text asked for as
/// a number read as one. Nothing when the entry holds no value of that kind.
template <class T>
std::optional<T> plainAs(const KeyValueStore::Value& stored) {
    if (const T* same = std::get_if<T>(&stored)) return *same;
    if constexpr (std::is_same_v<T, std::string>) {
        // The code counts on int, float and text being the alternatives of the entry; text was
        // answered above, so what is not an int here must be a float.
        if (const int* number = std::get_if<int>(&stored)) return std::to_string(*number);
        return platform::ToText(std::get<float>(stored));
    } else {
        // A double holds each int and float exactly, so nothing is lost before the range tests.
        double number = 0.0;
        if (const int* whole = std::get_if<int>(&stored)) number = *whole;
        else if (const float* real = std::get_if<float>(&stored)) number = *real;
        else if (!platform::ParseNumber(std::get<std::string>(stored), number)) return std::nullopt;
        if constexpr (std::is_same_v<T, float>) {
            // Converting a double beyond float's range is undefined, so a text such as "1e39"
            // gives nothing.
            if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) return std::nullopt;
            return static_cast<float>(number);
        } else {
            // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The range test is
            // written as a negation so that NaN, which fails both comparisons, is refused along
            // with numbers such as 3000000000.
            const double rounded = std::round(number);
            if (!(rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max())) return std::nullopt;
            return static_cast<int32_t>(rounded);
        }
    }
}

void warnAboutPlainEntry(std::string_view key) {
    platform::Log::Warning("[Orvik]  Are you trying to read regular " + std::string(plainEntriesName) + " data using OrvikSecureData (key = " +
                           std::string(key) + ")?");
}

/// Moves the plain entry under `key` into a record of kind T and answers its value; one that
/// cannot be read as a T stays where it is, with a warning, and the default is answered.
template <class T>
T migratePlain(std::string_view key, const T& defaultValue) {
    // The entry is dereferenced without a test; getValue calls this after HasKey has confirmed it.
    const std::optional<T> value = plainAs<T>(*KeyValueStore::Get(key));
    if (!value) {
        warnAboutPlainEntry(key);
        return defaultValue;
    }
    // The record is written before the plain entry goes, so the value is in the store throughout.
    // When plain entries are preserved no record is made, and the next read converts the entry
    // again.
    if (!TarnSecureData::preservePlainPrefs) {
        setValue<T>(key, *value);
        KeyValueStore::DeleteKey(key);
    }
    return *value;
}

template <class T, class V>
T getValue(std::string_view key, const V& defaultValue) {
    const std::string& storedKey = derive(key).storedKey;
    // The marker passed as default tells a missing record from one holding empty text.
    std::string text = KeyValueStore::GetString(storedKey, TarnSecureData::RAW_NOT_FOUND);
    if (text == TarnSecureData::RAW_NOT_FOUND) {
        // A record slot holding something else than text still counts as taken.
        if constexpr (keptPlainlyByPlatform<T>) {
            // With a plain int 250 under "gold" and no record, GetInt answers 250 and moves it,
            // while GetBool answers its default and warns.
            if (!KeyValueStore::HasKey(storedKey) && KeyValueStore::HasKey(key)) return migratePlain<T>(key, T(defaultValue));
        }
        if (KeyValueStore::HasKey(key)) warnAboutPlainEntry(key);
        return T(defaultValue);
    }
    return decryptValue<T>(key, text, defaultValue);
}

// The fields are views and last as long as `text`. Empty ones are kept, so two separators give
// three fields and an empty text gives one.
std::vector<std::string_view> splitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(TarnSecureData::DEPRECATED_RAW_SEPARATOR, start);
        fields.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

} // namespace

// Settings and device identity ------------------------------------------------------------

const std::string& TarnSecureData::CryptoKey() { return state().cryptoKey; }

// Stored names and streams both come from the crypto key, so the cache must go with the old one.
// Records already in the store are not rewritten and keep the names derived from the former key.
void TarnSecureData::SetNewCryptoKey(std::string_view newKey) {
    state().cryptoKey = std::string(newKey);
    state().derivedKeys.clear();
}

// An empty answer from the source is not remembered, so the next call asks again.
const std::string& TarnSecureData::DeviceId() {
    StoreState& store = state();
    if (store.deviceId.empty()) store.deviceId = DeviceIdSource::Read();
    return store.deviceId;
}

// Call this before DeviceIdHash() or DeprecatedDeviceId() is first needed, since both keep the
// digest they worked out first.
void TarnSecureData::SetDeviceId(std::string_view deviceId) { state().deviceId = std::string(deviceId); }

// The device id and crypto key in force at the first call decide the digest. Zero marks it as
// missing and is also how the device test recognises a record without a writer.
uint32_t TarnSecureData::DeviceIdHash() {
    StoreState& store = state();
    if (store.deviceIdHash == 0) store.deviceIdHash = CalculateChecksum(DeviceId());
    return store.deviceIdHash;
}

// Uses the older checksum because older records carry their device field in that form.
const std::string& TarnSecureData::DeprecatedDeviceId() {
    StoreState& store = state();
    if (store.deprecatedDeviceId.empty()) store.deprecatedDeviceId = DeprecatedCalculateChecksum(DeviceId());
    return store.deprecatedDeviceId;
}

// Fetches the id and its digest at a moment the caller chooses instead of during the first locked
// read or write. An id given through SetDeviceId counts as obtained.
void TarnSecureData::ForceLockToDeviceInit() {
    if (!state().deviceId.empty()) {
        platform::Log::Warning("[Orvik]  OrvikSecureData.ForceLockToDeviceInit() is called, but device ID is already obtained!");
        return;
    }
    DeviceId();
    DeviceIdHash();
}

// Typed operations -------------------------------------------------------------------------

void TarnSecureData::SetInt(std::string_view key, int32_t value) { setValue<int32_t>(key, value); }
int32_t TarnSecureData::GetInt(std::string_view key, int32_t defaultValue) { return getValue<int32_t>(key, defaultValue); }
// Answers the record text without storing it. The text belongs to this key: deciphered under
// another, it normally fails its digest test and gives the default.
std::string TarnSecureData::EncryptIntValue(std::string_view key, int32_t value) { return encryptValue<int32_t>(key, value); }
int32_t TarnSecureData::DecryptIntValue(std::string_view key, std::string_view encryptedInput, int32_t defaultValue) {
    return decryptValue<int32_t>(key, encryptedInput, defaultValue);
}

void TarnSecureData::SetUInt(std::string_view key, uint32_t value) { setValue<uint32_t>(key, value); }
uint32_t TarnSecureData::GetUInt(std::string_view key, uint32_t defaultValue) { return getValue<uint32_t>(key, defaultValue); }
std::string TarnSecureData::EncryptUIntValue(std::string_view key, uint32_t value) { return encryptValue<uint32_t>(key, value); }
uint32_t TarnSecureData::DecryptUIntValue(std::string_view key, std::string_view encryptedInput, uint32_t defaultValue) {
    return decryptValue<uint32_t>(key, encryptedInput, defaultValue);
}

void TarnSecureData::SetString(std::string_view key, std::string_view value) { setValue<std::string>(key, value); }
std::string TarnSecureData::GetString(std::string_view key, std::string_view defaultValue) { return getValue<std::string>(key, defaultValue); }
std::string TarnSecureData::EncryptStringValue(std::string_view key, std::string_view value) { return encryptValue<std::string>(key, value); }
std::string TarnSecureData::DecryptStringValue(std::string_view key, std::string_view encryptedInput, std::string_view defaultValue) {
    return decryptValue<std::string>(key, encryptedInput, defaultValue);
}

void TarnSecureData::SetFloat(std::string_view key, float value) { setValue<float>(key, value); }
float TarnSecureData::GetFloat(std::string_view key, float defaultValue) { return getValue<float>(key, defaultValue); }
std::string TarnSecureData::EncryptFloatValue(std::string_view key, float value) { return encryptValue<float>(key, value); }
float TarnSecureData::DecryptFloatValue(std::string_view key, std::string_view encryptedInput, float defaultValue) {
    return decryptValue<float>(key, encryptedInput, defaultValue);
}

void TarnSecureData::SetDouble(std::string_view key, double value) { setValue<double>(key, value); }
double TarnSecureData::GetDouble(std::string_view key, double defaultValue) { return getValue<double>(key, defaultValue); }
std::string TarnSecureData::EncryptDoubleValue(std::string_view key, double value) { return encryptValue<double>(key, value); }
double TarnSecureData::DecryptDoubleValue(std::string_view key, std::string_view encryptedInput, double defaultValue) {
    return decryptValue<double>(key, encryptedInput, defaultValue);
}

void TarnSecureData::SetLong(std::string_view key, int64_t value) { setValue<int64_t>(key, value); }
int64_t TarnSecureData::GetLong(std::string_view key, int64_t defaultValue) { return getValue<int64_t>(key, defaultValue); }
std::string TarnSecureData::EncryptLongValue(std::string_view key, int64_t value) { return encryptValue<int64_t>(key, value); }
int64_t TarnSecureData::DecryptLongValue(std::string_view key, std::string_view encryptedInput, int64_t defaultValue) {
    return decryptValue<int64_t>(key, encryptedInput, defaultValue);
}

void TarnSecureData::SetBool(std::string_view key, bool value) { setValue<bool>(key, value); }
bool TarnSecureData::GetBool(std::string_view key, bool defaultValue) { return getValue<bool>(key, defaultValue); }
std::string TarnSecureData::EncryptBoolValue(std::string_view key, bool value) { return encryptValue<bool>(key, value); }
bool TarnSecureData::DecryptBoolValue(std::string_view key, std::string_view encryptedInput, bool defaultValue) {
    return decryptValue<bool>(key, encryptedInput, defaultValue);
}

void TarnSecureData::SetByteArray(std::string_view key, std::span<const uint8_t> value) { setValue<Bytes>(key, value); }
// The default array is built on each call, even when a record exists.
Bytes TarnSecureData::GetByteArray(std::string_view key, uint8_t defaultValue, int defaultLength) {
    return getValue<Bytes>(key, ConstructByteArray(defaultValue, defaultLength));
}
std::string TarnSecureData::EncryptByteArrayValue(std::string_view key, std::span<const uint8_t> value) { return encryptValue<Bytes>(key, value); }
// The default is copied first because decryptValue builds its answer with T(defaultValue), and a
// vector cannot be made that way from a span.
Bytes TarnSecureData::DecryptByteArrayValue(std::string_view key, std::string_view encryptedInput, std::span<const uint8_t> defaultValue) {
    return decryptValue<Bytes>(key, encryptedInput, Bytes(defaultValue.begin(), defaultValue.end()));
}
// A negative length counts as 0; cast directly it would become a huge size. Value 7 and length 3
// give 07 07 07.
Bytes TarnSecureData::ConstructByteArray(uint8_t value, int length) { return Bytes(static_cast<size_t>(std::max(length, 0)), value); }

void TarnSecureData::SetVec2(std::string_view key, platform::Vector2 value) { setValue<platform::Vector2>(key, value); }
platform::Vector2 TarnSecureData::GetVec2(std::string_view key, platform::Vector2 defaultValue) { return getValue<platform::Vector2>(key, defaultValue); }
std::string TarnSecureData::EncryptVec2Value(std::string_view key, platform::Vector2 value) { return encryptValue<platform::Vector2>(key, value); }
platform::Vector2 TarnSecureData::DecryptVec2Value(std::string_view key, std::string_view encryptedInput, platform::Vector2 defaultValue) {
    return decryptValue<platform::Vector2>(key, encryptedInput, defaultValue);
}

void TarnSecureData::SetVec3(std::string_view key, platform::Vector3 value) { setValue<platform::Vector3>(key, value); }
platform::Vector3 TarnSecureData::GetVec3(std::string_view key, platform::Vector3 defaultValue) { return getValue<platform::Vector3>(key, defaultValue); }
std::string TarnSecureData::EncryptVec3Value(std::string_view key, platform::Vector3 value) { return encryptValue<platform::Vector3>(key, value); }
platform::Vector3 TarnSecureData::DecryptVec3Value(std::string_view key, std::string_view encryptedInput, platform::Vector3 defaultValue) {
    return decryptValue<platform::Vector3>(key, encryptedInput, defaultValue);
}

void TarnSecureData::SetQuat(std::string_view key, platform::Quaternion value) { setValue<platform::Quaternion>(key, value); }
// The default is the identity rotation; four zeros would not be a rotation at all.
platform::Quaternion TarnSecureData::GetQuat(std::string_view key) { return GetQuat(key, SecureValueCodec<platform::Quaternion>::Make(0, 0, 0, 1)); }
platform::Quaternion TarnSecureData::GetQuat(std::string_view key, platform::Quaternion defaultValue) {
    return getValue<platform::Quaternion>(key, defaultValue);
}
std::string TarnSecureData::EncryptQuatValue(std::string_view key, platform::Quaternion value) { return encryptValue<platform::Quaternion>(key, value); }
platform::Quaternion TarnSecureData::DecryptQuatValue(std::string_view key, std::string_view encryptedInput, platform::Quaternion defaultValue) {
    return decryptValue<platform::Quaternion>(key, encryptedInput, defaultValue);
}

void TarnSecureData::SetColor(std::string_view key, Color32 value) { setValue<Color32>(key, value); }
// The default serves when nothing is stored; a record that fails its digest or device test gives
// the codec's fixed colour.
Color32 TarnSecureData::GetColor(std::string_view key, Color32 defaultValue) { return getValue<Color32>(key, defaultValue); }
std::string TarnSecureData::EncryptColorValue(std::string_view key, Color32 value) { return encryptValue<Color32>(key, value); }
Color32 TarnSecureData::DecryptColorValue(std::string_view key, std::string_view encryptedInput, Color32 defaultValue) {
    return decryptValue<Color32>(key, encryptedInput, defaultValue);
}

void TarnSecureData::SetRect(std::string_view key, Rect value) { setValue<Rect>(key, value); }
Rect TarnSecureData::GetRect(std::string_view key, Rect defaultValue) { return getValue<Rect>(key, defaultValue); }
std::string TarnSecureData::EncryptRectValue(std::string_view key, Rect value) { return encryptValue<Rect>(key, value); }
Rect TarnSecureData::DecryptRectValue(std::string_view key, std::string_view encryptedInput, Rect defaultValue) {
    return decryptValue<Rect>(key, encryptedInput, defaultValue);
}

// Keys and raw records ---------------------------------------------------------------------

std::string TarnSecureData::EncryptKey(std::string_view key) { return derive(key).storedKey; }

// A plain entry counts too, whatever its kind, so this can be true where a getter answers its
// default.
bool TarnSecureData::HasKey(std::string_view key) { return KeyValueStore::HasKey(key) || KeyValueStore::HasKey(derive(key).storedKey); }

// Both entries go, because a plain one left behind would be found and moved into a record by the
// next GetInt, GetFloat or GetString.
void TarnSecureData::DeleteKey(std::string_view key) {
    KeyValueStore::DeleteKey(derive(key).storedKey);
    if (!preservePlainPrefs) KeyValueStore::DeleteKey(key);
}

// Empties the platform store as a whole, plain entries included, whatever `preservePlainPrefs`
// says. The key cache can stay, since it depends on the keys and not on what is stored.
void TarnSecureData::DeleteAll() { KeyValueStore::DeleteAll(); }
void TarnSecureData::Save() { KeyValueStore::Save(); }

// The text is stored unchecked and is tested when read, so it must have been made for the same
// key.
void TarnSecureData::SetRawValue(std::string_view key, std::string_view encryptedValue) {
    KeyValueStore::SetString(derive(key).storedKey, encryptedValue);
}

std::string TarnSecureData::GetRawValue(std::string_view key) { return KeyValueStore::GetString(derive(key).storedKey); }

// The type is the first of the last seven bytes with or without a device digest, so neither key
// nor lock level is needed: in a bound record of 15 bytes it is byte 8. Version and digest are not
// tested, so a text that merely decodes may give a number without a named type.
DataType TarnSecureData::GetRawValueType(std::string_view value) {
    Bytes record;
    if (!DecodeBase64(value, record) || record.size() < unboundTrailer) return DataType::Unknown;
    return static_cast<DataType>(record[record.size() - unboundTrailer]);
}

// Lower-level operations -------------------------------------------------------------------

std::string TarnSecureData::EncryptData(std::string_view key, std::span<const uint8_t> cleanBytes, DataType type) {
    // encryptRecord works in place, so the caller's bytes are copied.
    Bytes clean(cleanBytes.begin(), cleanBytes.end());
    return encryptRecord(derive(key).keyStream, clean, type);
}

std::optional<Bytes> TarnSecureData::DecryptData(std::string_view key, std::string_view encryptedInput) {
    // Goes straight to the current format. Damaged and refused records both give nothing, and the
    // bytes are copied out because the pointer leads into the cache.
    const Bytes* clear = acceptedClearBytes(openRecordOnce(derive(key), encryptedInput));
    if (!clear) return std::nullopt;
    return *clear;
}

// `encryptedKey` does the lookup and `key` serves the warning alone, so they should belong
// together as EncryptKey pairs them. A missing record answers the marker itself.
std::string TarnSecureData::GetEncryptedDataString(std::string_view key, std::string_view encryptedKey) {
    std::string text = KeyValueStore::GetString(encryptedKey, RAW_NOT_FOUND);
    if (text == RAW_NOT_FOUND && KeyValueStore::HasKey(key)) warnAboutPlainEntry(key);
    return text;
}

// The stream here is `key` alone, without the crypto key. A length beyond the span is cut to its
// size, and a second call with the same key restores the bytes.
Bytes TarnSecureData::EncryptDecryptBytes(std::span<const uint8_t> bytes, size_t dataLength, std::string_view key) {
    Bytes result(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(dataLength, bytes.size())));
    applyKeyStream(result, keyStreamOf(key));
    return result;
}

// The crypto key is appended to the input, so one device id gives different digests under
// different keys.
uint32_t TarnSecureData::CalculateChecksum(std::string_view input) {
    const std::string text = std::string(input) + CryptoKey();
    return digestOf(bytesOf(text));
}

std::string TarnSecureData::DeprecatedDecryptValue(std::string_view value) {
    // Field 0 is the Base64 payload, field 1 a checksum of that field's text, and field 2, when
    // present, the writer's device digest.
    const std::vector<std::string_view> fields = splitFields(value);
    if (fields.size() < 2) return {};
    Bytes payload;
    if (!DecodeBase64(fields[0], payload)) return {};
    // The older format scrambles with the crypto key alone; the caller's key plays no part.
    const std::string clear = OrvikSecureString::EncryptDecrypt(std::string(payload.begin(), payload.end()), CryptoKey());
    if (lockToDevice == DeviceLockLevel::None || emergencyMode) return clear;

    bool foreign = false;
    // A third field is compared with this device. Without one, Strict treats the record as
    // foreign, and a weaker lock does so when the checksum does not match. Foreign records give
    // empty text unless `readForeignSaves` lets them through.
    if (fields.size() >= 3) foreign = fields[2] != DeprecatedDeviceId();
    else if (lockToDevice == DeviceLockLevel::Strict) foreign = true;
    else foreign = fields[1] != DeprecatedCalculateChecksum(fields[0]);
    if (foreign && !readForeignSaves) return {};
    return clear;
}

std::string TarnSecureData::DeprecatedCalculateChecksum(std::string_view input) {
    const SecureStoreSettings& settings = SecureStoreSettings::current();
    const std::string& cryptoKey = CryptoKey();
    const std::string text = std::string(input) + cryptoKey;
    // Whole-number arithmetic wraps around at 32 bits, and the remainder keeps the dividend's sign.
    const uint32_t mixedLength = static_cast<uint32_t>(static_cast<int32_t>(ToUtf16(cryptoKey).size()) ^ settings.checksumKeyXor);
    // With a key of 6 units and the default settings, the mixed length is 6 ^ 172 = 170. A first
    // byte of 65 gives 170 * 65 = 11050, whose remainder by 23 is 10, so the sum starts at 65 + 10
    // = 75.
    uint32_t sum = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const uint32_t byte = static_cast<uint8_t>(text[i]);
        // The product is formed unsigned, where wrapping is defined, and made signed for the
        // remainder. A negative remainder, added as unsigned, lowers the sum.
        const auto product = static_cast<int32_t>((mixedLength + static_cast<uint32_t>(i)) * byte);
        sum += byte + static_cast<uint32_t>(product % settings.checksumModulus);
    }
    char hex[16];
    // At least two upper-case digits, so 10 becomes "0A"; eight digits and the terminator fit the
    // buffer. Checksums are compared as text, so case and padding matter.
    std::snprintf(hex, sizeof hex, "%02X", sum);
    return hex;
}
