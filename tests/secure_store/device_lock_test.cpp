/*
 * Checks how binding a record to a device decides whether it can be read back. A value is written
 * under one lock level on device-A, the settings are restarted as the same or another device, and
 * the value is read under a second lock level with the foreign-save and emergency switches on or
 * off. A refused read shows as the caller's default, -1, which cannot be confused with the stored
 * 4 or 5. Since the restart renews the settings, the reading switches are set after it.
 */
#include <xxhash.h>

#include "secure_store/base64.h"
#include "secure_store_fixture.h"

namespace {

using Lock = TarnSecureData::DeviceLockLevel;
using Bytes = TarnSecureData::Bytes;

class DeviceLockTest : public SecureStoreTest {
protected:
    /// Writes "Lives" = 4 on device A under `lock`, then restarts as `readingDevice`.
    void WriteOnDeviceA(Lock lock, const std::string& readingDevice) {
        // The lock has to be set before the write, because the record takes up its device digest
        // at that moment. The restart comes last so that the write still happens on the device the
        // caller has in force.
        TarnSecureData::lockToDevice = lock;
        TarnSecureData::SetInt("Lives", 4);
        UseDevice(readingDevice);
    }
};

TEST_F(DeviceLockTest, BoundRecordsCarryTheDeviceDigest) {
    TarnSecureData::lockToDevice = Lock::Soft;
    TarnSecureData::SetInt("Lives", 4);
    Bytes record;
    ASSERT_TRUE(DecodeBase64(TarnSecureData::GetRawValue("Lives"), record));
    // 4 value bytes + 4 digest bytes + kind, version and lock flag + 4 hash bytes = 15; a record
    // without a lock has no digest and takes 11.
    ASSERT_EQ(record.size(), 15u);
    // The digest covers the identifier joined with the store key, so the same device gives another
    // digest under another store key.
    const std::string identity = "device-A" + settings.cryptoKey;
    const uint32_t deviceDigest = XXH32(identity.data(), identity.size(), settings.hashSeed);
    EXPECT_EQ(TarnSecureData::DeviceIdHash(), deviceDigest);
    // The digest is stored lowest byte first. The cast keeps the shift by 24 unsigned, since a
    // byte of 128 or more would not fit a signed int there.
    EXPECT_EQ(record[4] | record[5] << 8 | record[6] << 16 | static_cast<uint32_t>(record[7]) << 24, deviceDigest);
    EXPECT_EQ(record[8], 5);
    EXPECT_EQ(record[9], 2);
    EXPECT_EQ(record[10], 1);
    EXPECT_EQ(TarnSecureData::GetInt("Lives"), 4);
}

TEST_F(DeviceLockTest, ReadsFollowTheLockLevelAndItsEscapes) {
    struct Case {
        const char* name;
        Lock written;
        const char* readingDevice;
        Lock reading;
        bool readForeign;
        bool emergency;
        int expected;
    };
    // An unbound record is refused only under Strict, and a record bound elsewhere under Soft and
    // Strict. Either escape, foreign saves or emergency mode, lifts the refusal, and reading
    // without a lock ignores the binding.
    const Case cases[] = {
        {"unbound, read without lock", Lock::None, "device-B", Lock::None, false, false, 4},
        {"unbound, read soft", Lock::None, "device-B", Lock::Soft, false, false, 4},
        {"unbound, read strict", Lock::None, "device-A", Lock::Strict, false, false, -1},
        {"unbound, strict, foreign allowed", Lock::None, "device-A", Lock::Strict, true, false, 4},
        {"unbound, strict, emergency", Lock::None, "device-A", Lock::Strict, false, true, 4},
        {"soft, same device", Lock::Soft, "device-A", Lock::Soft, false, false, 4},
        {"soft, other device", Lock::Soft, "device-B", Lock::Soft, false, false, -1},
        {"soft, other device, strict", Lock::Soft, "device-B", Lock::Strict, false, false, -1},
        {"soft, other device, foreign allowed", Lock::Soft, "device-B", Lock::Soft, true, false, 4},
        {"soft, other device, emergency", Lock::Soft, "device-B", Lock::Soft, false, true, 4},
        {"soft, other device, read without lock", Lock::Soft, "device-B", Lock::None, false, false, 4},
        {"strict, same device", Lock::Strict, "device-A", Lock::Strict, false, false, 4},
    };
    for (const Case& c : cases) {
        platform::KeyValueStore::UseMemoryOnly();
        // The case before may have ended on device-B with its switches on, so each case starts
        // again on device-A with fresh settings.
        UseDevice("device-A");
        WriteOnDeviceA(c.written, c.readingDevice);
        TarnSecureData::lockToDevice = c.reading;
        TarnSecureData::readForeignSaves = c.readForeign;
        TarnSecureData::emergencyMode = c.emergency;
        EXPECT_EQ(TarnSecureData::GetInt("Lives", -1), c.expected) << c.name;
    }
}

TEST_F(DeviceLockTest, SettingsChangedBetweenReadsOfTheSameRecordApplyAtOnce) {
    WriteOnDeviceA(Lock::Soft, "device-B");
    // The reads below give -1, 4, -1, 4 from one unchanged record, so neither a value nor a
    // refusal may be remembered without regard to the switches.
    TarnSecureData::lockToDevice = Lock::Soft;
    EXPECT_EQ(TarnSecureData::GetInt("Lives", -1), -1);
    TarnSecureData::readForeignSaves = true;
    EXPECT_EQ(TarnSecureData::GetInt("Lives", -1), 4);
    TarnSecureData::readForeignSaves = false;
    EXPECT_EQ(TarnSecureData::GetInt("Lives", -1), -1);
    TarnSecureData::lockToDevice = Lock::None;
    EXPECT_EQ(TarnSecureData::GetInt("Lives", -1), 4);

    // Written while the lock is None, so this record carries no device and only Strict turns it
    // away.
    TarnSecureData::SetInt("U", 5);
    EXPECT_EQ(TarnSecureData::GetInt("U", -1), 5);
    TarnSecureData::lockToDevice = Lock::Strict;
    EXPECT_EQ(TarnSecureData::GetInt("U", -1), -1);
    TarnSecureData::lockToDevice = Lock::None;
    // With a one-letter key the store key enciphers bytes 1 to 3 of the value.
    const std::string record = TarnSecureData::GetRawValue("U");
    EXPECT_EQ(TarnSecureData::DecryptIntValue("U", record, -1), 5);
    // The record text is handed over directly, so the -1 comes from deciphering with the wrong key
    // and not from a lookup under another entry name.
    TarnSecureData::SetNewCryptoKey("ffffff");
    EXPECT_EQ(TarnSecureData::DecryptIntValue("U", record, -1), -1) << "the same text under another store key";
}

TEST_F(DeviceLockTest, DeviceIdentityIsObtainedOnceAndKept) {
    EXPECT_EQ(TarnSecureData::DeviceId(), "device-A");
    const uint32_t digest = TarnSecureData::DeviceIdHash();
    // The digest was computed two lines up and is kept, so a new identifier changes DeviceId() but
    // not DeviceIdHash().
    TarnSecureData::SetDeviceId("device-C");
    EXPECT_EQ(TarnSecureData::DeviceId(), "device-C");
    EXPECT_EQ(TarnSecureData::DeviceIdHash(), digest);
}

TEST_F(DeviceLockTest, ForceLockToDeviceInitWarnsOnlyWhenTheIdentifierIsKnown) {
    // Nothing has asked for the identifier yet, so this call is silent. The DeviceId() call that
    // follows obtains it, which is what makes the second call warn.
    TarnSecureData::ForceLockToDeviceInit();
    EXPECT_TRUE(platform::Log::lines().empty());
    EXPECT_EQ(TarnSecureData::DeviceId(), "device-A");
    TarnSecureData::ForceLockToDeviceInit();
    ASSERT_EQ(platform::Log::lines().size(), 1u);
    EXPECT_EQ(platform::Log::lines()[0].level, platform::LogLevel::Warning);
    EXPECT_EQ(platform::Log::lines()[0].text, "[Orvik]  OrvikSecureData.ForceLockToDeviceInit() is called, but device ID is already obtained!");
}

} // namespace
