#include "app/json_line_writer.h"

#include <array>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace app {

namespace {

/// True when every byte is printable ASCII that JSON takes unescaped.
bool NeedsNoEscape(std::string_view value) {
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\') return false;
    }
    return true;
}

} // namespace

void JsonLineWriter::Key(std::string_view name) {
    Separate();
    AppendEscaped(name);
    m_text += ':';
    m_afterValue = false;
}

PreparedKey::PreparedKey(std::string_view name) {
    JsonLineWriter writer;
    writer.Key(name);
    text = writer.text();
}

void JsonLineWriter::Key(const PreparedKey& key) {
    Separate();
    m_text += key.text;
    m_afterValue = false;
}

void JsonLineWriter::Null() {
    Separate();
    m_text += "null";
    m_afterValue = true;
}

void JsonLineWriter::Bool(bool value) {
    Separate();
    m_text += value ? "true" : "false";
    m_afterValue = true;
}

void JsonLineWriter::Int(int64_t value) {
    Separate();
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    m_text.append(digits.data(), static_cast<size_t>(end - digits.data()));
    m_afterValue = true;
}

void JsonLineWriter::Number(double value) {
    if (!std::isfinite(value)) return Null();
    Separate();
    // The library's own shortest round-trip form ("1.0", "0.1", "1e-05"), so a line reads back
    // as the same number of the same kind.
    std::array<char, 64> digits{};
    char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
    m_text.append(digits.data(), static_cast<size_t>(end - digits.data()));
    m_afterValue = true;
}

void JsonLineWriter::String(std::string_view value) {
    Separate();
    AppendEscaped(value);
    m_afterValue = true;
}

void JsonLineWriter::AppendEscaped(std::string_view value) {
    if (NeedsNoEscape(value)) {
        m_text += '"';
        m_text += value;
        m_text += '"';
        return;
    }
    // Rare (log lines quoting data files): the library escapes, replacing bytes that are not UTF-8.
    m_text += nlohmann::json(std::string(value)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace app
