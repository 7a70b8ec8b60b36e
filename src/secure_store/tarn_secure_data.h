#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_state.h"
#include "platform/core/math.h"
#include "secure_store/secure_value_types.h"

/// Typed values kept in the platform's key-value store so that a player cannot simply read or
/// edit them there.
///
/// A value is stored as a Base64 record under a scrambled form of its key: the value's bytes
/// XOR a key stream made of the caller's key and the store key, then the device digest (when
/// bound to a device), the value's kind, the format version, the lock level and an xxHash32
/// digest of the clear bytes. A record that does not decode, has another version, fails its
/// digest or belongs to another device reads as absent, and the caller's default comes back.
/// Plain entries and records of the older text format are read too and rewritten in the
/// current format on first read. This resists casual editing; it is not encryption.
class TarnSecureData {
public:
    /// Device binding of new records, and how strictly reads enforce it (one byte in records).
    enum class DeviceLockLevel : uint8_t {
        None = 0,
        Soft = 1,
        Strict = 2,
    };

    /// The kind of value a record holds (one byte in records).
    enum class DataType : uint8_t {
        Unknown = 0,
        Int = 5,
        UInt = 10,
        String = 15,
        Float = 20,
        Double = 25,
        Long = 30,
        Bool = 35,
        ByteArray = 40,
        Vec2 = 45,
        Vec3 = 50,
        Quat = 55,
        Color = 60,
        Rect = 65,
    };

    using Bytes = std::vector<uint8_t>;

    static constexpr uint8_t VERSION = 2;
    /// The platform-store default that means no record exists.
    static constexpr std::string_view RAW_NOT_FOUND = "{not_found}";
    /// Between the components of a vector, rotation or rectangle in the older text format.
    static constexpr std::string_view DATA_SEPARATOR = "|";
    /// Between the fields of an older-format record.
    static constexpr char DEPRECATED_RAW_SEPARATOR = ':';

    /// Leave plain entries in place after migrating them, and when deleting a key.
    static inline platform::GameWide<bool> preservePlainPrefs{false};
    /// Binding of new records to this device, enforced on reads.
    static inline platform::GameWide<DeviceLockLevel> lockToDevice{DeviceLockLevel::None};
    /// Return records bound to another device (and, under `Strict`, unbound ones) anyway.
    static inline platform::GameWide<bool> readForeignSaves{false};
    /// Skip every device test on read.
    static inline platform::GameWide<bool> emergencyMode{false};

    static const std::string& CryptoKey();
    /// Replaces the store key; records written under the old one become unreadable.
    static void SetNewCryptoKey(std::string_view newKey);
    /// The device's identifier, obtained from `DeviceIdSource` on first use.
    static const std::string& DeviceId();
    static void SetDeviceId(std::string_view deviceId);
    /// Digest of the device identifier; computed once, then kept even if the identifier changes.
    static uint32_t DeviceIdHash();
    /// The older format's device checksum, computed once.
    static const std::string& DeprecatedDeviceId();
    /// Obtains the device identity now, so that the first bound write does not pay for it.
    static void ForceLockToDeviceInit();

