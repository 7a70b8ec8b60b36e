#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/enum_names.h"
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

std::string describeJson(const Json& value);

/// A whole number of designer data from `lowest` to `highest` (a number with a fraction is
/// refused); false with the error set.
bool ReadWholeNumber(const Json& json, int64_t& value, int64_t lowest, int64_t highest, ReadContext& context);
/// Any number of designer data of at most `magnitude` either way; false with the error set.
bool ReadNumber(const Json& json, double& value, double magnitude, ReadContext& context);
/// The element count of a designer list; false with the error set when `json` is no list.
bool ReadListSize(const Json& json, size_t& size, ReadContext& context);
const Json& ListElement(const Json& json, size_t index);

/// Calls `read` with each field of a designer object until an error is set; an error when
/// `json` is no object.
void ForEachField(const Json& json, ReadContext& context, const std::function<void(const std::string&, const Json&)>& read);

/// Where a scene reference points: nowhere, at a template's original, or at an object path.
struct SceneReference {
    enum class Kind { None, Template, Path };
    Kind kind = Kind::None;
    std::string name;
};
/// False when `json` is none of the three forms.
bool ParseSceneReference(const Json& json, SceneReference& reference);

/// The member `key` of the object `json`, made when missing: templates fill descriptions through
/// these without needing the whole JSON library.
Json& MemberOf(Json& json, std::string_view key);
/// A new last element of the list `json`.
Json& AppendTo(Json& json);

// What designers are told about a field's value type (the components reference, the scene
// schema): `{"kind": ...}` and what that kind needs. Every `FieldCodec` has a `Describe(Json&)`.
void DescribeKind(Json& out, std::string_view kind);
void DescribeWholeNumber(Json& out, int64_t lowest, int64_t highest);
void DescribeNumber(Json& out, double magnitude);
void DescribeEnum(Json& out, std::string_view name, std::span<const EnumEntry> entries);
void DescribeList(Json& out, void (*element)(Json&));
/// A reference to an object (`GameObject`) or to a registered component type.
void DescribeReference(Json& out, const std::type_info& target);

// A value as designer files write it, for the defaults of the reference. Every `FieldCodec` has
// a `Write(const V&, Json&)`.
void WriteNull(Json& out);
void WriteBool(Json& out, bool value);
void WriteWholeNumber(Json& out, int64_t value);
void WriteNumber(Json& out, double value);
/// The float's shortest round-trip form (0.1f is 0.1, not the double nearest it).
void WriteNumber(Json& out, float value);
void WriteText(Json& out, std::string_view value);
void WriteNumbers(Json& out, std::span<const float> numbers);
void WriteEmptyList(Json& out);
void WriteEmptyRecord(Json& out);
/// By name when `value` names an enumerator, else by number.
void WriteEnum(Json& out, long long value, std::span<const EnumEntry> entries);
/// The object's path from its top object, or null.
void WriteObjectPath(Json& out, const GameObject* object);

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
    static void Describe(Json& out) { DescribeKind(out, "bool"); }
    static void Write(bool value, Json& out) { WriteBool(out, value); }
};

/// The whole number `json` holds, when it holds one that a 64-bit integer can.
std::optional<int64_t> wholeNumberOf(const Json& json);

template <class V>
    requires(std::is_integral_v<V> && !std::is_same_v<V, bool>)
struct FieldCodec<V> {
    static void Read(const Json& json, V& value, ReadContext& context) {
        int64_t number = 0;
        if (ReadWholeNumber(json, number, lowest, highest, context)) value = static_cast<V>(number);
    }
    static void Describe(Json& out) { DescribeWholeNumber(out, lowest, highest); }
    static void Write(V value, Json& out) { WriteWholeNumber(out, static_cast<int64_t>(value)); }

private:
    static constexpr auto lowest = static_cast<int64_t>(std::numeric_limits<V>::min());
    static constexpr auto highest =
        static_cast<int64_t>(std::min<uintmax_t>(std::numeric_limits<V>::max(), std::numeric_limits<int64_t>::max()));
};

template <class V>
    requires std::is_floating_point_v<V>
struct FieldCodec<V> {
    static void Read(const Json& json, V& value, ReadContext& context) {
        double number = 0.0;
        if (ReadNumber(json, number, std::numeric_limits<V>::max(), context)) value = static_cast<V>(number);
    }
    static void Describe(Json& out) { DescribeNumber(out, std::numeric_limits<V>::max()); }
    static void Write(V value, Json& out) { WriteNumber(out, value); }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Json& json, std::string& value, ReadContext& context);
    static void Describe(Json& out) { DescribeKind(out, "text"); }
    static void Write(const std::string& value, Json& out) { WriteText(out, value); }
};

