/*
 * Turns typed values into the clear bytes that a record carries, and turns such bytes, or the
 * older format's text, back into values. The store's templates pick a specialisation by type at
 * compile time: its tag goes into the record, Write appends to a buffer the caller owns, and Read
 * or FromText rebuilds the value. The helpers in secure_bytes fix the byte order as lowest byte
 * first and do not check lengths, so Read tests the span's size before it uses them. Nothing here
 * enciphers or keeps state.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/number_text.h"
#include "secure_store/secure_value_types.h"
#include "secure_store/tarn_secure_data.h"

/// How each kind of value becomes the clear bytes of a record and back, and how the older
/// text format spells it. `Read` gives nothing when there are fewer bytes than the kind needs.
template <class T>
struct SecureValueCodec;

namespace secure_bytes {

using Bytes = TarnSecureData::Bytes;

// Appends the lowest byte first, so 0x01020304 goes out as 04 03 02 01 on every machine, and
// ReadU32 relies on that order. The store writes the digests in a record's trailer with this
// function too, so a change here alters the trailer as well as the values.
inline void AppendU32(Bytes& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}
// The low half fills the first four bytes, which is what lets ReadU64 put the number together from
// two ReadU32 calls.
inline void AppendU64(Bytes& out, uint64_t value) {
    for (int shift = 0; shift < 64; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}
// The caller must make sure that `at + 4` does not pass the end, since indexing a span is
// unchecked. Each byte is widened to 32 unsigned bits before its shift; left as a promoted int, a
// high byte shifted by 24 would reach the sign bit.
inline uint32_t ReadU32(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 | static_cast<uint32_t>(bytes[at + 2]) << 16 |
           static_cast<uint32_t>(bytes[at + 3]) << 24;
}
inline uint64_t ReadU64(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint64_t>(ReadU32(bytes, at)) | static_cast<uint64_t>(ReadU32(bytes, at + 4)) << 32;
}
// Stores the bit pattern and not a rounded number, so negative zero and fractions come back
// exactly: 1.0f is 0x3F800000 and is written 00 00 80 3F. The order inside the braces at the call
// is the order in the record, and must match the indices that Read uses.
inline void AppendFloats(Bytes& out, std::initializer_list<float> values) {
    for (const float value : values) AppendU32(out, std::bit_cast<uint32_t>(value));
}
// `index` counts floats while ReadU32 counts bytes: index 2 reads bytes 8 to 11.
inline float ReadFloat(std::span<const uint8_t> bytes, size_t index) { return std::bit_cast<float>(ReadU32(bytes, index * 4)); }

/// A number of the older text format; text that is not a number reads as 0.
template <class Number>
Number ParseOrZero(std::string_view text) {
    // A failed parse answers a fresh zero instead of `value`, so the result does not depend on
    // what the parser left there.
    Number value{};
    return platform::ParseNumber(text, value) ? value : Number{};
}

/// The first `count` "|"-separated floats of the older text format; nothing when there are fewer.
inline std::optional<std::vector<float>> ParseComponents(std::string_view text, size_t count) {
    std::vector<float> components;
    size_t start = 0;
    // For two components, "1.5|abc|9" gives 1.5 and 0 and ignores the rest. The text "3" gives one
    // component, finds no separator and ends up as nothing at the size test below.
    while (components.size() < count) {
        const size_t end = text.find(TarnSecureData::DATA_SEPARATOR, start);
        components.push_back(ParseOrZero<float>(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
        // The last component has no separator behind it, so it is pushed before this test. Without
        // the break, adding to npos would wrap round and the search would start again near the
        // beginning of the text.
        if (end == std::string_view::npos) break;
        start = end + TarnSecureData::DATA_SEPARATOR.size();
    }
    if (components.size() < count) return std::nullopt;
    return components;
}

} // namespace secure_bytes

// Signed numbers travel as the unsigned type of the same width: -1 becomes FF FF FF FF and the
// cast back restores it. Read goes by the number of bytes alone and ignores what follows the
// fourth.
template <>
struct SecureValueCodec<int32_t> {
    static constexpr auto type = TarnSecureData::DataType::Int;
    static void Write(int32_t value, secure_bytes::Bytes& out) { secure_bytes::AppendU32(out, static_cast<uint32_t>(value)); }
    static std::optional<int32_t> Read(std::span<const uint8_t> bytes) {
        if (bytes.size() < 4) return std::nullopt;
        return static_cast<int32_t>(secure_bytes::ReadU32(bytes, 0));
    }
    static std::optional<int32_t> FromText(std::string_view text) { return secure_bytes::ParseOrZero<int32_t>(text); }
};

// The bytes are those of int32_t and just the type tag differs. Colours taken over from the older
// format are also written through this codec.
template <>
struct SecureValueCodec<uint32_t> {
    static constexpr auto type = TarnSecureData::DataType::UInt;
    static void Write(uint32_t value, secure_bytes::Bytes& out) { secure_bytes::AppendU32(out, value); }
    static std::optional<uint32_t> Read(std::span<const uint8_t> bytes) {
        if (bytes.size() < 4) return std::nullopt;
        return secure_bytes::ReadU32(bytes, 0);
    }
    static std::optional<uint32_t> FromText(std::string_view text) { return secure_bytes::ParseOrZero<uint32_t>(text); }
};

// No length or terminator is stored, because the record's own size bounds the text; zero bytes
// inside it survive. An empty string is therefore an empty but valid value, and Read gives it back
// instead of nothing.
template <>
struct SecureValueCodec<std::string> {
    static constexpr auto type = TarnSecureData::DataType::String;
    static void Write(std::string_view value, secure_bytes::Bytes& out) { out.insert(out.end(), value.begin(), value.end()); }
    static std::optional<std::string> Read(std::span<const uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }
    static std::optional<std::string> FromText(std::string_view text) { return std::string(text); }
};

template <>
struct SecureValueCodec<float> {
    static constexpr auto type = TarnSecureData::DataType::Float;
    static void Write(float value, secure_bytes::Bytes& out) { secure_bytes::AppendFloats(out, {value}); }
    static std::optional<float> Read(std::span<const uint8_t> bytes) {
        if (bytes.size() < 4) return std::nullopt;
        return secure_bytes::ReadFloat(bytes, 0);
    }
    static std::optional<float> FromText(std::string_view text) { return secure_bytes::ParseOrZero<float>(text); }
};

// Needs eight bytes, so the four of a float or int record read as nothing here and the caller gets
// its default.
template <>
struct SecureValueCodec<double> {
    static constexpr auto type = TarnSecureData::DataType::Double;
    static void Write(double value, secure_bytes::Bytes& out) { secure_bytes::AppendU64(out, std::bit_cast<uint64_t>(value)); }
    static std::optional<double> Read(std::span<const uint8_t> bytes) {
        if (bytes.size() < 8) return std::nullopt;
        return std::bit_cast<double>(secure_bytes::ReadU64(bytes, 0));
    }
    static std::optional<double> FromText(std::string_view text) { return secure_bytes::ParseOrZero<double>(text); }
};

template <>
struct SecureValueCodec<int64_t> {
    static constexpr auto type = TarnSecureData::DataType::Long;
    static void Write(int64_t value, secure_bytes::Bytes& out) { secure_bytes::AppendU64(out, static_cast<uint64_t>(value)); }
    static std::optional<int64_t> Read(std::span<const uint8_t> bytes) {
        if (bytes.size() < 8) return std::nullopt;
        return static_cast<int64_t>(secure_bytes::ReadU64(bytes, 0));
    }
    static std::optional<int64_t> FromText(std::string_view text) { return secure_bytes::ParseOrZero<int64_t>(text); }
};

// Truth is judged in two ways: Read takes a non-zero byte as true, while FromText accepts the
// number 1 and nothing else, so the text "2" or "true" reads as false.
template <>
struct SecureValueCodec<bool> {
    static constexpr auto type = TarnSecureData::DataType::Bool;
    static void Write(bool value, secure_bytes::Bytes& out) { out.push_back(value ? 1 : 0); }
    static std::optional<bool> Read(std::span<const uint8_t> bytes) {
        if (bytes.empty()) return std::nullopt;
        return bytes[0] != 0;
    }
    static std::optional<bool> FromText(std::string_view text) { return secure_bytes::ParseOrZero<int32_t>(text) == 1; }
};

// As with strings, the record's size is the array's length. FromText takes the characters as raw
// bytes, since the Base64 layer of the older format has been removed before it is called.
template <>
struct SecureValueCodec<TarnSecureData::Bytes> {
    static constexpr auto type = TarnSecureData::DataType::ByteArray;
    static void Write(std::span<const uint8_t> value, secure_bytes::Bytes& out) { out.insert(out.end(), value.begin(), value.end()); }
    static std::optional<TarnSecureData::Bytes> Read(std::span<const uint8_t> bytes) { return TarnSecureData::Bytes(bytes.begin(), bytes.end()); }
    static std::optional<TarnSecureData::Bytes> FromText(std::string_view text) { return TarnSecureData::Bytes(text.begin(), text.end()); }
};

// x lies at byte 0 and y at byte 4. In the older text a missing component makes the whole value
// nothing, but one that is present and not a number becomes 0.
template <>
struct SecureValueCodec<platform::Vector2> {
    static constexpr auto type = TarnSecureData::DataType::Vec2;
    static void Write(platform::Vector2 value, secure_bytes::Bytes& out) { secure_bytes::AppendFloats(out, {value.x, value.y}); }
    static std::optional<platform::Vector2> Read(std::span<const uint8_t> bytes) {
        if (bytes.size() < 8) return std::nullopt;
        return platform::Vector2(secure_bytes::ReadFloat(bytes, 0), secure_bytes::ReadFloat(bytes, 1));
    }
    static std::optional<platform::Vector2> FromText(std::string_view text) {
        const auto c = secure_bytes::ParseComponents(text, 2);
        if (!c) return std::nullopt;
        return platform::Vector2((*c)[0], (*c)[1]);
    }
};

// Twelve bytes are needed, so a two-component record is refused here, while the reverse reading
// would yield x and y.
template <>
struct SecureValueCodec<platform::Vector3> {
    static constexpr auto type = TarnSecureData::DataType::Vec3;
    static void Write(platform::Vector3 value, secure_bytes::Bytes& out) { secure_bytes::AppendFloats(out, {value.x, value.y, value.z}); }
    static std::optional<platform::Vector3> Read(std::span<const uint8_t> bytes) {
        if (bytes.size() < 12) return std::nullopt;
        return platform::Vector3(secure_bytes::ReadFloat(bytes, 0), secure_bytes::ReadFloat(bytes, 1), secure_bytes::ReadFloat(bytes, 2));
    }
    static std::optional<platform::Vector3> FromText(std::string_view text) {
        const auto c = secure_bytes::ParseComponents(text, 3);
        if (!c) return std::nullopt;
        return platform::Vector3((*c)[0], (*c)[1], (*c)[2]);
    }
};

template <>
struct SecureValueCodec<platform::Quaternion> {
    static constexpr auto type = TarnSecureData::DataType::Quat;
    // Sets the members by name, so the x, y, z, w order of records does not depend on how
    // platform::Quaternion declares or constructs them. The store also builds its default rotation
    // with this.
    static platform::Quaternion Make(float x, float y, float z, float w) {
        platform::Quaternion rotation;
        rotation.x = x;
        rotation.y = y;
        rotation.z = z;
        rotation.w = w;
        return rotation;
    }
    static void Write(platform::Quaternion value, secure_bytes::Bytes& out) { secure_bytes::AppendFloats(out, {value.x, value.y, value.z, value.w}); }
    static std::optional<platform::Quaternion> Read(std::span<const uint8_t> bytes) {
        if (bytes.size() < 16) return std::nullopt;
        return Make(secure_bytes::ReadFloat(bytes, 0), secure_bytes::ReadFloat(bytes, 1), secure_bytes::ReadFloat(bytes, 2),
                    secure_bytes::ReadFloat(bytes, 3));
    }
    static std::optional<platform::Quaternion> FromText(std::string_view text) {
        const auto c = secure_bytes::ParseComponents(text, 4);
        if (!c) return std::nullopt;
        return Make((*c)[0], (*c)[1], (*c)[2], (*c)[3]);
    }
};

// The packed number has alpha on top, so lowest byte first means the record holds b, g, r, a: r 1,
// g 2, b 3, a 4 packs to 0x04010203 and is written 03 02 01 04. The older text holds that one
// packed number, not four parts.
template <>
struct SecureValueCodec<Color32> {
    static constexpr auto type = TarnSecureData::DataType::Color;
    /// What a damaged colour record reads as, whatever the caller's default.
    static constexpr uint32_t damagedValue = 16777216u;
    static void Write(Color32 value, secure_bytes::Bytes& out) { secure_bytes::AppendU32(out, value.packed()); }
    static std::optional<Color32> Read(std::span<const uint8_t> bytes) {
        if (bytes.size() < 4) return std::nullopt;
        return Color32::FromPacked(secure_bytes::ReadU32(bytes, 0));
    }
    static std::optional<Color32> FromText(std::string_view text) { return Color32::FromPacked(secure_bytes::ParseOrZero<uint32_t>(text)); }
};

// The braces in Read and FromText fill the members in their declared order, so reordering the
// fields of Rect would silently swap position and size in existing records.
template <>
struct SecureValueCodec<Rect> {
    static constexpr auto type = TarnSecureData::DataType::Rect;
    static void Write(Rect value, secure_bytes::Bytes& out) { secure_bytes::AppendFloats(out, {value.x, value.y, value.width, value.height}); }
    static std::optional<Rect> Read(std::span<const uint8_t> bytes) {
        if (bytes.size() < 16) return std::nullopt;
        return Rect{secure_bytes::ReadFloat(bytes, 0), secure_bytes::ReadFloat(bytes, 1), secure_bytes::ReadFloat(bytes, 2),
                    secure_bytes::ReadFloat(bytes, 3)};
    }
    static std::optional<Rect> FromText(std::string_view text) {
        const auto c = secure_bytes::ParseComponents(text, 4);
        if (!c) return std::nullopt;
        return Rect{(*c)[0], (*c)[1], (*c)[2], (*c)[3]};
    }
};
