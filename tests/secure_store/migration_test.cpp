/*
 * Checks what the typed getters do with values that are not in the current record format: plain
 * entries under the clear key, and colon-separated texts from older builds under the enciphered
 * key. A getter that accepts such a value converts it and, unless plain entries are preserved,
 * writes a current record, so the next read takes another path than the first. The tests therefore
 * often read twice and look into the store in between, with HasKey or GetRawValue. Values that
 * cannot be used stay where they are.
 */
#include "secure_store/base64.h"
#include "secure_store/orvik_secure_string.h"
#include "secure_store_fixture.h"

namespace {

using platform::KeyValueStore;
using Lock = TarnSecureData::DeviceLockLevel;
using DataType = TarnSecureData::DataType;

// The text names its key, so a test that expects this warning has to use TotalLives.
const std::string plainWarning = "[Orvik]  Are you trying to read regular KeyValueStore data using OrvikSecureData (key = TotalLives)?";

// The helpers encipher and sum with the store key in force when they are called, so a record must
// be built after any change of that key.
class MigrationTest : public SecureStoreTest {
protected:
    /// The payload field of an older-format record holding `text`.
    std::string Payload(const std::string& text) const {
        // The scrambled text is base64-coded before use. That alphabet has no colon, which leaves
        // the colon free to separate the fields.
        const std::string scrambled = OrvikSecureString::EncryptDecrypt(text, TarnSecureData::CryptoKey());
        return EncodeBase64(TarnSecureData::Bytes(scrambled.begin(), scrambled.end()));
    }
    /// payload:checksum, as an older build wrote it without a device lock.
    std::string Deprecated(const std::string& text) const {
        // The checksum is taken over the base64 payload, not over the clear text.
        const std::string payload = Payload(text);
        return payload + ":" + TarnSecureData::DeprecatedCalculateChecksum(payload);
    }
    /// payload:checksum:device, as an older build wrote it on `device`'s checksum.
    std::string DeprecatedOnDevice(const std::string& text, const std::string& deviceChecksum) const {
        const std::string payload = Payload(text);
        // The device checksum is appended to the payload without a colon when summing, and then
        // written again as a field of its own. Changing that field alone therefore breaks the
        // record's checksum too.
        return payload + ":" + TarnSecureData::DeprecatedCalculateChecksum(payload + deviceChecksum) + ":" + deviceChecksum;
    }
};

TEST_F(MigrationTest, PlainIntegersFloatsAndTextsMoveIntoRecords) {
    KeyValueStore::SetInt("TotalLives", 7);
    KeyValueStore::SetFloat("Health", 2.5f);
    KeyValueStore::SetString("Name", "Ada");
    EXPECT_EQ(TarnSecureData::GetInt("TotalLives", 0), 7);
    EXPECT_EQ(TarnSecureData::GetFloat("Health", 0.0f), 2.5f);
    EXPECT_EQ(TarnSecureData::GetString("Name"), "Ada");
    // Moving means both halves: the clear key is gone and the enciphered key exists.
    for (const char* key : {"TotalLives", "Health", "Name"}) {
        EXPECT_FALSE(KeyValueStore::HasKey(key)) << key;
        EXPECT_TRUE(KeyValueStore::HasKey(TarnSecureData::EncryptKey(key))) << key;
    }
    // The plain entry no longer exists, so this value can only come from the record.
    EXPECT_EQ(TarnSecureData::GetInt("TotalLives", 0), 7);
    EXPECT_TRUE(platform::Log::lines().empty());
}

TEST_F(MigrationTest, APlainEntryOfAnotherKindIsConvertedAndMoved) {
    // Conversion goes by the kind that is asked for: the integer 12 becomes 12.0, 2.6 is rounded
    // to 3 rather than cut to 2, the text "4" is parsed, and the integer 3 becomes the text "3".
    KeyValueStore::SetInt("Accumulated-1", 12);
    KeyValueStore::SetFloat("Health", 2.6f);
    KeyValueStore::SetString("Lives", "4");
    KeyValueStore::SetInt("Level", 3);
    EXPECT_EQ(TarnSecureData::GetFloat("Accumulated-1", 5.0f), 12.0f);
    EXPECT_EQ(TarnSecureData::GetInt("Health", 0), 3);
    EXPECT_EQ(TarnSecureData::GetInt("Lives", 0), 4);
    EXPECT_EQ(TarnSecureData::GetString("Level"), "3");
    for (const char* key : {"Accumulated-1", "Health", "Lives", "Level"}) {
        EXPECT_FALSE(KeyValueStore::HasKey(key)) << key;
        EXPECT_TRUE(KeyValueStore::HasKey(TarnSecureData::EncryptKey(key))) << key;
    }
    EXPECT_EQ(TarnSecureData::GetFloat("Accumulated-1", 5.0f), 12.0f) << "read again from its record";
    EXPECT_TRUE(platform::Log::lines().empty());
}

TEST_F(MigrationTest, APlainEntryThatIsNoNumberStaysWithAWarning) {
    KeyValueStore::SetString("TotalLives", "many");
    // 3e9 lies above 2147483647, the largest 32-bit integer, so it cannot be converted. Both
    // entries have to survive, as moving them would lose the player's value.
    KeyValueStore::SetFloat("Health", 3e9f);
    EXPECT_EQ(TarnSecureData::GetInt("TotalLives", 3), 3);
    EXPECT_EQ(TarnSecureData::GetInt("Health", 5), 5) << "beyond a whole number's range";
    EXPECT_EQ(KeyValueStore::GetString("TotalLives"), "many");
    EXPECT_EQ(KeyValueStore::GetFloat("Health"), 3e9f);
    ASSERT_EQ(platform::Log::CountOf(platform::LogLevel::Warning), 2u);
    EXPECT_TRUE(platform::Log::Contains(plainWarning));
}

TEST_F(MigrationTest, PreservedPlainEntriesStayAndGiveTheirValue) {
    // Must be set before the first read, since that read would otherwise remove the plain entry.
    TarnSecureData::preservePlainPrefs = true;
    KeyValueStore::SetInt("TotalLives", 7);
    EXPECT_EQ(TarnSecureData::GetInt("TotalLives", 0), 7);
    EXPECT_TRUE(KeyValueStore::HasKey("TotalLives"));
    // An empty raw value means that no record was written beside the plain entry.
    EXPECT_EQ(TarnSecureData::GetRawValue("TotalLives"), "");
}

TEST_F(MigrationTest, OtherKindsWarnAboutAPlainEntryAndGiveTheDefault) {
    KeyValueStore::SetInt("TotalLives", 7);
    // Unsigned integers take no part in the move: the entry stays, the caller's default comes back
    // and the log gets the one warning.
    EXPECT_EQ(TarnSecureData::GetUInt("TotalLives", 0), 0u);
    ASSERT_EQ(platform::Log::lines().size(), 1u);
    EXPECT_EQ(platform::Log::lines()[0].level, platform::LogLevel::Warning);
    EXPECT_EQ(platform::Log::lines()[0].text, plainWarning);
    EXPECT_TRUE(KeyValueStore::HasKey("TotalLives"));
}

TEST_F(MigrationTest, DeprecatedRecordsAreParsedAndRewrittenInTheCurrentFormat) {
    struct Case {
        const char* key;
        std::string text;
        // Called twice for each case, first on the older text and then on the record that replaced
        // it, so a value must come out the same from both formats.
        std::function<bool()> readsAsExpected;
        // Not always the kind that was asked for: the colour case is rewritten as UInt.
        DataType rewrittenAs;
    };
    // A text that is no number gives zero and not the default: "forty" reads as 0 although 5 was
    // offered, and "2,5" as 0.0 although 9.0 was. For a bool, "2" is false even with a default of
    // true. The colour 16777471 is 1 × 16777216 + 255, so alpha is 1, blue is 255, and red and
    // green are 0.
    const Case cases[] = {
        {"int", "-42", [] { return TarnSecureData::GetInt("int") == -42; }, DataType::Int},
        {"not a number", "forty", [] { return TarnSecureData::GetInt("not a number", 5) == 0; }, DataType::Int},
        {"float", "2.5", [] { return TarnSecureData::GetFloat("float") == 2.5f; }, DataType::Float},
        {"comma float", "2,5", [] { return TarnSecureData::GetFloat("comma float", 9.0f) == 0.0f; }, DataType::Float},
        {"exponent", "1E+07", [] { return TarnSecureData::GetDouble("exponent") == 1e7; }, DataType::Double},
        {"long", "-9000000000", [] { return TarnSecureData::GetLong("long") == -9000000000LL; }, DataType::Long},
        {"uint", "4000000000", [] { return TarnSecureData::GetUInt("uint") == 4000000000u; }, DataType::UInt},
        {"true", "1", [] { return TarnSecureData::GetBool("true"); }, DataType::Bool},
        {"two", "2", [] { return !TarnSecureData::GetBool("two", true); }, DataType::Bool},
        {"text", "h\xC3\xA9llo: world", [] { return TarnSecureData::GetString("text") == "h\xC3\xA9llo: world"; }, DataType::String},
        {"bytes", "AB", [] { return TarnSecureData::GetByteArray("bytes") == TarnSecureData::Bytes{'A', 'B'}; }, DataType::ByteArray},
        {"vec3", "1.5|-2|3", [] { return TarnSecureData::GetVec3("vec3") == platform::Vector3(1.5f, -2.0f, 3.0f); }, DataType::Vec3},
        {"rect", "1|2|3|4", [] { return TarnSecureData::GetRect("rect") == Rect{1, 2, 3, 4}; }, DataType::Rect},
        {"color", "16777471", [] { return TarnSecureData::GetColor("color") == Color32{0, 0, 255, 1}; }, DataType::UInt},
    };
    for (const Case& c : cases) {
        TarnSecureData::SetRawValue(c.key, Deprecated(c.text));
        EXPECT_TRUE(c.readsAsExpected()) << c.key;
        const std::string rewritten = TarnSecureData::GetRawValue(c.key);
        // A current record is pure base64, so a colon left in the text would mean it is still in
        // the older format.
        EXPECT_EQ(rewritten.find(':'), std::string::npos) << c.key;
        EXPECT_EQ(TarnSecureData::GetRawValueType(rewritten), c.rewrittenAs) << c.key;
        EXPECT_TRUE(c.readsAsExpected()) << c.key << " after the rewrite";
    }
}

TEST_F(MigrationTest, ShortDeprecatedVectorsAndEmptyValuesGiveTheDefault) {
    // Two numbers cannot fill three components. The default is returned and the text is left as it
    // was, not overwritten with that default.
    const std::string shortVector = Deprecated("1|2");
    TarnSecureData::SetRawValue("vec3", shortVector);
    EXPECT_EQ(TarnSecureData::GetVec3("vec3", {7, 7, 7}), platform::Vector3(7, 7, 7));
    EXPECT_EQ(TarnSecureData::GetRawValue("vec3"), shortVector);

    // Four ways to hold no value: an empty payload with a matching checksum, a payload that is not
    // base64, two empty fields, and a text without any colon.
    for (const std::string& noValue : {Deprecated(""), std::string("%%%:00"), std::string(":"), std::string("only one field")}) {
        TarnSecureData::SetRawValue("int", noValue);
        EXPECT_EQ(TarnSecureData::GetInt("int", 11), 11) << noValue;
    }
}

TEST_F(MigrationTest, DeprecatedChecksumFollowsItsFormula) {
    // With store key "k": c = 1 XOR 172 = 173; 'A' adds 65 + (173 × 65) mod 23 = 86 and 'k'
    // adds 107 + (174 × 107) mod 23 = 118, so the sum is 204.
    TarnSecureData::SetNewCryptoKey("k");
    // The store key is summed after the text, with c one higher for each character, so 'k' meets
    // 174 after "A" but 173 after an empty text. The sum is written in hexadecimal: 204 is CC and
    // 126 is 7E.
    EXPECT_EQ(TarnSecureData::DeprecatedCalculateChecksum("A"), "CC");
    EXPECT_EQ(TarnSecureData::DeprecatedCalculateChecksum(""), "7E");  // 107 + (173 × 107) mod 23 = 126
}

TEST_F(MigrationTest, DeprecatedDeviceLocks) {
    const std::string thisDevice = TarnSecureData::DeprecatedDeviceId();
    EXPECT_EQ(thisDevice, TarnSecureData::DeprecatedCalculateChecksum("device-A"));
    struct Case {
        const char* name;
        std::string record;
        Lock lock;
        bool readForeign;
        int expected;
    };
    const std::string payload = Payload("8");
    // The lock level also decides whether the checksum counts: ":00" is refused under Soft but
    // read under None. Strict refuses an unbound record even when its checksum is right, and a
    // fourth field is ignored.
    const Case cases[] = {
        {"this device, soft", DeprecatedOnDevice("8", thisDevice), Lock::Soft, false, 8},
        {"other device, soft", DeprecatedOnDevice("8", "1F"), Lock::Soft, false, -1},
        {"other device, soft, foreign allowed", DeprecatedOnDevice("8", "1F"), Lock::Soft, true, 8},
        {"other device, no lock", DeprecatedOnDevice("8", "1F"), Lock::None, false, 8},
        {"unbound, strict", Deprecated("8"), Lock::Strict, false, -1},
        {"unbound, soft, good checksum", Deprecated("8"), Lock::Soft, false, 8},
        {"unbound, soft, bad checksum", payload + ":00", Lock::Soft, false, -1},
        {"unbound, no lock, bad checksum", payload + ":00", Lock::None, false, 8},
        {"four fields, this device", DeprecatedOnDevice("8", thisDevice) + ":x", Lock::Soft, false, 8},
    };
    for (const Case& c : cases) {
        TarnSecureData::lockToDevice = c.lock;
        TarnSecureData::readForeignSaves = c.readForeign;
        // Stored anew for each case, because a successful read replaces the older text with a
        // current record.
        TarnSecureData::SetRawValue("Lives", c.record);
        EXPECT_EQ(TarnSecureData::GetInt("Lives", -1), c.expected) << c.name;
    }
    // Strict lock, a foreign device and foreign saves off would each stand in the way, so the 8
    // below is owed to emergency mode alone.
    TarnSecureData::emergencyMode = true;
    TarnSecureData::readForeignSaves = false;
    TarnSecureData::lockToDevice = Lock::Strict;
    TarnSecureData::SetRawValue("Lives", DeprecatedOnDevice("8", "1F"));
    EXPECT_EQ(TarnSecureData::GetInt("Lives", -1), 8);
}

} // namespace