    static void SetInt(std::string_view key, int32_t value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static std::string EncryptIntValue(std::string_view key, int32_t value);
    static int32_t DecryptIntValue(std::string_view key, std::string_view encryptedInput, int32_t defaultValue);

    static void SetUInt(std::string_view key, uint32_t value);
    static uint32_t GetUInt(std::string_view key, uint32_t defaultValue = 0);
    static std::string EncryptUIntValue(std::string_view key, uint32_t value);
    static uint32_t DecryptUIntValue(std::string_view key, std::string_view encryptedInput, uint32_t defaultValue);

    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static std::string EncryptStringValue(std::string_view key, std::string_view value);
    static std::string DecryptStringValue(std::string_view key, std::string_view encryptedInput, std::string_view defaultValue);

    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string EncryptFloatValue(std::string_view key, float value);
    static float DecryptFloatValue(std::string_view key, std::string_view encryptedInput, float defaultValue);

    static void SetDouble(std::string_view key, double value);
    static double GetDouble(std::string_view key, double defaultValue = 0.0);
    static std::string EncryptDoubleValue(std::string_view key, double value);
    static double DecryptDoubleValue(std::string_view key, std::string_view encryptedInput, double defaultValue);

    static void SetLong(std::string_view key, int64_t value);
    static int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
    static std::string EncryptLongValue(std::string_view key, int64_t value);
    static int64_t DecryptLongValue(std::string_view key, std::string_view encryptedInput, int64_t defaultValue);

    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static std::string EncryptBoolValue(std::string_view key, bool value);
    static bool DecryptBoolValue(std::string_view key, std::string_view encryptedInput, bool defaultValue);

    static void SetByteArray(std::string_view key, std::span<const uint8_t> value);
    /// Without a record: `defaultLength` bytes all equal to `defaultValue`.
    static Bytes GetByteArray(std::string_view key, uint8_t defaultValue = 0, int defaultLength = 0);
    static std::string EncryptByteArrayValue(std::string_view key, std::span<const uint8_t> value);
    static Bytes DecryptByteArrayValue(std::string_view key, std::string_view encryptedInput, std::span<const uint8_t> defaultValue);
    /// `length` bytes all equal to `value` (none for a length of 0 or less).
    static Bytes ConstructByteArray(uint8_t value, int length);

    static void SetVec2(std::string_view key, platform::Vector2 value);
    static platform::Vector2 GetVec2(std::string_view key, platform::Vector2 defaultValue = platform::Vector2(0.0f));
    static std::string EncryptVec2Value(std::string_view key, platform::Vector2 value);
    static platform::Vector2 DecryptVec2Value(std::string_view key, std::string_view encryptedInput, platform::Vector2 defaultValue);

    static void SetVec3(std::string_view key, platform::Vector3 value);
    static platform::Vector3 GetVec3(std::string_view key, platform::Vector3 defaultValue = platform::Vector3(0.0f));
    static std::string EncryptVec3Value(std::string_view key, platform::Vector3 value);
    static platform::Vector3 DecryptVec3Value(std::string_view key, std::string_view encryptedInput, platform::Vector3 defaultValue);

    static void SetQuat(std::string_view key, platform::Quaternion value);
    /// Without a record: the identity rotation.
    static platform::Quaternion GetQuat(std::string_view key);
    static platform::Quaternion GetQuat(std::string_view key, platform::Quaternion defaultValue);
    static std::string EncryptQuatValue(std::string_view key, platform::Quaternion value);
    static platform::Quaternion DecryptQuatValue(std::string_view key, std::string_view encryptedInput, platform::Quaternion defaultValue);

    static void SetColor(std::string_view key, Color32 value);
    /// Without a record: r = g = b = 0, a = 1. A damaged record always gives that colour.
    static Color32 GetColor(std::string_view key, Color32 defaultValue = {0, 0, 0, 1});
    static std::string EncryptColorValue(std::string_view key, Color32 value);
    static Color32 DecryptColorValue(std::string_view key, std::string_view encryptedInput, Color32 defaultValue);

    static void SetRect(std::string_view key, Rect value);
    static Rect GetRect(std::string_view key, Rect defaultValue = {});
    static std::string EncryptRectValue(std::string_view key, Rect value);
    static Rect DecryptRectValue(std::string_view key, std::string_view encryptedInput, Rect defaultValue);

    /// The form under which the caller's key is stored: scrambled, then Base64 of its UTF-8.
    static std::string EncryptKey(std::string_view key);
    /// A plain entry under `key` or a record under its stored form exists.
    static bool HasKey(std::string_view key);
    /// Deletes the record and, unless `preservePlainPrefs`, a plain entry of the same key.
    static void DeleteKey(std::string_view key);
    /// Deletes every entry of the platform store, plain or not.
    static void DeleteAll();
    /// Asks the platform store to write its entries to lasting storage now.
    static void Save();

    /// Stores a record text unchanged under the stored form of `key`.
    static void SetRawValue(std::string_view key, std::string_view encryptedValue);
    /// The record text under the stored form of `key`; empty when there is none.
    static std::string GetRawValue(std::string_view key);
    /// The kind byte of a record text; `Unknown` when the text is no record.
    static DataType GetRawValueType(std::string_view value);

    /// A record text holding `cleanBytes` of the given kind under the current settings.
    static std::string EncryptData(std::string_view key, std::span<const uint8_t> cleanBytes, DataType type);
    /// The clear bytes of a record text; nothing when it is damaged or refused for its device.
    static std::optional<Bytes> DecryptData(std::string_view key, std::string_view encryptedInput);
    /// The text stored under `encryptedKey`, or `RAW_NOT_FOUND`.
    static std::string GetEncryptedDataString(std::string_view key, std::string_view encryptedKey);
    /// The first `dataLength` bytes XOR the low 8 bits of the UTF-16 code units of `key`, repeated.
    static Bytes EncryptDecryptBytes(std::span<const uint8_t> bytes, size_t dataLength, std::string_view key);
    /// xxHash32 of the UTF-8 of `input` followed by the store key.
    static uint32_t CalculateChecksum(std::string_view input);
    /// The clear text of an older-format record; empty when there is no value.
    static std::string DeprecatedDecryptValue(std::string_view value);
    /// The older format's checksum of `input`, as upper-case hexadecimal.
    static std::string DeprecatedCalculateChecksum(std::string_view input);
};
