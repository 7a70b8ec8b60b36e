"""Writes data/schema/scene.schema.json, the JSON Schema (draft 2020-12) of scene and template
files: the object keys, each component type with its own fields and their value types, the
enumerations by name, and the layer and template names of the data folder."""

import json
import pathlib
import sys

from registry_model import Registry, value_text

NUMBERS = {"type": "number"}
NAME_OR_NONE = {"type": ["string", "null"]}
REFERENCE = {
    "anyOf": [
        {"type": "string", "description": "the path of an object of the file, \"Root/Child\""},
        {"type": "null"},
        {"type": "object", "properties": {"template": {"type": "string"}}, "required": ["template"], "additionalProperties": False},
    ]
}
ROTATION = {"anyOf": [NUMBERS, {"type": "array", "items": NUMBERS, "minItems": 3, "maxItems": 3}], "description": "degrees about z, or Euler angles [x, y, z]"}
VECTOR3 = {"type": "array", "items": NUMBERS, "minItems": 2, "maxItems": 3}
SIMPLE = {
    "bool": {"type": "boolean"},
    "text": {"type": "string"},
    "vector2": {"type": "array", "items": NUMBERS, "minItems": 2, "maxItems": 2},
    "vector3": VECTOR3,
    "color": {
        "anyOf": [
            {"type": "string", "pattern": "^#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"},
            {"type": "array", "items": NUMBERS, "minItems": 3, "maxItems": 4},
        ]
    },
    "rotation": ROTATION,
    "rect": {"type": "array", "items": NUMBERS, "minItems": 4, "maxItems": 4},
    "object": REFERENCE,
    "component": REFERENCE,
    "template": {"anyOf": [NAME_OR_NONE, REFERENCE["anyOf"][2]]},
    "sprite": NAME_OR_NONE,
    "sound clip": NAME_OR_NONE,
    "animator controller": NAME_OR_NONE,
    "sorting layer": {"type": "string"},
    "any": {},
}


def value_schema(registry, value):
    kind = value["kind"]
    if kind == "integer":
        return {"type": "integer", "minimum": value["minimum"], "maximum": value["maximum"]}
    if kind == "number":
        return {"type": "number", "minimum": -value["magnitude"], "maximum": value["magnitude"]}
    if kind == "enumeration":
        return {"$ref": "#/$defs/enumerations/" + registry.enum_name(value)}
    if kind == "record":
        return {"$ref": "#/$defs/records/" + value["name"]}
    if kind == "list":
        return {"type": "array", "items": value_schema(registry, value["element"])}
    if kind == "calls":
        return {"type": "array", "items": {"$ref": "#/$defs/call"}}
    return dict(SIMPLE[kind])


def fields_schema(registry, fields):
    properties = {}
    for field in fields:
        schema = value_schema(registry, field["value"])
        kind = value_text(registry, field["value"])
        schema["description"] = f"{field['description']} ({kind})" if "description" in field else kind
        if "default" in field:
            schema["default"] = field["default"]
        properties[field["name"]] = schema
    return properties


def component_schema(registry, type_):
    properties = {"type": {"const": type_["name"]}}
    properties.update(fields_schema(registry, registry.all_fields(type_)))
    component = {"type": "object", "properties": properties, "additionalProperties": False}
    if "description" in type_:
        component["description"] = type_["description"]
    return component


def call_schema(registry):
    targets = ["GameObject"] + [t["name"] for t in registry.sorted_types() if t["methods"]]
    return {
        "type": "object",
        "properties": {
            "target": {"type": "string", "description": "the path of the object whose method runs"},
            "component": {"enum": targets},
            "method": {"type": "string"},
            "argument": {"type": ["boolean", "number", "string"]},
        },
        "required": ["target", "component", "method"],
        "additionalProperties": False,
    }


def template_names(data):
    return sorted(path.stem for path in (data / "templates").glob("*.json"))


def object_schema(registry, data):
    return {
        "type": "object",
        "properties": {
            "name": {"type": "string", "default": "GameObject"},
            "tag": {"type": "string", "default": "Untagged"},
            "layer": {"anyOf": [{"enum": registry.layer_names}, {"type": "integer", "minimum": 0, "maximum": 31}], "default": "Default"},
            "active": {"type": "boolean", "default": True},
            "position": dict(VECTOR3, default=[0, 0, 0]),
            "rotation": dict(ROTATION, default=0),
            "scale": dict(VECTOR3, default=[1, 1, 1]),
            "template": {"enum": template_names(data), "description": "start from a copy of this template"},
            "components": {"type": "array", "items": {"$ref": "#/$defs/component"}},
            "children": {"type": "array", "items": {"$ref": "#/$defs/object"}},
        },
        "additionalProperties": False,
    }


def schema(registry, data):
    scene_types = registry.scene_types()
    component = {
        "type": "object",
        "properties": {"type": {"enum": [t["name"] for t in scene_types]}},
        "required": ["type"],
        "allOf": [
            {"if": {"properties": {"type": {"const": t["name"]}}}, "then": {"$ref": "#/$defs/components/" + t["name"]}}
            for t in scene_types
        ],
    }
    enumerations = {
        name: {"enum": [entry["name"] for entry in e["values"]] + [entry["value"] for entry in e["values"]]}
        for name, e in registry.enumerations()
    }
    records = {
        name: {"type": "object", "properties": fields_schema(registry, record["fields"]), "additionalProperties": False}
        | ({"description": record["description"]} if "description" in record else {})
        for name, record in registry.records()
    }
    return {
        "$schema": "https://json-schema.org/draft/2020-12/schema",
        "title": "A scene or template file of the game",
        "description": "Generated by bash scripts/generate-reference.sh; docs/scene-files.md tells how the files are written.",
        "type": "object",
        "properties": {
            "$schema": {"type": "string"},
            "objects": {"type": "array", "items": {"$ref": "#/$defs/object"}},
        },
        "required": ["objects"],
        "additionalProperties": False,
        "$defs": {
            "object": object_schema(registry, data),
            "component": component,
            "components": {t["name"]: component_schema(registry, t) for t in scene_types},
            "call": call_schema(registry),
            "records": records,
            "enumerations": enumerations,
        },
    }


def main(components_json, data, out_path):
    document = schema(Registry.load(components_json), pathlib.Path(data))
    with open(out_path, "w", encoding="utf-8") as out:
        json.dump(document, out, indent=1, ensure_ascii=False)
        out.write("\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
