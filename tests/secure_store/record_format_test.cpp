/*
 * Pins down the bytes of a stored record and the two codecs beneath it, base64 and the XOR cipher.
 * A value's clear bytes are XORed with a key stream made of the entry's key followed by the store
 * key; kind, version, lock flag and a hash come after them, and the whole is stored as base64 text
 * under an enciphered key. The tests write through the typed setters, take the text straight from
 * the platform store to check its bytes, and read it back through the getters. Saves that already
 * exist depend on this layout, so a change that breaks these checks also makes such saves
 * unreadable.
 */
#include <bit>
#include <cstring>
#include <functional>

#include <xxhash.h>

#include "secure_store/base64.h"
#include "secure_store/orvik_secure_string.h"
#include "secure_store_fixture.h"

namespace {

using platform::KeyValueStore;
using Bytes = TarnSecureData::Bytes;
using DataType = TarnSecureData::DataType;

Bytes decoded(const std::string& text) {
    // EXPECT is used because ASSERT needs a function that returns void. After a failed decode the
    // test goes on with whatever the buffer holds.
    Bytes bytes;
    EXPECT_TRUE(DecodeBase64(text, bytes)) << text;
    return bytes;
}

uint32_t littleEndian(const Bytes& bytes, size_t at) {
    // Needs four bytes from `at` onwards, as nothing is checked here. The top byte is cast first
    // because 128 or more shifted by 24 does not fit a signed int.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

Bytes asBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

/// The record text stored for `key`, taken straight from the platform store.
std::string storedRecord(std::string_view key) { return KeyValueStore::GetString(TarnSecureData::EncryptKey(key), "<none>"); }

TEST(Base64Test, EncodesTheStandardAlphabetAndDecodesStrictly) {
    EXPECT_EQ(EncodeBase64(asBytes("Man")), "TWFu");
    EXPECT_EQ(EncodeBase64(asBytes("Ma")), "TWE=");
    // The two bytes split into the six-bit groups 62, 63 and 60, which reaches both symbols of the
    // alphabet, '+' and '/'.
    EXPECT_EQ(EncodeBase64(Bytes{0xFB, 0xFF}), "+/8=");
    EXPECT_EQ(EncodeBase64({}), "");
    Bytes bytes;
    EXPECT_TRUE(DecodeBase64("TWE=", bytes));
    EXPECT_EQ(bytes, asBytes("Ma"));
    // In order: padding missing, padding in the middle, a character after the padding, a space,
    // too much padding, the URL alphabet, and low bits that should be zero. In the last one 'F' is
    // 000101, and its final two bits belong to no byte.
    for (const char* bad : {"TWE", "TW=E", "TWE=!", "T WE=", "TWE==", "-_8=", "TWF=" /* stray low bits */}) EXPECT_FALSE(DecodeBase64(bad, bytes)) << bad;
}

TEST(OrvikSecureStringTest, XorsUtf16CodeUnitsAndUndoesItself) {
    EXPECT_EQ(OrvikSecureString::EncryptDecrypt("", "key"), "");
    // 'A' is 0x41 and 'B' is 0x42, so XOR with 1 and 2 gives 0x40, '@', both times.
    EXPECT_EQ(OrvikSecureString::EncryptDecrypt("AB", "\x01\x02"), "@@");
    // U+00DC XOR '5' (0x35) is U+00E9: a code-unit XOR, not a byte XOR of the UTF-8.
    EXPECT_EQ(OrvikSecureString::EncryptDecrypt("\xC3\x9C", "5"), "\xC3\xA9");
    // The last text mixes characters of two, three and four UTF-8 bytes; the four-byte one takes
    // two UTF-16 code units, so it uses up two key positions.
    for (const std::string text : {"TotalLives", "World 1 - Level 2", "\xC3\x9C\xE2\x82\xAC\xF0\x9F\x98\x80 mixed"}) {
        EXPECT_EQ(OrvikSecureString::EncryptDecrypt(OrvikSecureString::EncryptDecrypt(text, "5b9e2d"), "5b9e2d"), text);
        // An empty key means the default key of the settings.
        EXPECT_EQ(OrvikSecureString::EncryptDecrypt(text, ""), OrvikSecureString::EncryptDecrypt(text, SecureStoreSettings{}.defaultKey));
    }
}

class RecordFormatTest : public SecureStoreTest {};

TEST_F(RecordFormatTest, AnIntegerIsOneStringEntryOfElevenBytesUnderAScrambledKey) {
    TarnSecureData::SetInt("TotalLives", 3);
    EXPECT_EQ(TarnSecureData::GetInt("TotalLives", 0), 3);

    const auto entries = KeyValueStore::Entries();
    ASSERT_EQ(entries.size(), 1u);
    // Rebuilt here step by step instead of through EncryptKey, so that a change in how entry names
    // are formed is noticed.
    const std::string expectedKey = EncodeBase64(asBytes(OrvikSecureString::EncryptDecrypt("TotalLives", settings.cryptoKey)));
    EXPECT_EQ(entries[0].key, expectedKey);
    EXPECT_NE(entries[0].key, "TotalLives");
    ASSERT_TRUE(std::holds_alternative<std::string>(entries[0].value));

    const Bytes record = decoded(std::get<std::string>(entries[0].value));
    ASSERT_EQ(record.size(), 11u);
    // The entry's own key comes first in the stream, so these four bytes are enciphered with
    // "Tota" alone. The first is 3 XOR 0x54 = 0x57.
    const std::string keyStream = "TotalLives" + settings.cryptoKey;
    const uint8_t clear[4] = {3, 0, 0, 0};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(record[i], clear[i] ^ static_cast<uint8_t>(keyStream[i])) << i;
    EXPECT_EQ(record[4], 5);   // Int
    EXPECT_EQ(record[5], 2);   // version
    EXPECT_EQ(record[6], 0);   // not bound to a device
    // The hash is taken over the clear bytes, not the enciphered ones, so deciphering with a wrong
    // key is found out as well. It starts at 4 + 3 = 7.
    EXPECT_EQ(littleEndian(record, 7), XXH32(clear, 4, settings.hashSeed));
}

TEST_F(RecordFormatTest, EveryKindKeepsItsClearBytesAndKindByte) {
    struct Case {
        const char* key;
        std::function<void()> store;
        std::function<bool()> readsBack;
        // Size of the value before the trailer is added. Text counts in UTF-8 bytes, so the five
        // letters with one accent take 6.
        size_t clearBytes;
        DataType type;
    };
    // The lambdas in the table capture these three by reference, so they have to be declared
    // before it and outlive the loop.
    const Bytes blob{1, 2, 3, 250};
    const Color32 orange{255, 128, 0, 200};
    const Rect area{1.5f, -2.0f, 30.0f, 40.0f};
    const Case cases[] = {
        {"int", [] { TarnSecureData::SetInt("int", -123456); }, [] { return TarnSecureData::GetInt("int") == -123456; }, 4, DataType::Int},
        {"uint", [] { TarnSecureData::SetUInt("uint", 4000000000u); }, [] { return TarnSecureData::GetUInt("uint") == 4000000000u; }, 4, DataType::UInt},
        {"string", [] { TarnSecureData::SetString("string", "h\xC3\xA9llo"); }, [] { return TarnSecureData::GetString("string") == "h\xC3\xA9llo"; }, 6,
         DataType::String},
        {"empty string", [] { TarnSecureData::SetString("empty string", ""); }, [] { return TarnSecureData::GetString("empty string", "x").empty(); },
         0, DataType::String},
        {"float", [] { TarnSecureData::SetFloat("float", 2.75f); }, [] { return TarnSecureData::GetFloat("float") == 2.75f; }, 4, DataType::Float},
        {"double", [] { TarnSecureData::SetDouble("double", 1e300); }, [] { return TarnSecureData::GetDouble("double") == 1e300; }, 8, DataType::Double},
        {"long", [] { TarnSecureData::SetLong("long", -(int64_t{1} << 40)); }, [] { return TarnSecureData::GetLong("long") == -(int64_t{1} << 40); }, 8,
         DataType::Long},
        {"bool", [] { TarnSecureData::SetBool("bool", true); }, [] { return TarnSecureData::GetBool("bool"); }, 1, DataType::Bool},
        {"bytes", [&] { TarnSecureData::SetByteArray("bytes", blob); }, [&] { return TarnSecureData::GetByteArray("bytes") == blob; }, 4,
         DataType::ByteArray},
        {"vec2", [] { TarnSecureData::SetVec2("vec2", {1.0f, -2.5f}); }, [] { return TarnSecureData::GetVec2("vec2") == platform::Vector2(1.0f, -2.5f); },
         8, DataType::Vec2},
        {"vec3", [] { TarnSecureData::SetVec3("vec3", {1, 2, 3}); }, [] { return TarnSecureData::GetVec3("vec3") == platform::Vector3(1, 2, 3); }, 12,
         DataType::Vec3},
        {"quat", [] { TarnSecureData::SetQuat("quat", platform::fromZ(90)); }, [] { return TarnSecureData::GetQuat("quat") == platform::fromZ(90); }, 16,
         DataType::Quat},
        {"color", [&] { TarnSecureData::SetColor("color", orange); }, [&] { return TarnSecureData::GetColor("color") == orange; }, 4, DataType::Color},
        {"rect", [&] { TarnSecureData::SetRect("rect", area); }, [&] { return TarnSecureData::GetRect("rect") == area; }, 16, DataType::Rect},
    };
    for (const Case& c : cases) {
        c.store();
        EXPECT_TRUE(c.readsBack()) << c.key;
        const std::string text = storedRecord(c.key);
        // The 7 extra bytes are kind, version, lock flag and a four-byte hash: an int takes 11
        // bytes in all, an empty string just 7.
        EXPECT_EQ(decoded(text).size(), c.clearBytes + 7) << c.key;
        EXPECT_EQ(TarnSecureData::GetRawValueType(text), c.type) << c.key;
    }
    // Bytes b, g, r, a of the packed colour, before enciphering.
    const std::string keyStream = "color" + settings.cryptoKey;
    const Bytes colorRecord = decoded(storedRecord("color"));
    // The four channels of the colour all differ, so a swapped pair would show.
    const uint8_t expected[4] = {0, 128, 255, 200};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(colorRecord[i] ^ static_cast<uint8_t>(keyStream[i]), expected[i]) << i;
    EXPECT_TRUE(platform::Log::lines().empty());
}

TEST_F(RecordFormatTest, DamagedRecordsReadAsTheDefaultWithoutAWord) {
    TarnSecureData::SetInt("Coins", 250);
    const std::string good = storedRecord("Coins");

    std::string flipped = good;
    // The third base64 character carries bits of the second and third value bytes, so the hash no
    // longer fits. Choosing between 'A' and 'B' makes sure that the character really changes.
    flipped[2] = flipped[2] == 'A' ? 'B' : 'A';
    Bytes versionOne = decoded(good);
    // Counted from the end, because the trailer follows a value of varying length: 11 - 6 = 5 is
    // the version byte.
    versionOne[versionOne.size() - 6] = 1;
    // Without value bytes the record is just the 7-byte trailer, and index 7 - 5 = 2 is the lock
    // flag.
    Bytes lockedButShort = decoded(TarnSecureData::EncryptData("Coins", Bytes{}, DataType::Int));
    lockedButShort[lockedButShort.size() - 5] = 1;  // claims a device digest it has no room for

    // The first eight characters of a good record decode to 6 bytes, one fewer than the trailer
    // needs.
    for (const std::string& damaged : {flipped, EncodeBase64(versionOne), EncodeBase64(lockedButShort), std::string("not base64!"),
                                       std::string(""), good.substr(0, 8), std::string("AAAAAAA="), std::string("{not_found}")}) {
        TarnSecureData::SetRawValue("Coins", damaged);
        EXPECT_EQ(TarnSecureData::GetInt("Coins", -1), -1) << damaged;
        EXPECT_EQ(TarnSecureData::GetRawValue("Coins"), damaged) << "the damaged text stays until the next write";
    }
    EXPECT_TRUE(platform::Log::lines().empty());
    TarnSecureData::SetInt("Coins", 9);
    EXPECT_EQ(TarnSecureData::GetInt("Coins", -1), 9);
}

TEST_F(RecordFormatTest, ReadingAnotherKindTakesItsBytesOrTheDefaultWhenTooShort) {
    TarnSecureData::SetFloat("value", 1.0f);
    // The kind byte is not compared with the kind asked for: the float's four bytes 0x3F800000
    // come back as the integer 1065353216. A double needs eight bytes, so the next read falls back
    // to its default.
    EXPECT_EQ(TarnSecureData::GetInt("value", 0), std::bit_cast<int32_t>(1.0f));
    EXPECT_EQ(TarnSecureData::GetDouble("value", -4.0), -4.0);

    TarnSecureData::SetBool("flag", true);
    EXPECT_EQ(TarnSecureData::GetFloat("flag", 6.5f), 6.5f);
    EXPECT_EQ(TarnSecureData::GetColor("flag", {1, 2, 3, 4}), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(TarnSecureData::GetRect("flag", {1, 1, 1, 1}), (Rect{1, 1, 1, 1}));
    // Text has no minimum length, so the single byte 1 of the bool is returned as a string of one
    // character.
    EXPECT_EQ(TarnSecureData::GetString("flag"), std::string(1, '\x01'));

    // The low half is stored first, as 5, 0, 0, 0, so reading four bytes gives 5 and the 7 in the
    // high half is dropped.
    TarnSecureData::SetLong("big", (int64_t{7} << 32) | 5);
    EXPECT_EQ(TarnSecureData::GetInt("big"), 5);
}

TEST_F(RecordFormatTest, ColourFallbackAndByteArrayDefaults) {
    EXPECT_EQ(TarnSecureData::GetColor("absent", {9, 9, 9, 9}), (Color32{9, 9, 9, 9}));
    EXPECT_EQ(TarnSecureData::GetColor("absent"), (Color32{0, 0, 0, 1}));
    TarnSecureData::SetRawValue("damaged", "AAAAAAAAAAA=");
    // The caller's fallback counts only when nothing is stored. A damaged record gives {0, 0, 0,
    // 1} instead, which packs to 1 << 24 = 16777216.
    EXPECT_EQ(TarnSecureData::GetColor("damaged", {9, 9, 9, 9}), (Color32{0, 0, 0, 1}));
    EXPECT_EQ(TarnSecureData::GetColor("damaged", {9, 9, 9, 9}).packed(), 16777216u);

    EXPECT_EQ(TarnSecureData::GetByteArray("absent", 7, 3), (Bytes{7, 7, 7}));
    EXPECT_TRUE(TarnSecureData::GetByteArray("absent").empty());
    // A negative length has to end as an empty array and must not turn into a huge unsigned size.
    EXPECT_TRUE(TarnSecureData::GetByteArray("absent", 7, -2).empty());
    const platform::Quaternion identity = TarnSecureData::GetQuat("absent");
    EXPECT_EQ(identity.x, 0.0f);
    EXPECT_EQ(identity.y, 0.0f);
    EXPECT_EQ(identity.z, 0.0f);
    EXPECT_EQ(identity.w, 1.0f);
}

TEST_F(RecordFormatTest, EmptyKeysNonAsciiKeysAndAnotherStoreKey) {
    EXPECT_EQ(TarnSecureData::EncryptKey(""), "");
    TarnSecureData::SetInt("", 5);
    EXPECT_EQ(TarnSecureData::GetInt("", 0), 5);
    EXPECT_TRUE(TarnSecureData::HasKey(""));

    // "Ü" (U+00DC) XOR '5' gives U+00E9, stored as its UTF-8; the key stream takes the code
    // unit's low byte, 0xDC.
    EXPECT_EQ(TarnSecureData::EncryptKey("\xC3\x9C"), EncodeBase64(Bytes{0xC3, 0xA9}));
    TarnSecureData::SetInt("\xC3\x9C", 0);
    // The stored value is 0, so the XOR leaves the bare key-stream byte to be seen.
    EXPECT_EQ(decoded(storedRecord("\xC3\x9C"))[0], 0xDC);
    EXPECT_EQ(TarnSecureData::GetInt("\xC3\x9C", -1), 0);

    TarnSecureData::SetInt("Gems", 12);
    TarnSecureData::SetNewCryptoKey("0a0a0a");
    EXPECT_EQ(TarnSecureData::CryptoKey(), "0a0a0a");
    // The entry name is enciphered with the store key too, so under another key the old record is
    // not found. It stays in the store, which is why going back to the first key brings 12 back.
    EXPECT_FALSE(TarnSecureData::HasKey("Gems"));
    EXPECT_EQ(TarnSecureData::GetInt("Gems", -1), -1);
    TarnSecureData::SetNewCryptoKey(settings.cryptoKey);
    EXPECT_EQ(TarnSecureData::GetInt("Gems", -1), 12);
}

TEST_F(RecordFormatTest, HasKeyAndDeleteKeySeeRecordsAndPlainEntries) {
    TarnSecureData::SetInt("Gems", 1);
    KeyValueStore::SetInt("Gems", 2);
    KeyValueStore::SetInt("PlainOnly", 2);
    EXPECT_TRUE(TarnSecureData::HasKey("Gems"));
    EXPECT_TRUE(TarnSecureData::HasKey("PlainOnly"));
    EXPECT_FALSE(TarnSecureData::HasKey("Nothing"));

    TarnSecureData::preservePlainPrefs = true;
    // With plain entries preserved, only the record is deleted and the plain 2 stays.
    TarnSecureData::DeleteKey("Gems");
    EXPECT_TRUE(KeyValueStore::HasKey("Gems"));
    EXPECT_EQ(TarnSecureData::GetRawValue("Gems"), "");

    TarnSecureData::preservePlainPrefs = false;
    TarnSecureData::SetInt("Gems", 1);
    TarnSecureData::DeleteKey("Gems");
    // HasKey looks at both places, so false here means that neither the record nor the plain entry
    // is left.
    EXPECT_FALSE(TarnSecureData::HasKey("Gems"));

    TarnSecureData::DeleteAll();
    EXPECT_TRUE(KeyValueStore::Entries().empty());
}

TEST_F(RecordFormatTest, RawValueTypeNeedsSevenDecodedBytes) {
    EXPECT_EQ(TarnSecureData::GetRawValueType(EncodeBase64(Bytes{1, 2, 3, 4, 5, 6})), DataType::Unknown);
    // With exactly seven bytes there is no value and the kind byte comes first; 45 is Vec2. The
    // version byte 0 does not matter here, whereas the getters refuse a wrong version.
    EXPECT_EQ(TarnSecureData::GetRawValueType(EncodeBase64(Bytes{45, 0, 0, 0, 0, 0, 0})), DataType::Vec2);
    EXPECT_EQ(TarnSecureData::GetRawValueType("%%%%"), DataType::Unknown);
    // The length argument cuts the input: 1 XOR 1 = 0, 2 XOR 1 = 3, and the third byte is left
    // out. In the next line a length of 9 is limited to the two bytes present.
    EXPECT_EQ(TarnSecureData::EncryptDecryptBytes(Bytes{1, 2, 3}, 2, "\x01"), (Bytes{0, 3}));
    EXPECT_EQ(TarnSecureData::EncryptDecryptBytes(Bytes{1, 2}, 9, ""), (Bytes{1, 2}));
}

} // namespace
