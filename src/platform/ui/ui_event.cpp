/*
 * Reads, remaps, describes and writes the calls that scene files bind to UI events. Reading checks
 * each entry against the component and method registries at once, but leaves the target to the
 * reference resolver, which finds the object later and fills in the handle. Errors go to the
 * `ReadContext`, whose scopes name the place, and the first one ends the reading.
 */
#include "platform/ui/ui_event.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace detail {

namespace {

// Reads into a local of the method's own type, so that the argument holds exactly the alternative
// the method takes. The value is assigned even if reading failed, so callers must go by the
// context or the result.
bool readArgument(const Json& json, ArgumentKind kind, CallArgument& argument, ReadContext& context) {
    switch (kind) {
    case ArgumentKind::None: context.Fail("the method takes no argument"); return false;
    case ArgumentKind::Bool: {
        bool value = false;
        ReadField(json, value, context);
        argument = value;
        break;
    }
    case ArgumentKind::Int: {
        int value = 0;
        ReadField(json, value, context);
        argument = value;
        break;
    }
    case ArgumentKind::Float: {
        float value = 0.0f;
        ReadField(json, value, context);
        argument = value;
        break;
    }
    case ArgumentKind::String: {
        std::string value;
        ReadField(json, value, context);
        argument = value;
        break;
    }
    }
    return !context.failed();
}

// The order matters: the method is looked up by component and name, the method found says which
// argument fits, and the target is deferred only once everything else holds.
void readCall(const Json& entry, PersistentCall& call, ArgumentKind valueKind, ReadContext& context) {
    if (!entry.is_object() || !entry.contains("target") || !entry.contains("component") || !entry.contains("method")) {
        context.Fail("expected {\"target\", \"component\", \"method\"} and an optional \"argument\"");
        return;
    }
    // Rejecting unknown keys catches a misspelled "argument", which would otherwise quietly pass
    // on the event's value.
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (it.key() != "target" && it.key() != "component" && it.key() != "method" && it.key() != "argument") {
            ReadContext::Scope scope(context, it.key());
            context.Fail("unknown field");
            return;
        }
    }
    {
        ReadContext::Scope scope(context, "component");
        ReadField(entry["component"], call.component, context);
        // The object's own type name is let through without a lookup among the components, since
        // it stands for the object itself.
        if (!context.failed() && call.component != MethodRegistry::objectTypeName && !ComponentRegistry::instance().Find(call.component)) {
            context.Fail("unknown component type \"" + call.component + "\"");
        }
    }
    if (!context.failed()) {
        ReadContext::Scope scope(context, "method");
        ReadField(entry["method"], call.method, context);
        if (!context.failed()) call.bound = MethodRegistry::instance().Find(call.component, call.method);
        if (!context.failed() && !call.bound) context.Fail("no method \"" + call.method + "\" of " + call.component + " can be bound");
    }
    if (context.failed()) return;
    const ArgumentKind wanted = call.bound->argument;
    // A written argument must suit the method, whatever the event passes. Without one, the method
    // must take nothing or exactly the event's kind: a slider's float cannot feed `SetIsOn`, but
    // with "argument": true the call is accepted.
    if (entry.contains("argument")) {
        ReadContext::Scope scope(context, "argument");
        readArgument(entry["argument"], wanted, call.argument, context);
    } else if (wanted != ArgumentKind::None && wanted != valueKind) {
        ReadContext::Scope scope(context, "method");
        context.Fail(call.method + " takes " + toString(wanted) + ": give it an \"argument\"");
    }
    if (context.failed()) return;

    ReadContext::Scope scope(context, "target");
    const Json& target = entry["target"];
    if (!target.is_string()) {
        context.Fail("expected the path of an object, got " + describeJson(target));
        return;
    }
    ReferenceResolver* references = context.references();
    if (!references) {
        context.Fail("references to objects are not possible here");
        return;
    }
    // The callback runs once the object is known, so only then can its component be checked. A
    // returned text is the error; an empty one means bound. It holds `call` by reference, so the
    // element must not move or go away before then. The location is taken now, while the scopes
    // are still open.
    references->Defer(target.get<std::string>(), [&call](GameObject& object) -> std::string {
        if (call.component != MethodRegistry::objectTypeName && !object.GetComponent(call.component)) {
            return "the object has no " + call.component;
        }
        call.target = &object;
        return {};
    }, context.Location());
}

} // namespace

// Replaces whatever `calls` held. After a failure the list keeps its full length, with the
// remaining entries left at their defaults.
void ReadPersistentCalls(const Json& json, std::vector<PersistentCall>& calls, ArgumentKind valueKind, ReadContext& context) {
    if (!json.is_array()) {
        context.Fail("expected a list of calls {\"target\", \"component\", \"method\", \"argument\"}, got " + describeJson(json));
        return;
    }
    // Sized first: the calls' targets are bound later, by address.
    calls.clear();
    calls.resize(json.size());
    for (size_t i = 0; i < json.size() && !context.failed(); ++i) {
        ReadContext::Scope scope(context, "[" + std::to_string(i) + "]");
        readCall(json[i], calls[i], valueKind, context);
    }
}

// Only the target refers to an object; the names, the argument and the registry's method stay as
// they are.
void RemapPersistentCalls(std::vector<PersistentCall>& calls, const RemapTable& table) {
    for (PersistentCall& call : calls) FieldCodec<Handle<GameObject>>::Remap(call.target, table);
}

void DescribePersistentCalls(Json& out, ArgumentKind valueKind) { out = Json{{"kind", "calls"}, {"passes", kindName(valueKind)}}; }

// Writes entries with the same keys `readCall` expects. `bound` is left out because reading finds
// it again from component and method.
void WritePersistentCalls(const std::vector<PersistentCall>& calls, Json& out) {
    out = Json::array();
    for (const PersistentCall& call : calls) {
        Json entry;
        FieldCodec<Handle<GameObject>>::Write(call.target, entry["target"]);
        entry["component"] = call.component;
        entry["method"] = call.method;
        // An empty argument is not written at all, since a missing "argument" is what tells the
        // reader to pass the event's value.
        std::visit([&](const auto& argument) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(argument)>, std::monostate>) entry["argument"] = argument;
        }, call.argument);
        out.push_back(std::move(entry));
    }
}

} // namespace detail

} // namespace platform
