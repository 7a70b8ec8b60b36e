#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/field_codec.h"
#include "platform/core/handle.h"
#include "platform/ui/method_registry.h"

namespace platform {

/// A call a scene file binds to a UI event: a method of a component (or of the object itself)
/// on the object at a path, with a fixed argument or, when none is written, the event's value.
struct PersistentCall {
    Handle<GameObject> target;
    std::string component;
    std::string method;
    CallArgument argument;
    const MethodRegistry::Method* bound = nullptr;
};

/// A UI notification (a click, a changed value). Its listeners are the calls bound in the
/// scene file, which stay, then the listeners added at run time, which `RemoveAllListeners`
/// removes. Calls whose target object is gone are skipped.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    /// A copy (of a template, say) keeps the calls bound in the file, not the run-time listeners.
    UiEvent(const UiEvent& other) : m_persistent(other.m_persistent) {}
    UiEvent& operator=(const UiEvent& other) {
        m_persistent = other.m_persistent;
        return *this;
    }

    void AddListener(Listener listener) { m_listeners.Subscribe(std::move(listener)); }
    /// A listener that is dropped once `owner` (an object or a component) is destroyed.
    template <class Owner>
    void AddListener(const Owner& owner, Listener listener) {
        m_listeners.Subscribe(owner, std::move(listener));
    }
    /// Removes the run-time listeners; the calls bound in the scene file stay.
    void RemoveAllListeners() { m_listeners.Clear(); }

    /// Runs the calls bound in the file, in order, then the run-time listeners.
    void Invoke(Args... args) {
        const auto calls = m_persistent;
        for (const PersistentCall& call : calls) {
            GameObject* target = call.target.get();
            if (!target || !call.bound) continue;
            call.bound->invoke(*target, ArgumentFor(call, args...));
        }
        m_listeners.Invoke(args...);
    }

    size_t persistentCallCount() const { return m_persistent.size(); }
    size_t listenerCount() const { return m_listeners.listenerCount(); }
    const std::vector<PersistentCall>& persistentCalls() const { return m_persistent; }
    std::vector<PersistentCall>& persistentCalls() { return m_persistent; }

    /// The argument kind an event value gives a method that has no fixed argument.
    static constexpr ArgumentKind valueKind() {
        if constexpr (sizeof...(Args) == 1) return detail::argumentKindOf<Args...>();
        else return ArgumentKind::None;
    }

private:
    static CallArgument ArgumentFor(const PersistentCall& call, const Args&... args) {
        if (!std::holds_alternative<std::monostate>(call.argument)) return call.argument;
        if constexpr (sizeof...(Args) == 1) return CallArgument(std::remove_cvref_t<Args>(args)...);
        else return {};
    }

    std::vector<PersistentCall> m_persistent;
    Event<Args...> m_listeners;
};

namespace detail {

/// Reads the calls of a UI event; `valueKind` is what the event passes on.
void ReadPersistentCalls(const Json& json, std::vector<PersistentCall>& calls, ArgumentKind valueKind, ReadContext& context);
void RemapPersistentCalls(std::vector<PersistentCall>& calls, const RemapTable& table);
/// A list of calls; `valueKind` is what a call without an argument of its own is given.
void DescribePersistentCalls(Json& out, ArgumentKind valueKind);
void WritePersistentCalls(const std::vector<PersistentCall>& calls, Json& out);

} // namespace detail

/// A UI event field is a list of calls:
///     [{"target": "Canvas/Menu", "component": "GameObject", "method": "SetActive", "argument": false}]
template <class... Args>
struct FieldCodec<UiEvent<Args...>> {
    static void Read(const Json& json, UiEvent<Args...>& value, ReadContext& context) {
        detail::ReadPersistentCalls(json, value.persistentCalls(), UiEvent<Args...>::valueKind(), context);
    }
    static void Remap(UiEvent<Args...>& value, const RemapTable& table) { detail::RemapPersistentCalls(value.persistentCalls(), table); }
    static void Describe(Json& out) { detail::DescribePersistentCalls(out, UiEvent<Args...>::valueKind()); }
    static void Write(const UiEvent<Args...>& value, Json& out) { detail::WritePersistentCalls(value.persistentCalls(), out); }
};

} // namespace platform
