#pragma once

#include <string>

#include "platform/core/field_codec.h"

namespace platform {

class GameObject;

/// A reference to an object template by name, for data that outlives an engine (the catalogues
/// live for the process; template originals belong to the running engine). It is looked up in
/// the current engine's template library when used.
///
/// Written in data as the template's name, as {"template": "Name"}, or null (or "") for none.
struct TemplateReference {
    std::string name;

    bool empty() const { return name.empty(); }
    /// The template's original, or nullptr: quietly for an empty reference, after one error
    /// line naming the template when it cannot be loaded.
    const GameObject* Resolve() const;

    bool operator==(const TemplateReference&) const = default;
};

template <>
struct FieldCodec<TemplateReference> {
    static void Read(const Json& json, TemplateReference& value, ReadContext& context);
    static void Describe(Json& out) { DescribeKind(out, "template"); }
    static void Write(const TemplateReference& value, Json& out) { value.empty() ? WriteNull(out) : WriteText(out, value.name); }
};

} // namespace platform
