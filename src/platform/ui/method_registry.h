#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

namespace platform {

/// What a bound method takes: nothing, or one value of these kinds.
enum class ArgumentKind { None, Bool, Int, Float, String };

/// The value handed to a bound method.
using CallArgument = std::variant<std::monostate, bool, int, float, std::string>;

const char* toString(ArgumentKind kind);
/// The kind as field descriptions name value kinds: "none", "bool", "integer", "number", "text".
const char* kindName(ArgumentKind kind);

/// The methods scene files may bind to UI events, by component type name and method name
/// ("GameObject" names methods of the object itself, such as "SetActive").
class MethodRegistry {
public:
    /// Calls the method on the right component of `target`.
    using Invoker = std::function<void(GameObject& target, const CallArgument& argument)>;
    struct Method {
        ArgumentKind argument = ArgumentKind::None;
        Invoker invoke;
    };

    static MethodRegistry& instance();

    /// Registers `method` of the registered component type `T` under `name`. It may take
    /// nothing, or one bool, int, float or text.
    template <class T, class... A>
    void Register(std::string name, void (T::*method)(A...));
    /// Registers a method of objects themselves, under the type name "GameObject".
    void RegisterObjectMethod(std::string name, ArgumentKind argument, Invoker invoke);

    /// The method, or nullptr.
    const Method* Find(std::string_view typeName, std::string_view method) const;
    /// The methods registered for `typeName` by name, sorted.
    std::vector<std::pair<std::string, const Method*>> MethodsOf(std::string_view typeName) const;

    static constexpr std::string_view objectTypeName = "GameObject";

private:
    MethodRegistry();
    void Add(std::string typeName, std::string method, Method entry);

    std::map<std::pair<std::string, std::string>, Method, std::less<>> m_methods;
};

namespace detail {

template <class A>
constexpr ArgumentKind argumentKindOf() {
    using V = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<V, bool>) return ArgumentKind::Bool;
    else if constexpr (std::is_same_v<V, int>) return ArgumentKind::Int;
    else if constexpr (std::is_same_v<V, float>) return ArgumentKind::Float;
    else if constexpr (std::is_same_v<V, std::string>) return ArgumentKind::String;
    else static_assert(sizeof(A) == 0, "bound methods take nothing, or one bool, int, float or std::string");
}

template <class A>
std::remove_cvref_t<A> argumentValue(const CallArgument& argument) {
    using V = std::remove_cvref_t<A>;
    if (const V* value = std::get_if<V>(&argument)) return *value;
    return V{};
}

} // namespace detail

template <class T, class... A>
void MethodRegistry::Register(std::string name, void (T::*method)(A...)) {
    static_assert(sizeof...(A) <= 1, "bound methods take nothing, or one value");
    const TypeInfo* type = ComponentRegistry::instance().Find(typeid(T));
    const std::string typeName = type ? type->name() : std::string("?");
    Method entry;
    if constexpr (sizeof...(A) == 1) entry.argument = (detail::argumentKindOf<A>(), ...);
    entry.invoke = [method, typeName, name](GameObject& target, const CallArgument& argument) {
        Component* component = target.GetComponent(typeName);
        if (!component) {
            Log::Error("'" + target.name + "' has no " + typeName + " to call " + name + " on");
            return;
        }
        if constexpr (sizeof...(A) == 0) (static_cast<T*>(component)->*method)();
        else (static_cast<T*>(component)->*method)(detail::argumentValue<A>(argument)...);
    };
    Add(typeName, std::move(name), std::move(entry));
}

} // namespace platform
