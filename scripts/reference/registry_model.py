"""The component types as `platformer --components --json` describes them, with the names the
generated files give their enumerations."""

import json


class Registry:
    def __init__(self, description):
        self.types = {t["name"]: t for t in description["types"]}
        self.object_methods = description["objectMethods"]
        self.layer_names = [layer["name"] for layer in description["layers"]]
        self.enum_names = _name_enumerations(self.types)

    @classmethod
    def load(cls, path):
        with open(path, encoding="utf-8") as file:
            return cls(json.load(file))

    def sorted_types(self):
        return [self.types[name] for name in sorted(self.types)]

    def scene_types(self):
        """The types a scene file may name in a component's "type"."""
        return [t for t in self.sorted_types() if t["inScenes"]]

    def all_fields(self, type_):
        """The fields of a type and of its bases, the bases' first."""
        chain = []
        while type_ is not None:
            chain.append(type_)
            type_ = self.types.get(type_["base"]) if type_["base"] else None
        return [field for t in reversed(chain) for field in t["fields"]]

    def enum_name(self, value):
        return self.enum_names[_enum_key(value)]

    def enumerations(self):
        """(name, description) of every enumeration a field uses, sorted by name."""
        found = {}
        for owner, value in _values(self.types):
            if value["kind"] == "enumeration":
                found.setdefault(self.enum_name(value), value)
        return sorted(found.items())

    def records(self):
        """(name, description) of every record a field holds, sorted by name."""
        found = {}
        for owner, value in _values(self.types):
            if value["kind"] == "record":
                found.setdefault(value["name"], value)
        return sorted(found.items())


def _enum_key(value):
    return value["name"], json.dumps(value["values"])


def _values(types):
    """(owner name, value description) of every field, record fields and list elements included."""
    def walk(owner, value):
        yield owner, value
        if value["kind"] == "list":
            yield from walk(owner, value["element"])
        elif value["kind"] == "record":
            for field in value["fields"]:
                yield from walk(value["name"], field["value"])
    for name in sorted(types):
        for field in types[name]["fields"]:
            yield from walk(name, field["value"])


def _name_enumerations(types):
    """An enumeration keeps its own name unless enumerations of other values share it; then each
    is named after the first type (by name) that holds it: "WinLevel.ActivatorOfAction"."""
    owners = {}
    for owner, value in _values(types):
        if value["kind"] == "enumeration":
            owners.setdefault(_enum_key(value), owner)
    by_name = {}
    for key in owners:
        by_name.setdefault(key[0], []).append(key)
    names = {}
    for name, keys in by_name.items():
        for key in keys:
            names[key] = name if len(keys) == 1 else owners[key] + "." + name
    return names


def value_text(registry, value):
    """A value type as designers read it."""
    kind = value["kind"]
    if kind == "integer":
        return "whole number"
    if kind == "enumeration":
        return registry.enum_name(value)
    if kind == "list":
        return "list of " + value_text(registry, value["element"])
    if kind == "record":
        return value["name"]
    if kind == "component":
        return value["component"] + " reference"
    if kind == "object":
        return "object reference"
    if kind == "calls":
        passes = value["passes"]
        return "calls" if passes == "none" else "calls (passing a " + passes + ")"
    return kind
