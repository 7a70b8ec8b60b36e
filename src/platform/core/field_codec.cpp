#include "platform/core/field_codec.h"

namespace platform {

std::string describeJson(const Json& value) {
    std::string text = value.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

std::optional<int64_t> wholeNumberOf(const Json& json) {
    if (json.is_number_unsigned()) {
        const auto number = json.get<uint64_t>();
        if (std::in_range<int64_t>(number)) return static_cast<int64_t>(number);
        return std::nullopt;
    }
    if (json.is_number_integer()) return json.get<int64_t>();
    // 2^63 itself is past the end of the range; every double below it converts exactly.
    constexpr double limit = 9223372036854775808.0;
    if (json.is_number_float()) {
        const double number = json.get<double>();
        if (std::trunc(number) == number && number >= -limit && number < limit) return static_cast<int64_t>(number);
    }
    return std::nullopt;
}

void ReadContext::Fail(std::string_view message) {
    if (m_error.empty()) m_error = Location() + ": " + std::string(message);
}

std::string ReadContext::Location() const {
    if (m_path.empty()) return m_location;
    std::string field;
    for (const auto& segment : m_path) {
        if (!field.empty() && segment.front() != '[') field += '.';
        field += segment;
    }
    return (m_location.empty() ? "" : m_location + ", ") + "field '" + field + "'";
}

void FieldCodec<bool>::Read(const Json& json, bool& value, ReadContext& context) {
    if (json.is_boolean()) value = json.get<bool>();
    else context.Fail("expected true or false, got " + describeJson(json));
}

void FieldCodec<std::string>::Read(const Json& json, std::string& value, ReadContext& context) {
    if (json.is_string()) value = json.get<std::string>();
    else context.Fail("expected a text, got " + describeJson(json));
}

namespace {

/// Reads [x, y] or [x, y, z, ...] of numbers into `out`; the count must lie in [minCount, maxCount].
bool readNumbers(const Json& json, float* out, size_t minCount, size_t maxCount, ReadContext& context, const char* what) {
    if (!json.is_array() || json.size() < minCount || json.size() > maxCount) {
        context.Fail(std::string("expected ") + what + ", got " + describeJson(json));
        return false;
    }
    for (size_t i = 0; i < json.size(); ++i) {
        if (!json[i].is_number()) {
            context.Fail(std::string("expected ") + what + ", got " + describeJson(json));
            return false;
        }
        FieldCodec<float>::Read(json[i], out[i], context);
        if (context.failed()) return false;
    }
    return true;
}

} // namespace

void FieldCodec<Vector2>::Read(const Json& json, Vector2& value, ReadContext& context) {
    float numbers[2];
    if (readNumbers(json, numbers, 2, 2, context, "[x, y]")) value = {numbers[0], numbers[1]};
}

void FieldCodec<Vector3>::Read(const Json& json, Vector3& value, ReadContext& context) {
    float numbers[3] = {0.0f, 0.0f, value.z};
    if (readNumbers(json, numbers, 2, 3, context, "[x, y] or [x, y, z]")) value = {numbers[0], numbers[1], numbers[2]};
}

void FieldCodec<Color>::Read(const Json& json, Color& value, ReadContext& context) {
    if (json.is_string()) {
        // "#rrggbb" or "#rrggbbaa"
        const std::string text = json.get<std::string>();
        const bool shapeOk = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                             text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!shapeOk) {
            context.Fail("expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a], got " + describeJson(json));
            return;
        }
        auto channel = [&](size_t at) { return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f; };
        value = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
        return;
    }
    float numbers[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    if (readNumbers(json, numbers, 3, 4, context, "a colour [r, g, b] or [r, g, b, a] from 0 to 1")) {
        value = {numbers[0], numbers[1], numbers[2], numbers[3]};
    }
}

void FieldCodec<Quaternion>::Read(const Json& json, Quaternion& value, ReadContext& context) {
    if (json.is_number()) {
        float degrees = 0.0f;
        FieldCodec<float>::Read(json, degrees, context);
        if (!context.failed()) value = fromZ(degrees);
        return;
    }
    float degrees[3];
    if (readNumbers(json, degrees, 3, 3, context, "degrees about z, or Euler angles [x, y, z]")) {
        value = fromEuler({degrees[0], degrees[1], degrees[2]});
    }
}

} // namespace platform
