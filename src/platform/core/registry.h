#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/close_names.h"
#include "platform/core/component.h"
#include "platform/core/field_codec.h"
#include "platform/core/reflection.h"

namespace platform {

/// One designer field of a type: how to read it from data, copy it, re-point its references,
/// tell designers its value type and write its value as data does.
template <class Owner>
struct FieldDescriptor {
    std::string name;
    std::function<void(Owner&, const Json&, ReadContext&)> read;
    std::function<void(Owner&, const Owner&)> assign;
    /// Empty for fields that hold no references.
    std::function<void(Owner&, const RemapTable&)> remap;
    void (*describe)(Json&) = nullptr;
    std::function<void(const Owner&, Json&)> write;

    /// A deep copy of the field: the value, then references into the copied hierarchy re-pointed.
    void Copy(Owner& to, const Owner& from, const RemapTable& table) const {
        assign(to, from);
        if (remap) remap(to, table);
    }
};

template <class T>
class Reflection {
public:
    using Owner = T;

    /// A public member field, read and copied through its `FieldCodec`.
    template <class C, class V>
        requires std::is_base_of_v<C, T>
    Reflection& Field(std::string name, V C::*member) {
        FieldDescriptor<T> field{std::move(name),
                                 [member](T& owner, const Json& json, ReadContext& context) { ReadField(json, owner.*member, context); },
                                 [member](T& to, const T& from) { to.*member = from.*member; },
                                 {},
                                 &FieldCodec<V>::Describe,
                                 [member](const T& owner, Json& out) { FieldCodec<V>::Write(owner.*member, out); }};
        if constexpr (HasRemap<V>) field.remap = [member](T& owner, const RemapTable& table) { FieldCodec<V>::Remap(owner.*member, table); };
        m_fields.push_back(std::move(field));
        return *this;
    }

    /// A value reached through accessors, for fields whose change must run code.
    template <class V>
    Reflection& Property(std::string name, V (T::*getter)() const, void (T::*setter)(V)) {
        m_fields.push_back({std::move(name),
                            [getter, setter](T& owner, const Json& json, ReadContext& context) {
                                std::remove_cvref_t<V> value = (owner.*getter)();
                                ReadField(json, value, context);
                                if (!context.failed()) (owner.*setter)(value);
                            },
                            [getter, setter](T& to, const T& from) { (to.*setter)((from.*getter)()); },
                            {},
                            &FieldCodec<std::remove_cvref_t<V>>::Describe,
                            [getter](const T& owner, Json& out) { FieldCodec<std::remove_cvref_t<V>>::Write((owner.*getter)(), out); }});
        return *this;
    }

    std::vector<FieldDescriptor<T>>& fields() { return m_fields; }

private:
    std::vector<FieldDescriptor<T>> m_fields;
};

template <class T>
concept Reflected = requires(Reflection<T>& reflection) { T::Reflect(reflection); };

/// The fields of a plain record type, described once.
template <Reflected T>
const std::vector<FieldDescriptor<T>>& recordFields() {
    static const std::vector<FieldDescriptor<T>> fields = [] {
        Reflection<T> reflection;
        T::Reflect(reflection);
        return std::move(reflection.fields());
    }();
    return fields;
}

/// Reads the listed fields of `json` into `owner`; an unknown field is an error.
template <class Owner>
void ReadFields(const Json& json, Owner& owner, const std::vector<FieldDescriptor<Owner>>& fields, ReadContext& context,
                std::initializer_list<std::string_view> ignored = {}) {
    ForEachField(json, context, [&](const std::string& key, const Json& value) {
        if (std::find(ignored.begin(), ignored.end(), key) != ignored.end()) return;
        ReadContext::Scope scope(context, key);
        const auto field = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.name == key; });
        if (field == fields.end()) {
            std::vector<std::string> names;
            for (const auto& f : fields) names.push_back(f.name);
            context.Fail("unknown field" + DidYouMean(key, names));
            return;
        }
        field->read(owner, value, context);
    });
}

/// The class name of `type` without its namespace.
std::string readableName(const std::type_info& type);

/// Writes `{"name", "value": its value type, "default"}` for one field; no default when
/// `defaults` is null (an abstract type has no instance to read it from).
template <class Owner>
void DescribeField(const FieldDescriptor<Owner>& field, const Owner* defaults, Json& out) {
    WriteText(MemberOf(out, "name"), field.name);
    field.describe(MemberOf(out, "value"));
    if (defaults) field.write(*defaults, MemberOf(out, "default"));
}

/// Designer records (catalogue entries, parallel-list entries) are read field by field.
template <Reflected V>
struct FieldCodec<V> {
    static void Read(const Json& json, V& value, ReadContext& context) { ReadFields(json, value, recordFields<V>(), context); }
    static void Remap(V& value, const RemapTable& table) {
        for (const auto& field : recordFields<V>())
            if (field.remap) field.remap(value, table);
    }
    static void Describe(Json& out) {
        DescribeKind(out, "record");
        WriteText(MemberOf(out, "name"), readableName(typeid(V)));
        Json& fields = MemberOf(out, "fields");
        WriteEmptyList(fields);
        const V defaults{};
        for (const auto& field : recordFields<V>()) DescribeField(field, &defaults, AppendTo(fields));
    }
    static void Write(const V& value, Json& out) {
        WriteEmptyRecord(out);
        for (const auto& field : recordFields<V>()) field.write(value, MemberOf(out, field.name));
    }
};

