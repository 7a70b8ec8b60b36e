#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace platform {

using Json = nlohmann::json;

class GameObject;
class Component;

/// Binds scene references once every object of a file exists, and finds templates.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    /// Calls `bind` with the object at `path` once the whole file is built. `bind` answers an
    /// error text, empty when the reference fits. `location` names the field for errors.
    virtual void Defer(std::string path, std::function<std::string(GameObject&)> bind, std::string location) = 0;
    /// The dormant original of a template, loaded on first use; nullptr with `error` set.
    virtual GameObject* Template(std::string_view name, std::string& error) = 0;
};

/// State of one read of designer data: where we are (for error texts) and the first error.
class ReadContext {
public:
    explicit ReadContext(ReferenceResolver* references = nullptr, std::string location = {})
        : m_references(references), m_location(std::move(location)) {}

    /// Records a failure at the current field; only the first one is kept.
    void Fail(std::string_view message);
    bool failed() const { return !m_error.empty(); }
    const std::string& error() const { return m_error; }

    /// Where the reader stands, e.g. "object 'Player', component 'PlayerJump', field 'jumpForce'".
    std::string Location() const;
    void SetLocation(std::string location) { m_location = std::move(location); }
    ReferenceResolver* references() const { return m_references; }

    /// Enters a field or list element for the duration of a scope.
    class Scope {
    public:
        Scope(ReadContext& context, std::string segment) : m_context(context) { m_context.m_path.push_back(std::move(segment)); }
        ~Scope() { m_context.m_path.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ReadContext& m_context;
    };

private:
    ReferenceResolver* m_references;
    std::string m_location;
    std::vector<std::string> m_path;
    std::string m_error;
};

/// Originals mapped to their copies while a template or object is copied.
struct RemapTable {
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;
};

/// How a field type is read from designer data and re-pointed when copied.
/// Specialise it for new field types; `Remap` may be omitted for plain values.
template <class V, class Enable = void>
struct FieldCodec;

/// Names of an enumeration's values for designer files; specialise with `PLATFORM_ENUM_NAMES`.
template <class E>
struct EnumNames {
    static constexpr std::array<std::string_view, 0> names{};
};

#define PLATFORM_ENUM_NAMES(Enum, ...)                                                   \
    template <>                                                                          \
    struct platform::EnumNames<Enum> {                                                   \
        static constexpr auto names = std::to_array<std::string_view>({__VA_ARGS__}); \
    }

std::string describeJson(const Json& value);

template <class V>
concept HasRemap = requires(V& v, const RemapTable& t) { FieldCodec<V>::Remap(v, t); };

template <class V>
void ReadField(const Json& json, V& value, ReadContext& context) {
    FieldCodec<V>::Read(json, value, context);
}

template <class V>
void RemapField(V& value, const RemapTable& table) {
    if constexpr (HasRemap<V>) FieldCodec<V>::Remap(value, table);
}

template <>
struct FieldCodec<bool> {
    static void Read(const Json& json, bool& value, ReadContext& context);
};

/// The whole number `json` holds, when it holds one that a 64-bit integer can.
std::optional<int64_t> wholeNumberOf(const Json& json);

template <class V>
    requires(std::is_integral_v<V> && !std::is_same_v<V, bool>)
struct FieldCodec<V> {
    static void Read(const Json& json, V& value, ReadContext& context) {
        const std::optional<int64_t> number = wholeNumberOf(json);
        if (number && std::in_range<V>(*number)) {
            value = static_cast<V>(*number);
        } else if (number || json.is_number_unsigned()) {
            context.Fail("expected a whole number from " + std::to_string(std::numeric_limits<V>::min()) + " to " +
                         std::to_string(std::numeric_limits<V>::max()) + ", got " + describeJson(json));
        } else {
            context.Fail("expected a whole number, got " + describeJson(json));
        }
    }
};

template <class V>
    requires std::is_floating_point_v<V>
struct FieldCodec<V> {
    static void Read(const Json& json, V& value, ReadContext& context) {
        if (!json.is_number()) {
            context.Fail("expected a number, got " + describeJson(json));
        } else if (const double number = json.get<double>(); std::abs(number) > std::numeric_limits<V>::max()) {
            context.Fail("expected a number of at most " + describeJson(std::numeric_limits<V>::max()) + " either way, got " + describeJson(json));
        } else {
            value = static_cast<V>(number);
        }
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Json& json, std::string& value, ReadContext& context);
};

/// The name of an enumeration value from its `PLATFORM_ENUM_NAMES`, or "" when it has none.
template <class E>
    requires std::is_enum_v<E>
constexpr std::string_view EnumName(E value) {
    constexpr auto& names = EnumNames<E>::names;
    const auto index = static_cast<long long>(value);
    if (index < 0 || index >= static_cast<long long>(names.size())) return {};
    return names[static_cast<size_t>(index)];
}

/// An enumeration is written by name or by number; with names known, a number must name one.
template <class E>
    requires std::is_enum_v<E>
struct FieldCodec<E> {
    static void Read(const Json& json, E& value, ReadContext& context) {
        constexpr auto& names = EnumNames<E>::names;
        if (json.is_number_integer()) {
            const auto number = json.get<long long>();
            if (!names.empty() && (number < 0 || number >= static_cast<long long>(names.size()))) {
                context.Fail("value " + std::to_string(number) + " names nothing (0 to " + std::to_string(names.size() - 1) + ": " +
                             knownNames() + ")");
                return;
            }
            value = static_cast<E>(number);
            return;
        }
        if (json.is_string()) {
            const auto text = json.get<std::string>();
            for (size_t i = 0; i < names.size(); ++i) {
                if (names[i] == text) {
                    value = static_cast<E>(i);
                    return;
                }
            }
            context.Fail("unknown value \"" + text + "\"" + (names.empty() ? "" : " (one of: " + knownNames() + ")"));
            return;
        }
        context.Fail("expected a name or a number, got " + describeJson(json));
    }

private:
    static std::string knownNames() {
        std::string known;
        for (auto name : EnumNames<E>::names) known += (known.empty() ? "" : ", ") + std::string(name);
        return known;
    }
};

template <>
struct FieldCodec<Vector2> {
    static void Read(const Json& json, Vector2& value, ReadContext& context);
};
template <>
struct FieldCodec<Vector3> {
    static void Read(const Json& json, Vector3& value, ReadContext& context);
};
template <>
struct FieldCodec<Color> {
    static void Read(const Json& json, Color& value, ReadContext& context);
};
template <>
struct FieldCodec<Quaternion> {
    /// A rotation is written as Euler angles in degrees: a number (about z) or [x, y, z].
    static void Read(const Json& json, Quaternion& value, ReadContext& context);
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static void Read(const Json& json, std::vector<V>& value, ReadContext& context) {
        if (!json.is_array()) {
            context.Fail("expected a list, got " + describeJson(json));
            return;
        }
        // Sized first so that elements keep their addresses while references are bound later.
        value.clear();
        value.resize(json.size());
        for (size_t i = 0; i < json.size() && !context.failed(); ++i) {
            ReadContext::Scope scope(context, "[" + std::to_string(i) + "]");
            if constexpr (std::is_same_v<V, bool>) {
                bool element = false;
                FieldCodec<bool>::Read(json[i], element, context);
                value[i] = element;
            } else {
                ReadField(json[i], value[i], context);
            }
        }
    }
    static void Remap(std::vector<V>& value, const RemapTable& table)
        requires HasRemap<V>
    {
        for (auto& element : value) FieldCodec<V>::Remap(element, table);
    }
};

template <class T>
struct FieldCodec<Handle<T>> {
    /// A scene reference: a path "Root/Child" from the file's top objects, null for none, or
    /// {"template": "Name"} for the original of a template.
    static void Read(const Json& json, Handle<T>& value, ReadContext& context);
    static void Remap(Handle<T>& value, const RemapTable& table) {
        T* target = value.get();
        if (!target) return;
        if constexpr (std::is_same_v<T, GameObject>) {
            const auto found = table.objects.find(target);
            if (found != table.objects.end()) value = Handle<T>(found->second);
        } else {
            const auto found = table.components.find(static_cast<const Component*>(target));
            if (found != table.components.end()) value = Handle<T>(dynamic_cast<T*>(found->second));
        }
    }
};

template <class T>
void FieldCodec<Handle<T>>::Read(const Json& json, Handle<T>& value, ReadContext& context) {
    if (json.is_null()) {
        value.reset();
        return;
    }
    ReferenceResolver* references = context.references();
    if (!references) {
        context.Fail("references to objects are not possible here");
        return;
    }
    if (json.is_object() && json.size() == 1 && json.contains("template") && json["template"].is_string()) {
        std::string error;
        GameObject* original = references->Template(json["template"].get<std::string>(), error);
        if (!original) {
            context.Fail(error);
            return;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            value = original;
        } else {
            T* component = original->GetComponent<T>();
            if (!component) {
                context.Fail("template \"" + json["template"].get<std::string>() + "\" has no such component");
                return;
            }
            value = component;
        }
        return;
    }
    if (!json.is_string()) {
        context.Fail("expected an object path, {\"template\": name} or null, got " + describeJson(json));
        return;
    }
    Handle<T>* target = &value;
    references->Defer(json.get<std::string>(), [target](GameObject& object) -> std::string {
        if constexpr (std::is_same_v<T, GameObject>) {
            *target = &object;
        } else {
            T* component = object.GetComponent<T>();
            if (!component) return "the object has no component of the field's type";
            *target = component;
        }
        return {};
    }, context.Location());
}

} // namespace platform
