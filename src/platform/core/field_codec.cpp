#include "platform/core/field_codec.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/close_names.h"
#include "platform/core/number_text.h"
#include "platform/core/transform.h"

namespace platform {

// Bounds the quoted value in error texts: a dump of 50 bytes becomes its first 37 plus three dots,
// 40 in all, while one of exactly 40 stays whole.
std::string describeJson(const Json& value) {
    std::string text = value.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

std::optional<int64_t> wholeNumberOf(const Json& json) {
    // Must come before the signed test, because is_number_integer is also true for unsigned values
    // and reading one above 2^63 - 1 as int64_t would wrap to a negative number.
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
        // 3.0 gives 3, while 3.5 fails the trunc comparison and infinity fails the range test. The
        // lower bound is inclusive because -2^63 is itself a valid int64_t; without the bounds the
        // cast would be undefined.
        if (std::trunc(number) == number && number >= -limit && number < limit) return static_cast<int64_t>(number);
    }
    return std::nullopt;
}

void ReadContext::Fail(std::string_view message) {
    // The location is rendered now, since the scopes remove their path segments as the readers
    // return. The added prefix also makes the error non-empty for an empty message, so failed()
    // turns true either way.
    if (m_error.empty()) m_error = Location() + ": " + std::string(message);
}

std::string ReadContext::Location() const {
    if (m_path.empty()) return m_location;
    std::string field;
    for (const auto& segment : m_path) {
        // List indexes attach without a dot: the segments "waves", "[2]", "speed" become
        // "waves[2].speed".
        if (!field.empty() && segment.front() != '[') field += '.';
        field += segment;
    }
    return (m_location.empty() ? "" : m_location + ", ") + "field '" + field + "'";
}

bool ReadWholeNumber(const Json& json, int64_t& value, int64_t lowest, int64_t highest, ReadContext& context) {
    const std::optional<int64_t> number = wholeNumberOf(json);
    if (number && *number >= lowest && *number <= highest) {
        value = *number;
        return true;
    }
    // An unsigned number too large for int64_t yields no value above but is still whole, so it
    // gets the message with the range rather than the one that denies it is a whole number.
    if (number || json.is_number_unsigned())
        context.Fail("expected a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest) + ", got " + describeJson(json));
    else
        context.Fail("expected a whole number, got " + describeJson(json));
    return false;
}

bool ReadNumber(const Json& json, double& value, double magnitude, ReadContext& context) {
    if (!json.is_number()) {
        context.Fail("expected a number, got " + describeJson(json));
        return false;
    }
    const double number = json.get<double>();
    // Compared as double, before the caller narrows: a float field passes the largest float as
    // magnitude, so 1e39 is refused here instead of overflowing in the cast.
    if (std::abs(number) > magnitude) {
        context.Fail("expected a number of at most " + describeJson(magnitude) + " either way, got " + describeJson(json));
        return false;
    }
    value = number;
    return true;
}

bool ReadListSize(const Json& json, size_t& size, ReadContext& context) {
    if (!json.is_array()) {
        context.Fail("expected a list, got " + describeJson(json));
        return false;
    }
    size = json.size();
    return true;
}

// The index is not checked, so it must be below the size ReadListSize gave for the same list. The
// reference is valid only while that list exists.
const Json& ListElement(const Json& json, size_t index) { return json[index]; }

void ForEachField(const Json& json, ReadContext& context, const std::function<void(const std::string&, const Json&)>& read) {
    if (!json.is_object()) {
        context.Fail("expected an object with fields, got " + describeJson(json));
        return;
    }
    // Fields arrive sorted by key, not in file order, because Json keeps objects in an ordered
    // map. The failure test runs before each call, so a context that has already failed reads
    // nothing.
    for (auto it = json.begin(); it != json.end() && !context.failed(); ++it) read(it.key(), it.value());
}

bool ParseSceneReference(const Json& json, SceneReference& reference) {
    if (json.is_null()) {
        reference = {SceneReference::Kind::None, {}};
        return true;
    }
    // The size test makes the form exact: an object with a second key beside "template" is refused
    // and `reference` keeps its old content.
    if (json.is_object() && json.size() == 1 && json.contains("template") && json["template"].is_string()) {
        reference = {SceneReference::Kind::Template, json["template"].get<std::string>()};
        return true;
    }
    if (json.is_string()) {
        reference = {SceneReference::Kind::Path, json.get<std::string>()};
        return true;
    }
    return false;
}

// A null `json` turns into an object on this access; a list or a plain value throws instead.
Json& MemberOf(Json& json, std::string_view key) { return json[std::string(key)]; }

// A null `json` becomes a list first. The returned reference lasts only until the next append,
// which may move the elements, so fill each element before adding another.
Json& AppendTo(Json& json) {
    json.push_back(nullptr);
    return json.back();
}

// Replaces whatever `out` held, so further members must be added after this call.
void DescribeKind(Json& out, std::string_view kind) { out = Json{{"kind", kind}}; }

void DescribeWholeNumber(Json& out, int64_t lowest, int64_t highest) {
    out = Json{{"kind", "integer"}, {"minimum", lowest}, {"maximum", highest}};
}

void DescribeNumber(Json& out, double magnitude) { out = Json{{"kind", "number"}, {"magnitude", magnitude}}; }

void DescribeEnum(Json& out, std::string_view name, std::span<const EnumEntry> entries) {
    // An enumeration without known enumerators is described as an integer within the range of int.
    if (entries.empty()) {
        DescribeWholeNumber(out, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        return;
    }
    Json values = Json::array();
    for (const EnumEntry& entry : entries) values.push_back(Json{{"name", entry.name}, {"value", entry.value}});
    out = Json{{"kind", "enumeration"}, {"name", name}, {"values", std::move(values)}};
}

void DescribeList(Json& out, void (*element)(Json&)) {
    out = Json{{"kind", "list"}};
    // The element's codec fills the nested description itself, so a list of lists nests "element"
    // inside "element". `out` has to be an object by then, hence the assignment first.
    element(out["element"]);
}

void WriteNull(Json& out) { out = nullptr; }
void WriteBool(Json& out, bool value) { out = value; }
void WriteWholeNumber(Json& out, int64_t value) { out = value; }
void WriteNumber(Json& out, double value) { out = value; }
// Goes through text because widening 0.1f directly would dump as 0.10000000149011612; parsing
// "0.1" gives the double that dumps as 0.1.
void WriteNumber(Json& out, float value) { out = std::stod(ToText(value)); }
void WriteText(Json& out, std::string_view value) { out = value; }

void WriteNumbers(Json& out, std::span<const float> numbers) {
    out = Json::array();
    for (const float number : numbers) WriteNumber(AppendTo(out), number);
}

// Run before elements are appended, so an empty vector is written as [] and not as null.
void WriteEmptyList(Json& out) { out = Json::array(); }
void WriteEmptyRecord(Json& out) { out = Json::object(); }

void WriteEnum(Json& out, long long value, std::span<const EnumEntry> entries) {
    // Where two enumerators share a value, the one declared first supplies the name.
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](const EnumEntry& e) { return e.value == value; });
    if (entry != entries.end()) out = entry->name;
    else out = value;
}

void WriteObjectPath(Json& out, const GameObject* object) {
    if (!object) {
        out = nullptr;
        return;
    }
    std::string path = object->name;
    // Climbs to the top object, putting each parent's name in front: Sword under Hand under Player
    // gives "Player/Hand/Sword".
    for (const Transform* parent = object->transform().parent(); parent; parent = parent->parent()) path = parent->gameObject().name + "/" + path;
    out = path;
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

std::string enumeratorNames(std::span<const EnumEntry> entries) {
    std::string known;
    for (const EnumEntry& entry : entries) known += (known.empty() ? "" : ", ") + std::string(entry.name);
    return known;
}

/// "0 to 2: A, B, C" when the values count up from 0, else "A = 1, B = 4".
std::string numberedEnumerators(std::span<const EnumEntry> entries) {
    bool counting = true;
    for (size_t i = 0; i < entries.size(); ++i) counting = counting && entries[i].value == static_cast<long long>(i);
    // Needs at least one entry, since size() - 1 would wrap for none; ReadEnumValue calls this
    // only with a non-empty list.
    if (counting) return "0 to " + std::to_string(entries.size() - 1) + ": " + enumeratorNames(entries);
    std::string known;
    for (const EnumEntry& entry : entries) known += (known.empty() ? "" : ", ") + std::string(entry.name) + " = " + std::to_string(entry.value);
    return known;
}

} // namespace

void ReadEnumValue(const Json& json, long long& value, std::span<const EnumEntry> entries, ReadContext& context) {
    if (json.is_number_integer()) {
        const auto number = json.get<long long>();
        const bool named = std::any_of(entries.begin(), entries.end(), [&](const EnumEntry& entry) { return entry.value == number; });
        if (!entries.empty() && !named) {
            context.Fail("value " + std::to_string(number) + " names nothing (" + numberedEnumerators(entries) + ")");
            return;
        }
        value = number;
        return;
    }
    if (json.is_string()) {
        const auto text = json.get<std::string>();
        const auto entry = std::find_if(entries.begin(), entries.end(), [&](const EnumEntry& e) { return e.name == text; });
        if (entry != entries.end()) {
            value = entry->value;
            return;
        }
        std::vector<std::string> names;
        for (const EnumEntry& e : entries) names.emplace_back(e.name);
        context.Fail("unknown value \"" + text + "\"" + (entries.empty() ? "" : " (one of: " + enumeratorNames(entries) + ")") + DidYouMean(text, names));
        return;
    }
    context.Fail("expected a name or a number, got " + describeJson(json));
}

namespace {

/// Reads [x, y] or [x, y, z, ...] of numbers into `out`; the count must lie in [minCount, maxCount].
bool readNumbers(const Json& json, float* out, size_t minCount, size_t maxCount, ReadContext& context, const char* what) {
    // `out` needs room for maxCount floats. A shorter list leaves the rest untouched, which lets
    // callers preset defaults for optional numbers.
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
        // Also stops on an error recorded before this call. `out` may be partly filled by then, so
        // the callers read into a local array and copy it only on success.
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
    // Two numbers keep the current depth: reading [1, 2] into (0, 0, 5) gives (1, 2, 5).
    float numbers[3] = {0.0f, 0.0f, value.z};
    if (readNumbers(json, numbers, 2, 3, context, "[x, y] or [x, y, z]")) value = {numbers[0], numbers[1], numbers[2]};
}

void FieldCodec<Color>::Read(const Json& json, Color& value, ReadContext& context) {
    if (json.is_string()) {
        // "#rrggbb" or "#rrggbbaa"
        const std::string text = json.get<std::string>();
        // This check lets the channel conversion below go without its own: the substrings lie
        // inside the text and std::stoi sees only hex digits, so neither throws.
        const bool shapeOk = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                             text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!shapeOk) {
            context.Fail("expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a], got " + describeJson(json));
            return;
        }
        // Each channel is two hex digits scaled by 255: "#ff8000" gives 1, 128 / 255 (about 0.502)
        // and 0, with alpha 1 because no fourth pair follows.
        auto channel = [&](size_t at) { return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f; };
        value = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
        return;
    }
    // The preset alpha of 1 makes a list of three numbers opaque.
    float numbers[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    if (readNumbers(json, numbers, 3, 4, context, "a colour [r, g, b] or [r, g, b, a] from 0 to 1")) {
        value = {numbers[0], numbers[1], numbers[2], numbers[3]};
    }
}

void FieldCodec<Quaternion>::Read(const Json& json, Quaternion& value, ReadContext& context) {
    if (json.is_number()) {
        float degrees = 0.0f;
        FieldCodec<float>::Read(json, degrees, context);
        // The angle is read into a local, so one out of float range leaves the rotation unchanged.
        if (!context.failed()) value = fromZ(degrees);
        return;
    }
    float degrees[3];
    if (readNumbers(json, degrees, 3, 3, context, "degrees about z, or Euler angles [x, y, z]")) {
        value = fromEuler({degrees[0], degrees[1], degrees[2]});
    }
}

void FieldCodec<Vector2>::Write(const Vector2& value, Json& out) { WriteNumbers(out, std::array{value.x, value.y}); }

// All three numbers are written even when z is 0, so reading them back does not depend on the
// target's old z.
void FieldCodec<Vector3>::Write(const Vector3& value, Json& out) { WriteNumbers(out, std::array{value.x, value.y, value.z}); }

void FieldCodec<Color>::Write(const Color& value, Json& out) { WriteNumbers(out, std::array{value.r, value.g, value.b, value.a}); }

void FieldCodec<Quaternion>::Write(const Quaternion& value, Json& out) {
    const Vector3 degrees = toEuler(value);
    // The short form needs x and y to be exactly 0, as the reader takes a lone number as degrees
    // about z. Any other rotation, however small its x or y, is written as three angles.
    if (degrees.x == 0.0f && degrees.y == 0.0f) WriteNumber(out, degrees.z);
    else WriteNumbers(out, std::array{degrees.x, degrees.y, degrees.z});
}

} // namespace platform
