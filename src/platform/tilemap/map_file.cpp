#include "platform/tilemap/map_file.h"

#include <algorithm>
#include <charconv>

#include "platform/core/data_folder.h"

namespace platform {

namespace {

constexpr bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

/// Reads the tile ids of a list starting at `text[at]` ('['); the index past its ']', or 0
/// when the list holds anything but whole numbers that fit 32 bits.
size_t readIds(std::string_view text, size_t at, std::vector<uint32_t>& ids) {
    size_t i = at + 1;
    auto skipSpace = [&] {
        while (i < text.size() && isSpace(text[i])) ++i;
    };
    skipSpace();
    if (i < text.size() && text[i] == ']') return i + 1;
    while (i < text.size()) {
        uint32_t id = 0;
        // `from_chars` takes no minus sign for an unsigned type and fails on 4294967296, one past
        // the limit. For 1.5 it stops at the dot, which the checks below refuse.
        const auto [end, failure] = std::from_chars(text.data() + i, text.data() + text.size(), id);
        if (failure != std::errc() || end == text.data() + i) return 0;
        ids.push_back(id);
        i = static_cast<size_t>(end - text.data());
        skipSpace();
        if (i >= text.size()) return 0;
        if (text[i] == ']') return i + 1;
        if (text[i] != ',') return 0;
        ++i;
        skipSpace();
    }
    return 0;
}

/// Walks the text's structure: where strings are, which key each list and record was opened
/// under, so that only the "data" lists of layers are taken out.
class LayerDataCutter {
public:
    LayerDataCutter(std::string_view text, std::vector<std::vector<uint32_t>>& lists) : m_text(text), m_lists(lists) {}

    std::string Cut() {
        std::string out;
        out.reserve(m_text.size());
        for (size_t i = 0; i < m_text.size(); ++i) {
            const char c = m_text[i];
            if (c == '"') {
                const size_t end = StringEnd(i);
                m_lastString = m_text.substr(i + 1, end - i - 1);
                out.append(m_text.substr(i, end + 1 - i));
                i = end;
                continue;
            }
            if (c == ':') m_key = m_lastString;
            if (c == '[' && m_key == "data" && (InLayer() || InChunk())) {
                std::vector<uint32_t> ids;
                if (const size_t after = readIds(m_text, i, ids)) {
                    out += "{\"cellList\": " + std::to_string(m_lists.size()) + "}";
                    // Line numbers of later syntax errors stay right.
                    for (size_t k = i; k < after; ++k)
                        if (m_text[k] == '\n') out += '\n';
                    m_lists.push_back(std::move(ids));
                    i = after - 1;
                    m_key = {};
                    continue;
                }
            }
            if (c == '{' || c == '[') {
                m_open.push_back({c, std::string(m_key)});
                m_key = {};
            } else if ((c == '}' || c == ']') && !m_open.empty()) {
                m_open.pop_back();
            } else if (c == ',') {
                m_key = {};
            }
            out += c;
        }
        return out;
    }

private:
    struct Open {
        char bracket;
        std::string key;
    };

    size_t StringEnd(size_t quote) const {
        size_t i = quote + 1;
        while (i < m_text.size() && m_text[i] != '"') i += m_text[i] == '\\' ? 2 : 1;
        // An unterminated string ends at the text's last character, which keeps the indexes in
        // range.
        return std::min(i, m_text.size() - 1);
    }

    /// Inside a record that is an element of a "layers" list.
    bool InLayer() const {
        // Layers inside groups match as well, since only the two innermost brackets are looked at.
        const size_t n = m_open.size();
        return n >= 2 && m_open[n - 1].bracket == '{' && m_open[n - 2].bracket == '[' && m_open[n - 2].key == "layers";
    }

    /// Inside a record of a layer's "chunks" list (an infinite map's layer).
    bool InChunk() const {
        const size_t n = m_open.size();
        return n >= 4 && m_open[n - 1].bracket == '{' && m_open[n - 2].bracket == '[' && m_open[n - 2].key == "chunks" &&
               m_open[n - 3].bracket == '{' && m_open[n - 4].bracket == '[' && m_open[n - 4].key == "layers";
    }

    std::string_view m_text;
    std::vector<std::vector<uint32_t>>& m_lists;
    std::vector<Open> m_open;
    std::string_view m_lastString;
    std::string_view m_key;
};

} // namespace

bool ParseMapText(std::string_view text, std::string_view label, Json& map, std::vector<std::vector<uint32_t>>& cellLists,
                  std::string& error) {
    // Indexes written into the text count from 0, so lists of an earlier map must be gone.
    cellLists.clear();
    const std::string cut = LayerDataCutter(text, cellLists).Cut();
    return ParseJson(cut, label, map, error);
}

bool ReadMapFile(const std::filesystem::path& path, Json& map, std::vector<std::vector<uint32_t>>& cellLists, std::string& error) {
    std::string text;
    return DataFolder::ReadText(path, text, error) && ParseMapText(text, path.string(), map, cellLists, error);
}

} // namespace platform