/// Reads an enumeration by name or by number; with enumerators known, a number must name one.
void ReadEnumValue(const Json& json, long long& value, std::span<const EnumEntry> entries, ReadContext& context);

template <class E>
    requires std::is_enum_v<E>
struct FieldCodec<E> {
    static void Read(const Json& json, E& value, ReadContext& context) {
        long long number = static_cast<long long>(value);
        ReadEnumValue(json, number, EnumNames<E>::entries, context);
        value = static_cast<E>(number);
    }
    static void Describe(Json& out) { DescribeEnum(out, EnumNames<E>::name, EnumNames<E>::entries); }
    static void Write(E value, Json& out) { WriteEnum(out, static_cast<long long>(value), EnumNames<E>::entries); }
};

template <>
struct FieldCodec<Vector2> {
    static void Read(const Json& json, Vector2& value, ReadContext& context);
    static void Describe(Json& out) { DescribeKind(out, "vector2"); }
    static void Write(const Vector2& value, Json& out);
};
template <>
struct FieldCodec<Vector3> {
    static void Read(const Json& json, Vector3& value, ReadContext& context);
    static void Describe(Json& out) { DescribeKind(out, "vector3"); }
    static void Write(const Vector3& value, Json& out);
};
template <>
struct FieldCodec<Color> {
    static void Read(const Json& json, Color& value, ReadContext& context);
    static void Describe(Json& out) { DescribeKind(out, "color"); }
    static void Write(const Color& value, Json& out);
};
template <>
struct FieldCodec<Quaternion> {
    /// A rotation is written as Euler angles in degrees: a number (about z) or [x, y, z].
    static void Read(const Json& json, Quaternion& value, ReadContext& context);
    static void Describe(Json& out) { DescribeKind(out, "rotation"); }
    static void Write(const Quaternion& value, Json& out);
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static void Read(const Json& json, std::vector<V>& value, ReadContext& context) {
        size_t size = 0;
        if (!ReadListSize(json, size, context)) return;
        // Sized first so that elements keep their addresses while references are bound later.
        value.clear();
        value.resize(size);
        for (size_t i = 0; i < size && !context.failed(); ++i) {
            ReadContext::Scope scope(context, "[" + std::to_string(i) + "]");
            if constexpr (std::is_same_v<V, bool>) {
                bool element = false;
                FieldCodec<bool>::Read(ListElement(json, i), element, context);
                value[i] = element;
            } else {
                ReadField(ListElement(json, i), value[i], context);
            }
        }
    }
    static void Remap(std::vector<V>& value, const RemapTable& table)
        requires HasRemap<V>
    {
        for (auto& element : value) FieldCodec<V>::Remap(element, table);
    }
    static void Describe(Json& out) { DescribeList(out, &FieldCodec<V>::Describe); }
    static void Write(const std::vector<V>& value, Json& out) {
        WriteEmptyList(out);
        for (const V& element : value) FieldCodec<V>::Write(element, AppendTo(out));
    }
};

template <class T>
struct FieldCodec<Handle<T>> {
    /// A scene reference: a path "Root/Child" from the file's top objects, null for none, or
    /// {"template": "Name"} for the original of a template.
    static void Read(const Json& json, Handle<T>& value, ReadContext& context);
    static void Describe(Json& out) { DescribeReference(out, typeid(T)); }
    static void Write(const Handle<T>& value, Json& out) {
        const T* target = value.get();
        if constexpr (std::is_same_v<T, GameObject>) WriteObjectPath(out, target);
        else WriteObjectPath(out, target ? &target->gameObject() : nullptr);
    }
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
    SceneReference reference;
    const bool wellFormed = ParseSceneReference(json, reference);
    if (wellFormed && reference.kind == SceneReference::Kind::None) {
        value.reset();
        return;
    }
    ReferenceResolver* references = context.references();
    if (!references) {
        context.Fail("references to objects are not possible here");
        return;
    }
    if (!wellFormed) {
        context.Fail("expected an object path, {\"template\": name} or null, got " + describeJson(json));
        return;
    }
    if (reference.kind == SceneReference::Kind::Template) {
        std::string error;
        GameObject* original = references->Template(reference.name, error);
        if (!original) {
            context.Fail(error);
            return;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            value = original;
        } else {
            T* component = original->GetComponent<T>();
            if (!component) {
                context.Fail("template \"" + reference.name + "\" has no such component");
                return;
            }
            value = component;
        }
        return;
    }
    Handle<T>* target = &value;
    references->Defer(std::move(reference.name), [target](GameObject& object) -> std::string {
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
