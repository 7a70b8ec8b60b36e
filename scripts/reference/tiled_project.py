"""Writes data/maps/platformer.tiled-project, whose custom property types are the component
types (a class each, with its fields as members) and their enumerations (enum types), so that
a designer adds a component to a map object as one property and picks its fields from a list.
The map loader reads such a property as the "Component.field" properties it stands for. Each
class and member also carries its comment from the source as "description"."""

import json
import sys

from play_command import COMMANDS
from registry_model import Registry

# How a member of each value kind is typed in the editor; values of the kinds not listed are
# typed as text, written as a scene file writes them ("[0.7, 1.45]" for a vector).
MEMBER_TYPES = {"bool": "bool", "integer": "int", "number": "float", "rotation": "float", "color": "color", "object": "object", "component": "object"}
PLAIN_TEXT_KINDS = {"text", "sprite", "sound clip", "animator controller", "template", "sorting layer"}


def color_text(rgba):
    channels = [round(max(0.0, min(1.0, channel)) * 255) for channel in (rgba + [1.0])[:4]]
    red, green, blue, alpha = channels
    return f"#{alpha:02x}{red:02x}{green:02x}{blue:02x}"


def member_value(kind, default):
    if kind == "color":
        return color_text(default) if isinstance(default, list) else ""
    if kind in ("object", "component"):
        return 0
    if kind in MEMBER_TYPES:
        return default if default is not None else 0
    if kind in PLAIN_TEXT_KINDS:
        return default if isinstance(default, str) else ""
    return json.dumps(default) if default is not None else ""


def member(registry, field):
    value = field["value"]
    kind = value["kind"]
    default = field.get("default")
    if kind == "enumeration":
        entry = {"name": field["name"], "propertyType": registry.enum_name(value), "type": "string", "value": default if isinstance(default, str) else value["values"][0]["name"]}
    else:
        entry = {"name": field["name"], "type": MEMBER_TYPES.get(kind, "string"), "value": member_value(kind, default)}
    if "description" in field:
        entry["description"] = field["description"]
    return entry


def project(registry):
    types = []
    for name, enumeration in registry.enumerations():
        types.append({"name": name, "type": "enum", "storageType": "string", "values": [entry["name"] for entry in enumeration["values"]], "valuesAsFlags": False})
    for type_ in registry.scene_types():
        members = [member(registry, field) for field in registry.all_fields(type_)]
        class_type = {"name": type_["name"], "type": "class", "color": "#ff808080", "drawFill": True, "useAs": ["property"], "members": members}
        if "description" in type_:
            class_type["description"] = type_["description"]
        types.append(class_type)
    return {
        "automappingRulesFile": "",
        "commands": COMMANDS,
        "extensionsPath": "extensions",
        "folders": ["."],
        "propertyTypes": [{"id": index, **property_type} for index, property_type in enumerate(types, start=1)],
    }


def main(components_json, out_path):
    with open(out_path, "w", encoding="utf-8") as out:
        json.dump(project(Registry.load(components_json)), out, indent=4, ensure_ascii=False)
        out.write("\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
