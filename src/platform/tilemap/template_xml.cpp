#include "platform/tilemap/template_xml.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

/// An element of the XML text: its name, attributes, child elements and text.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    std::string text;

    const std::string* Attribute(std::string_view key) const {
        for (const auto& [name, value] : attributes)
            if (name == key) return &value;
        return nullptr;
    }
    const XmlElement* Child(std::string_view key) const {
        for (const XmlElement& child : children)
            if (child.name == key) return &child;
        return nullptr;
    }
};

/// The part of XML the editor writes: a declaration, comments, elements with quoted
/// attributes, text with the five named entities and numeric ones. Nesting is bounded.
class XmlReader {
public:
    explicit XmlReader(std::string_view text) : m_text(text) {}

    bool Read(XmlElement& root, std::string& error) {
        SkipMisc();
        if (!Element(root, 0)) {
            error = "not a template of the editor (" + m_problem + " at byte " + std::to_string(m_at) + ")";
            return false;
        }
        return true;
    }

private:
    static constexpr int maxDepth = 32;

    bool Fail(std::string problem) {
        if (m_problem.empty()) m_problem = std::move(problem);
        return false;
    }
    bool StartsWith(std::string_view prefix) const { return m_text.substr(m_at, prefix.size()) == prefix; }
    void SkipSpace() {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\n' || m_text[m_at] == '\r' || m_text[m_at] == '\t')) ++m_at;
    }
    /// Declarations and comments between elements.
    void SkipMisc() {
        for (SkipSpace(); StartsWith("<?") || StartsWith("<!--"); SkipSpace()) {
            const size_t end = m_text.find(StartsWith("<?") ? "?>" : "-->", m_at);
            m_at = end == std::string_view::npos ? m_text.size() : end + (StartsWith("<?") ? 2 : 3);
        }
    }
    std::string Name() {
        const size_t start = m_at;
        while (m_at < m_text.size() && (std::isalnum(static_cast<unsigned char>(m_text[m_at])) || m_text[m_at] == '_' || m_text[m_at] == '-' ||
                                        m_text[m_at] == ':' || m_text[m_at] == '.'))
            ++m_at;
        return std::string(m_text.substr(start, m_at - start));
    }
    bool Unescape(std::string_view raw, std::string& out) {
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            const size_t end = raw.find(';', i);
            if (end == std::string_view::npos) return Fail("an '&' with no ';'");
            const std::string_view entity = raw.substr(i + 1, end - i - 1);
            if (entity == "amp") out += '&';
            else if (entity == "lt") out += '<';
            else if (entity == "gt") out += '>';
            else if (entity == "quot") out += '"';
            else if (entity == "apos") out += '\'';
            else if (entity.size() > 1 && entity[0] == '#') {
                const bool hex = entity[1] == 'x';
                uint32_t code = 0;
                const auto digits = entity.substr(hex ? 2 : 1);
                const auto [past, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
                if (failure != std::errc() || past != digits.data() + digits.size() || code > 0x10FFFF) return Fail("a bad character reference");
                AppendUtf8(code, out);
            } else {
                return Fail("an unknown entity");
            }
            i = end;
        }
        return true;
    }
    static void AppendUtf8(uint32_t code, std::string& out) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    bool Element(XmlElement& element, int depth) {
        if (depth > maxDepth) return Fail("elements nested too deep");
        if (!StartsWith("<")) return Fail("expected an element");
        ++m_at;
        element.name = Name();
        if (element.name.empty()) return Fail("an element with no name");
        for (;;) {
            SkipSpace();
            if (StartsWith("/>")) {
                m_at += 2;
                return true;
            }
            if (StartsWith(">")) {
                ++m_at;
                break;
            }
            std::string key = Name();
            SkipSpace();
            if (key.empty() || !StartsWith("=")) return Fail("an attribute with no value");
            ++m_at;
            SkipSpace();
            if (m_at >= m_text.size() || (m_text[m_at] != '"' && m_text[m_at] != '\'')) return Fail("an attribute value not in quotes");
            const char quote = m_text[m_at++];
            const size_t end = m_text.find(quote, m_at);
            if (end == std::string_view::npos) return Fail("an attribute value with no closing quote");
            std::string value;
            if (!Unescape(m_text.substr(m_at, end - m_at), value)) return false;
            m_at = end + 1;
            element.attributes.emplace_back(std::move(key), std::move(value));
        }
        for (;;) {
            const size_t textEnd = m_text.find('<', m_at);
            if (textEnd == std::string_view::npos) return Fail("an element '" + element.name + "' that is not closed");
            if (!Unescape(m_text.substr(m_at, textEnd - m_at), element.text)) return false;
            m_at = textEnd;
            if (StartsWith("<!--")) {
                SkipMisc();
                continue;
            }
            if (StartsWith("</")) {
                m_at += 2;
                if (Name() != element.name) return Fail("'" + element.name + "' closed by another element");
                SkipSpace();
                if (!StartsWith(">")) return Fail("a closing tag with no '>'");
                ++m_at;
                return true;
            }
            element.children.emplace_back();
            if (!Element(element.children.back(), depth + 1)) return false;
        }
    }