/// `field` of `T` as a field of any component. The erased functions call `field` itself, which
/// must live as long as they do (the type's `recordFields`), so that making them allocates nothing.
template <class T>
FieldDescriptor<Component> ErasedField(const FieldDescriptor<T>& field) {
    FieldDescriptor<Component> erased{
        field.name,
        [&field](Component& owner, const Json& json, ReadContext& context) { field.read(static_cast<T&>(owner), json, context); },
        [&field](Component& to, const Component& from) { field.assign(static_cast<T&>(to), static_cast<const T&>(from)); },
        {},
        field.describe,
        [&field](const Component& owner, Json& out) { field.write(static_cast<const T&>(owner), out); }};
    if (field.remap) erased.remap = [&field](Component& owner, const RemapTable& table) { field.remap(static_cast<T&>(owner), table); };
    return erased;
}

/// The registered description of a component type.
class TypeInfo {
public:
    const std::string& name() const { return m_name; }
    /// A small number of its own, from 0 up in the order types are described, for tables by type.
    size_t id() const { return m_id; }
    const TypeInfo* base() const { return m_base; }
    /// This type is `typeName` or derives from it.
    bool isA(std::string_view typeName) const;
    bool isAbstract() const { return !m_create; }
    /// The source folder the type registers from, under `src/` ("core", "platform/physics").
    const std::string& folder() const { return m_folder; }
    /// The type overrides this pointer hook (see `HooksOf`).
    bool Handles(PointerHook hook) const { return (m_hooks.pointer & static_cast<uint8_t>(hook)) != 0; }
    /// The type overrides this frame hook (see `HooksOf`).
    bool Runs(FrameHook hook) const { return (m_hooks.frame & static_cast<uint8_t>(hook)) != 0; }
    const std::vector<FieldDescriptor<Component>>& fields() const { return m_fields; }
    const FieldDescriptor<Component>* field(std::string_view name) const;
    std::vector<std::string> fieldNames() const;
    std::unique_ptr<Component> Create() const { return m_create ? m_create() : nullptr; }

private:
    friend class ComponentRegistry;
    std::string m_name;
    size_t m_id = 0;
    std::string m_folder;
    const TypeInfo* m_base = nullptr;
    std::function<std::unique_ptr<Component>()> m_create;
    std::vector<FieldDescriptor<Component>> m_fields;
    HookSet m_hooks;
};

/// Every component type the data may name, with its fields, registered once at start-up.
class ComponentRegistry {
public:
    static ComponentRegistry& instance();

    /// Registers `T` under `name`, deriving from the registered type `Base`, from the source
    /// file `sourceFile` (its folder is the type's); normally through `PLATFORM_REGISTER_COMPONENT`.
    /// Registering `T` again under its name changes nothing. Throws `std::logic_error` when
    /// `Base` is not registered yet or `name` is taken by another type.
    template <class T, class Base>
    const TypeInfo& Register(std::string name, std::string_view sourceFile = {});

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(const std::type_info& type) const;
    /// The description for a C++ type, registering a field-less one for unregistered types.
    const TypeInfo& Ensure(const std::type_info& type, std::unique_ptr<Component> (*create)(), bool isBehaviour, HookSet hooks);
    /// The names of every registered type, sorted, for error messages.
    std::vector<std::string> names() const;

private:
    ComponentRegistry();
    TypeInfo& Add(const std::type_info& type, std::string name, const TypeInfo* base);
    /// Gives `info` the next id and makes it the description of `type`.
    void Record(const std::type_info& type, TypeInfo& info);
    /// The folder of `sourceFile` under the last `src/` of its path, "" for none.
    static std::string SourceFolder(std::string_view sourceFile);
    /// The description of `type` when it is already registered as `name`; throws when
    /// `type` or `name` is registered otherwise, or `base` is not registered.
    const TypeInfo* CheckRegistration(const std::type_info& type, const std::string& name, const std::type_info& base) const;

    std::unordered_map<std::string, std::unique_ptr<TypeInfo>> m_byName;
    std::unordered_map<std::type_index, TypeInfo*> m_byType;
    std::vector<std::unique_ptr<TypeInfo>> m_unregistered;
    size_t m_described = 0;
};

template <class T, class Base>
const TypeInfo& ComponentRegistry::Register(std::string name, std::string_view sourceFile) {
    static_assert(std::is_base_of_v<Base, T> && std::is_base_of_v<Component, Base>);
    if (const TypeInfo* known = CheckRegistration(typeid(T), name, typeid(Base))) return *known;
    TypeInfo& info = Add(typeid(T), std::move(name), Find(typeid(Base)));
    info.m_folder = SourceFolder(sourceFile);
    if constexpr (!std::is_abstract_v<T>) info.m_create = [] { return std::unique_ptr<Component>(new T()); };
    info.m_hooks = HooksOf<T>();
    if constexpr (Reflected<T>) {
        for (const auto& field : recordFields<T>()) info.m_fields.push_back(ErasedField(field));
    }
    return info;
}

} // namespace platform

namespace platform {

/// The name a type registers under: its class name as written, which must be unqualified (a
/// qualified one fails to compile), since data files name types without their namespace.
consteval const char* RegisteredName(const char* className) {
    for (const char* c = className; *c; ++c)
        if (*c == ':') throw "register the type from inside its namespace, by its class name alone";
    return className;
}

} // namespace platform

/// Registers the component type `Type` under its own name, deriving from the registered `Base`.
#define PLATFORM_REGISTER_COMPONENT(Type, Base) \
    ::platform::ComponentRegistry::instance().Register<Type, Base>(::platform::RegisteredName(#Type), __FILE__)
