#include "platform/core/registry.h"

#include <algorithm>
#include <cxxabi.h>
#include <stdexcept>

#include "platform/core/behaviour.h"
#include "platform/core/transform.h"

namespace platform {

bool TypeInfo::isA(std::string_view typeName) const {
    for (const TypeInfo* type = this; type; type = type->m_base)
        if (type->m_name == typeName) return true;
    return false;
}

// Inherited fields come first in the list, so on a repeated name the base's field is the one
// found.
const FieldDescriptor<Component>* TypeInfo::field(std::string_view name) const {
    for (const auto& f : m_fields)
        if (f.name == name) return &f;
    return nullptr;
}

std::vector<std::string> TypeInfo::fieldNames() const {
    std::vector<std::string> names;
    for (const auto& f : m_fields) names.push_back(f.name);
    return names;
}

namespace {

struct BehaviourFields {
    static void Reflect(Reflection<Behaviour>& r) { PLATFORM_PROPERTY(r, enabled, setEnabled); }
};

} // namespace

std::string readableName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates its result with malloc, so it is released with free; a failed call
    // leaves null, which free accepts.
    std::free(demangled);
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void DescribeReference(Json& out, const std::type_info& target) {
    // A GameObject is not a component and has no description in the registry, so it gets its own
    // kind.
    if (target == typeid(GameObject)) {
        DescribeKind(out, "object");
        return;
    }
    DescribeKind(out, "component");
    const TypeInfo* type = ComponentRegistry::instance().Find(target);
    WriteText(MemberOf(out, "component"), type ? type->name() : readableName(target));
}

ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry registry;
    return registry;
}

ComponentRegistry::ComponentRegistry() {
    const std::string folder = SourceFolder(__FILE__);
    Add(typeid(Component), "Component", nullptr).m_folder = folder;
    TypeInfo& behaviour = Add(typeid(Behaviour), "Behaviour", Find(typeid(Component)));
    behaviour.m_folder = folder;
    static const std::vector<FieldDescriptor<Behaviour>> behaviourFields = [] {
        Reflection<Behaviour> reflection;
        BehaviourFields::Reflect(reflection);
        return std::move(reflection.fields());
    }();
    for (const auto& field : behaviourFields) behaviour.m_fields.push_back(ErasedField(field));
    TypeInfo& transform = Add(typeid(Transform), "Transform", Find(typeid(Component)));
    transform.m_folder = folder;
    transform.m_create = [] { return std::unique_ptr<Component>(new Transform()); };
}

std::string ComponentRegistry::SourceFolder(std::string_view sourceFile) {
    const auto src = sourceFile.rfind("src/");
    const auto slash = sourceFile.rfind('/');
    // Gives "" when there is no "src/" or the file lies directly in it: "src/main.cpp" gives "",
    // "src/platform/core/registry.cpp" gives "platform/core".
    if (src == std::string_view::npos || slash < src + 4) return {};
    return std::string(sourceFile.substr(src + 4, slash - src - 4));
}

TypeInfo& ComponentRegistry::Add(const std::type_info& type, std::string name, const TypeInfo* base) {
    auto info = std::make_unique<TypeInfo>();
    info->m_name = name;
    info->m_base = base;
    if (base) info->m_fields = base->m_fields;
    TypeInfo& added = *info;
    m_byName[std::move(name)] = std::move(info);
    Record(type, added);
    return added;
}

void ComponentRegistry::Record(const std::type_info& type, TypeInfo& info) {
    info.m_id = m_described++;
    m_byType[std::type_index(type)] = &info;
}

const TypeInfo* ComponentRegistry::CheckRegistration(const std::type_info& type, const std::string& name,
                                                     const std::type_info& base) const {
    // A description made by Ensure is found by type but not under its name, so it does not count
    // as registered. Such a type can still be registered later, but cannot serve as a base until
    // then.
    const auto isRegistered = [this](const TypeInfo* info) { return info && Find(info->name()) == info; };
    if (const TypeInfo* known = Find(type); isRegistered(known)) {
        if (known->name() == name) return known;
        throw std::logic_error("component type \"" + name + "\" is already registered as \"" + known->name() + "\"");
    }
    if (Find(name)) throw std::logic_error("component type \"" + name + "\" is registered twice, for two different classes");
    if (!isRegistered(Find(base))) {
        throw std::logic_error("component type \"" + name + "\" is registered before its base " + readableName(base) +
                               "; register the base first");
    }
    return nullptr;
}

const TypeInfo* ComponentRegistry::Find(std::string_view name) const {
    const auto found = m_byName.find(std::string(name));
    return found == m_byName.end() ? nullptr : found->second.get();
}

const TypeInfo* ComponentRegistry::Find(const std::type_info& type) const {
    const auto found = m_byType.find(std::type_index(type));
    return found == m_byType.end() ? nullptr : found->second;
}

const TypeInfo& ComponentRegistry::Ensure(const std::type_info& type, std::unique_ptr<Component> (*create)(), bool isBehaviour,
                                          HookSet hooks) {
    if (const TypeInfo* known = Find(type)) return *known;
    // Unregistered types (helpers inside tests) get a description under their class name,
    // kept apart from registered names so they never shadow one.
    TypeInfo& info = *new TypeInfo();
    info.m_name = readableName(type);
    info.m_base = Find(isBehaviour ? typeid(Behaviour) : typeid(Component));
    info.m_fields = info.m_base->m_fields;
    info.m_create = create;
    info.m_hooks = hooks;
    m_unregistered.push_back(std::unique_ptr<TypeInfo>(&info));
    Record(type, info);
    return info;
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> result;
    for (const auto& [name, info] : m_byName) result.push_back(name);
    // The map has no fixed order, so sorting keeps messages stable; types known only through
    // Ensure are not listed.
    std::sort(result.begin(), result.end());
    return result;
}

const TypeInfo& typeInfoFor(const std::type_info& type, std::unique_ptr<Component> (*create)(), bool isBehaviour, HookSet hooks) {
    return ComponentRegistry::instance().Ensure(type, create, isBehaviour, hooks);
}

} // namespace platform
