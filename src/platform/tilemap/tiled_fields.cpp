#include "platform/tilemap/tiled_fields.h"

#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

std::string numberText(double number) {
    std::ostringstream text;
    text << number;
    return text.str();
}

bool fieldError(const char* key, const std::string& expected, const Json& value, std::string& error) {
    error = "\"" + std::string(key) + "\" must be " + expected + ", got " + describeJson(value);
    return false;
}

} // namespace

bool ReadWholeField(const Json& record, const char* key, int64_t min, int64_t max, int64_t fallback, int64_t& out, std::string& error) {
    if (!record.is_object() || !record.contains(key)) {
        out = fallback;
        return true;
    }
    const Json& value = record[key];
    const auto number = wholeNumberOf(value);
    if (!number || *number < min || *number > max)
        return fieldError(key, "a whole number from " + std::to_string(min) + " to " + std::to_string(max), value, error);
    out = *number;
    return true;
}

bool ReadRealField(const Json& record, const char* key, double min, double max, double fallback, float& out, std::string& error) {
    if (!record.is_object() || !record.contains(key)) {
        out = static_cast<float>(fallback);
        return true;
    }
    const Json& value = record[key];
    const double number = value.is_number() ? value.get<double>() : std::nan("");
    if (!(number >= min && number <= max)) return fieldError(key, "a number from " + numberText(min) + " to " + numberText(max), value, error);
    out = static_cast<float>(number);
    return true;
}

bool ReadPixelField(const Json& record, const char* key, float& out, std::string& error) {
    return ReadRealField(record, key, -map_caps::coordinate, map_caps::coordinate, 0.0, out, error);
}

bool ReadFlagField(const Json& record, const char* key, bool fallback, bool& out, std::string& error) {
    if (!record.is_object() || !record.contains(key)) {
        out = fallback;
        return true;
    }
    if (!record[key].is_boolean()) return fieldError(key, "true or false", record[key], error);
    out = record[key].get<bool>();
    return true;
}

} // namespace platform
