// Feeds arbitrary text to the record decoder and to the old-format decoder: whatever the text,
// decoding must neither crash nor read outside its bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/game_state.h"
#include "platform/core/log.h"
#include "platform/store/key_value_store.h"
#include "secure_store/device_id_source.h"
#include "secure_store/secure_store_settings.h"
#include "secure_store/tarn_secure_data.h"

namespace {

using Lock = TarnSecureData::DeviceLockLevel;

bool Prepare() {
    platform::Log::SetEcho(false);
    platform::KeyValueStore::UseMemoryOnly();
    DeviceIdSource::Set([] { return "fuzz-device"; });
    platform::GameState::Reset();
    SecureStoreSettings::Use({});
    return true;
}

/// Every typed decoder, which also covers the conversion of old-format text.
void DecodeAsEveryKind(std::string_view key, std::string_view text) {
    TarnSecureData::DecryptIntValue(key, text, 0);
    TarnSecureData::DecryptUIntValue(key, text, 0);
    TarnSecureData::DecryptStringValue(key, text, {});
    TarnSecureData::DecryptFloatValue(key, text, 0.0f);
    TarnSecureData::DecryptDoubleValue(key, text, 0.0);
    TarnSecureData::DecryptLongValue(key, text, 0);
    TarnSecureData::DecryptBoolValue(key, text, false);
    TarnSecureData::DecryptByteArrayValue(key, text, {});
    TarnSecureData::DecryptVec2Value(key, text, {});
    TarnSecureData::DecryptVec3Value(key, text, {});
    TarnSecureData::DecryptQuatValue(key, text, {});
    TarnSecureData::DecryptColorValue(key, text, {});
    TarnSecureData::DecryptRectValue(key, text, {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool prepared = Prepare();
    (void)prepared;
    if (size == 0) return 0;
    // The first byte picks the device settings the text is read under.
    const uint8_t mode = data[0];
    TarnSecureData::lockToDevice = static_cast<Lock>(mode % 3);
    TarnSecureData::readForeignSaves = (mode & 0x10) != 0;
    TarnSecureData::emergencyMode = (mode & 0x20) != 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    TarnSecureData::DecryptData("TotalLives", text);
    TarnSecureData::GetRawValueType(text);
    TarnSecureData::DeprecatedDecryptValue(text);
    DecodeAsEveryKind("TotalLives", text);
    // The text as a key of the current and the old format.
    TarnSecureData::EncryptKey(text);
    TarnSecureData::DeprecatedCalculateChecksum(text);

    platform::Log::Clear();
    platform::KeyValueStore::DeleteAll();
    return 0;
}
