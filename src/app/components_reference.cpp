#include "app/components_reference.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "app/components.h"
#include "app/data_folder_check.h"
#include "app/error_line.h"
#include "app/game.h"
#include "platform/core/close_names.h"
#include "platform/core/data_folder.h"
#include "platform/core/layers.h"
#include "platform/core/registry.h"
#include "platform/physics/physics_settings.h"
#include "platform/ui/method_registry.h"

namespace app {

namespace {

using platform::ComponentRegistry;
using platform::Json;
using platform::TypeInfo;

/// An instance to read the defaults of `type`'s fields from: the type itself, or for an abstract
/// type its first concrete descendant by name.
std::unique_ptr<platform::Component> defaultsOf(const TypeInfo& type) {
    // An abstract type cannot be created, so a concrete descendant stands in; it has the inherited
    // fields too. With no such descendant the result is null, and the fields are described without
    // an instance.
    if (!type.isAbstract()) return type.Create();
    const ComponentRegistry& registry = ComponentRegistry::instance();
    for (const std::string& name : registry.names()) {
        const TypeInfo* candidate = registry.Find(name);
        if (candidate != &type && candidate->isA(type.name()) && !candidate->isAbstract()) return candidate->Create();
    }
    return nullptr;
}

Json layerNames() {
    Json layers = Json::array();
    for (int layer = 0; layer < platform::Layers::count; ++layer) {
        const std::string name = platform::Layers::LayerToName(layer);
        // Unnamed layers are left out but the number is kept, so the listed numbers may have gaps.
        if (!name.empty()) layers.push_back(Json{{"name", name}, {"number", layer}});
    }
    return layers;
}

Json methodsOf(std::string_view typeName) {
    Json methods = Json::array();
    for (const auto& [name, method] : platform::MethodRegistry::instance().MethodsOf(typeName))
        methods.push_back(Json{{"name", name}, {"argument", platform::kindName(method->argument)}});
    return methods;
}

/// The comments of the types, records and fields from their headers, which
/// scripts/generate-reference.sh keeps in the data folder; none when the file is not there.
Json headerComments() {
    Json comments;
    std::string error;
    if (!platform::DataFolder::ReadOptionalJson(platform::DataFolder::Resolve("schema/descriptions.json"), comments, error) && !error.empty())
        PrintError(error + ": the reference goes without its descriptions");
    return comments.is_object() ? comments : Json::object();
}

/// Sets "description" on `entry` and on each of `fields` that its comments (an entry of
/// descriptions.json) describe, and on the fields of the records they hold.
void addDescriptions(const Json& comments, const Json& entry, Json& described, Json& fields);

void describeRecords(const Json& allComments, Json& value) {
    if (value["kind"] == "list") return describeRecords(allComments, value["element"]);
    if (value["kind"] != "record") return;
    const Json& records = allComments.value("records", Json::object());
    const std::string name = value["name"];
    addDescriptions(allComments, records.contains(name) ? records[name] : Json::object(), value, value["fields"]);
}

void addDescriptions(const Json& allComments, const Json& entry, Json& described, Json& fields) {
    if (entry.contains("description")) described["description"] = entry["description"];
    const Json& notes = entry.value("fields", Json::object());
    for (Json& field : fields) {
        if (notes.contains(field["name"].get<std::string>())) field["description"] = notes[field["name"].get<std::string>()];
        describeRecords(allComments, field["value"]);
    }
}

Json describeType(const TypeInfo& type, const Json& comments) {
    Json fields = Json::array();
    const auto defaults = defaultsOf(type);
    for (const auto& field : type.fields()) {
        if (type.base() && type.base()->field(field.name)) continue;
        platform::DescribeField(field, defaults.get(), fields.emplace_back());
    }
    Json described{{"name", type.name()},
                   {"base", type.base() ? Json(type.base()->name()) : Json(nullptr)},
                   {"folder", type.folder()},
                   {"abstract", type.isAbstract()},
                   {"inScenes", !type.isAbstract() && type.name() != "Transform"}};
    const Json& types = comments.value("types", Json::object());
    addDescriptions(comments, types.contains(type.name()) ? types[type.name()] : Json::object(), described, fields);
    described["fields"] = std::move(fields);
    described["methods"] = methodsOf(type.name());
    return described;
}

// Calls itself for the element of a list, so a list of integers reads "list of whole number from 0
// to 5". A kind without a branch of its own is printed under its kind name.
std::string valueText(const Json& value) {
    const std::string kind = value["kind"];
    if (kind == "integer") return "whole number from " + value["minimum"].dump() + " to " + value["maximum"].dump();
    if (kind == "enumeration") {
        std::string names;
        for (const Json& entry : value["values"])
            names += (names.empty() ? "" : ", ") + entry["name"].get<std::string>() + " = " + entry["value"].dump();
        return "enumeration " + value["name"].get<std::string>() + " (" + names + ")";
    }
    if (kind == "list") return "list of " + valueText(value["element"]);
    if (kind == "record") return "record " + value["name"].get<std::string>();
    if (kind == "component") return value["component"].get<std::string>() + " reference";
    if (kind == "object") return "object reference";
    if (kind == "calls") return "calls (an event passing " + value["passes"].get<std::string>() + ")";
    return kind;
}

void writeFields(const Json& fields, const std::string& indent, std::ostream& out) {
    for (const Json& field : fields) {
        const Json& value = field["value"];
        out << indent << field["name"].get<std::string>() << ": " << valueText(value);
        if (field.contains("default")) out << " = " << field["default"].dump();
        out << "\n";
        if (field.contains("description")) out << indent << "    " << field["description"].get<std::string>() << "\n";
        const Json* record = value["kind"] == "list" ? &value["element"] : &value;
        if ((*record)["kind"] == "record") writeFields((*record)["fields"], indent + "    ", out);
    }
}

// An argument of "none" prints as empty brackets: methods A with "none" and B with "x" give "A(),
// B(x)".
std::string methodsText(const Json& methods) {
    std::string text;
    for (const Json& method : methods) {
        const std::string argument = method["argument"];
        text += (text.empty() ? "" : ", ") + method["name"].get<std::string>() + "(" + (argument == "none" ? "" : argument) + ")";
    }
    return text;
}

} // namespace

Json DescribeComponents(const std::string& typeName) {
    RegisterAllComponents();
    const ComponentRegistry& registry = ComponentRegistry::instance();
    const Json comments = headerComments();
    Json types = Json::array();
    for (const std::string& name : registry.names())
        if (typeName.empty() || name == typeName) types.push_back(describeType(*registry.Find(name), comments));
    return Json{{"types", std::move(types)}, {"objectMethods", methodsOf(platform::MethodRegistry::objectTypeName)}, {"layers", layerNames()}};
}

void WriteComponentsText(const Json& description, std::ostream& out) {
    for (const Json& type : description["types"]) {
        out << type["name"].get<std::string>();
        if (!type["base"].is_null()) out << " : " << type["base"].get<std::string>();
        if (type["abstract"]) out << " (abstract)";
        out << "    [" << type["folder"].get<std::string>() << "]\n";
        if (type.contains("description")) out << "    " << type["description"].get<std::string>() << "\n";
        writeFields(type["fields"], "    ", out);
        if (!type["methods"].empty()) out << "    methods: " << methodsText(type["methods"]) << "\n";
    }
    out << "GameObject methods: " << methodsText(description["objectMethods"]) << "\n";
}

int RunComponentsReference(const Options& options) {
    if (!UseDataFolder(options.dataDir)) return BadInput;
    platform::PhysicsSettings::Load();
    const Json description = DescribeComponents(options.componentType);
    if (!options.componentType.empty() && description["types"].empty()) {
        PrintError("no component type is named '" + options.componentType + "' (see --components)" +
                   platform::DidYouMean(options.componentType, ComponentRegistry::instance().names()));
        return BadInput;
    }
    if (options.json) std::cout << description.dump(2) << "\n";
    else WriteComponentsText(description, std::cout);
    return Success;
}

} // namespace app