    std::string_view m_text;
    size_t m_at = 0;
    std::string m_problem;
};

/// An attribute's text as the JSON format holds it: a number when it is one.
Json numberOrText(const std::string& text) {
    double number = 0.0;
    const auto [past, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (failure != std::errc() || past != text.data() + text.size() || text.empty()) return text;
    if (text.find_first_of(".eE") == std::string::npos) {
        int64_t whole = 0;
        std::from_chars(text.data(), text.data() + text.size(), whole);
        return whole;
    }
    return number;
}

/// A property's value by its type, as the JSON format writes it.
Json propertyValue(const XmlElement& property);

Json propertyList(const XmlElement& properties) {
    Json list = Json::array();
    for (const XmlElement& property : properties.children) {
        if (property.name != "property") continue;
        Json entry = Json::object();
        for (const auto& [key, value] : property.attributes)
            if (key != "value") entry[key] = value;
        entry["value"] = propertyValue(property);
        list.push_back(std::move(entry));
    }
    return list;
}

Json propertyValue(const XmlElement& property) {
    const std::string* type = property.Attribute("type");
    if (type && *type == "class") {
        Json members = Json::object();
        if (const XmlElement* nested = property.Child("properties"))
            for (const Json& member : propertyList(*nested)) members[member["name"].get<std::string>()] = member["value"];
        return members;
    }
    const std::string* attribute = property.Attribute("value");
    const std::string text = attribute ? *attribute : property.text;
    if (!type) return text;
    if (*type == "bool") return text == "true";
    if (*type == "int" || *type == "float" || *type == "object") return numberOrText(text);
    return text;
}

std::vector<Json> pointList(const std::string& points) {
    std::vector<Json> list;
    size_t at = 0;
    while (at < points.size()) {
        const size_t end = std::min(points.find(' ', at), points.size());
        const std::string pair = points.substr(at, end - at);
        const size_t comma = pair.find(',');
        if (comma != std::string::npos) list.push_back(Json{{"x", numberOrText(pair.substr(0, comma))}, {"y", numberOrText(pair.substr(comma + 1))}});
        at = end + 1;
    }
    return list;
}

Json objectOf(const XmlElement& element) {
    Json object = Json::object();
    for (const auto& [key, value] : element.attributes) {
        if (key == "visible") object[key] = value != "0";
        else if (key == "name" || key == "type" || key == "class" || key == "template") object[key] = value;
        else object[key] = numberOrText(value);
    }
    for (const XmlElement& child : element.children) {
        if (child.name == "properties") object["properties"] = propertyList(child);
        else if (child.name == "ellipse" || child.name == "point") object[child.name] = true;
        else if ((child.name == "polygon" || child.name == "polyline") && child.Attribute("points"))
            object[child.name] = pointList(*child.Attribute("points"));
        else if (child.name == "text") object["text"] = Json{{"text", child.text}};
    }
    return object;
}

} // namespace

bool ReadTemplateXml(std::string_view text, Json& templateJson, std::string& error) {
    XmlElement root;
    if (!XmlReader(text).Read(root, error)) return false;
    const XmlElement* object = root.Child("object");
    if (root.name != "template" || !object) {
        error = "not a template of the editor (a <template> holding an <object>)";
        return false;
    }
    templateJson = Json{{"type", "template"}, {"object", objectOf(*object)}};
    if (const XmlElement* tileset = root.Child("tileset")) {
        Json entry = Json::object();
        for (const auto& [key, value] : tileset->attributes) entry[key] = key == "firstgid" ? numberOrText(value) : Json(value);
        templateJson["tileset"] = std::move(entry);
    }
    return true;
}

} // namespace platform
