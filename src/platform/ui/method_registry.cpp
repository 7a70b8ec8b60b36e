/*
 * Keeps callable methods in one ordered map, keyed by type name and method name. The shared
 * registry is built on first use and starts with the object method SetActive, while Register adds
 * those of components. Lookups return pointers into the map, which stay valid as more methods are
 * added because map entries do not move.
 */
#include "platform/ui/method_registry.h"

namespace platform {

const char* toString(ArgumentKind kind) {
    switch (kind) {
    case ArgumentKind::None: return "nothing";
    case ArgumentKind::Bool: return "true or false";
    case ArgumentKind::Int: return "a whole number";
    case ArgumentKind::Float: return "a number";
    case ArgumentKind::String: return "a text";
    }
    return "?";
}

const char* kindName(ArgumentKind kind) {
    switch (kind) {
    case ArgumentKind::None: return "none";
    case ArgumentKind::Bool: return "bool";
    case ArgumentKind::Int: return "integer";
    case ArgumentKind::Float: return "number";
    case ArgumentKind::String: return "text";
    }
    return "?";
}

MethodRegistry& MethodRegistry::instance() {
    static MethodRegistry registry;
    return registry;
}

MethodRegistry::MethodRegistry() {
    // An argument of another kind reads as false, so such a call deactivates the object.
    RegisterObjectMethod("SetActive", ArgumentKind::Bool,
                         [](GameObject& target, const CallArgument& argument) { target.SetActive(detail::argumentValue<bool>(argument)); });
}

void MethodRegistry::RegisterObjectMethod(std::string name, ArgumentKind argument, Invoker invoke) {
    Add(std::string(objectTypeName), std::move(name), {argument, std::move(invoke)});
}

void MethodRegistry::Add(std::string typeName, std::string method, Method entry) {
    // Adding the same pair again replaces the entry in place, and pointers handed out earlier then
    // see the new method.
    m_methods[{std::move(typeName), std::move(method)}] = std::move(entry);
}

std::vector<std::pair<std::string, const MethodRegistry::Method*>> MethodRegistry::MethodsOf(std::string_view typeName) const {
    std::vector<std::pair<std::string, const Method*>> methods;
    // Keys sort by type name first, so a type's methods lie side by side and the walk ends at the
    // next type.
    for (auto it = m_methods.lower_bound(std::pair<std::string, std::string>(typeName, "")); it != m_methods.end() && it->first.first == typeName; ++it)
        methods.emplace_back(it->first.second, &it->second);
    return methods;
}

const MethodRegistry::Method* MethodRegistry::Find(std::string_view typeName, std::string_view method) const {
    const auto found = m_methods.find(std::pair<std::string, std::string>(typeName, method));
    return found == m_methods.end() ? nullptr : &found->second;
}

} // namespace platform
