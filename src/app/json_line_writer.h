#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

struct PreparedKey;

/// Writes lines of one compact JSON value each into a reused buffer, byte for byte as the JSON
/// library's `dump()` writes a value (numbers, escapes, invalid UTF-8 replaced), without building
/// a tree. Keys are written in the order the caller gives: to match `dump()`, write them sorted.
class JsonLineWriter {
public:
    void Clear() {
        m_text.clear();
        m_afterValue = false;
    }
    const std::string& text() const { return m_text; }
    /// Ends the line of the value just written; the next value starts a new line.
    void EndLine() {
        m_text += '\n';
        m_afterValue = false;
    }

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    /// Starts the member `name` of the object being written; its value comes next.
    void Key(std::string_view name);
    /// The same with a key made once by `PreparedKey`, for names written every frame.
    void Key(const PreparedKey& key);

    void Null();
    void Bool(bool value);
    void Int(int64_t value);
    void Number(double value);
    void String(std::string_view value);
    /// A whole value written before by a writer of its own (`text()` of one value), as it is.
    void Written(std::string_view value) {
        Separate();
        m_text += value;
        m_afterValue = true;
    }

private:
    void Separate() {
        if (m_afterValue) m_text += ',';
    }
    void Open(char bracket) {
        Separate();
        m_text += bracket;
        m_afterValue = false;
    }
    void Close(char bracket) {
        m_text += bracket;
        m_afterValue = true;
    }
    void AppendEscaped(std::string_view value);

    std::string m_text;
    bool m_afterValue = false;
};

/// A key escaped and quoted once, with its colon: `"name":`.
struct PreparedKey {
    explicit PreparedKey(std::string_view name);
    std::string text;
};

/// The numbers 0 to `count` - 1 in the order of their names, the order `dump()` writes the keys
/// of an object in; numbers of the same name stay in number order.
template <class NameOf>
std::vector<int> NumbersByName(int count, NameOf nameOf) {
    std::vector<int> numbers(static_cast<size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 0);
    std::stable_sort(numbers.begin(), numbers.end(), [&](int a, int b) { return std::string_view(nameOf(a)) < std::string_view(nameOf(b)); });
    return numbers;
}

/// The same numbers, each with its name as a prepared key, for names that never change.
template <class NameOf>
std::vector<std::pair<int, PreparedKey>> KeysByName(int count, NameOf nameOf) {
    std::vector<std::pair<int, PreparedKey>> keys;
    for (const int number : NumbersByName(count, nameOf)) keys.emplace_back(number, PreparedKey(nameOf(number)));
    return keys;
}

} // namespace app
