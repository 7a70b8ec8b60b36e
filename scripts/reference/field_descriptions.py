"""Writes data/schema/descriptions.json: the `///` comment of every component type, record and
field the registry describes, read from the headers under src/. `platformer --components` and
the generated reference show them; the registry's description it reads gets them too, as
`platformer --components --json` gives them once the file is in the data folder.

A comment belongs to the class or the declaration right below it, and to the members right
after that differ from it only by a side (`limitCamPositionRight`, `limitCamPositionLeft`). A field's comment is found on the
type's class or one of its bases: on the member of the field's name (or with `m_` before it),
on the getter of a property, or on the member a `Reflect` names for it
(`r.Field("level", &World::listedLevels)`)."""

import json
import pathlib
import re
import sys

from registry_model import Registry

CLASS_START = re.compile(r"^\s*(?:template\s*<.*>\s*)?(?:class|struct)\s+(?:\[\[\w+\]\]\s*)?(\w+)\s*(?:final\s*)?(?::\s*([^{;]*))?\{?\s*$")
NAMED_FIELD = re.compile(r'\.(?:Field|Property)\(\s*"(\w+)"\s*,\s*&(\w+)::(\w+)')
ACCESS = re.compile(r"^(public|private|protected)\s*:")
ENUM = re.compile(r"^(?:PLATFORM_(?:NESTED_)?ENUM\(\s*|enum\s+class\s+)(\w+)")


class ClassComments:
    def __init__(self, bases):
        self.bases = bases
        self.description = ""
        self.members = {}


def strip_code(line):
    """The line without its string literals and `//` comments, for counting braces."""
    line = re.sub(r'"(?:[^"\\]|\\.)*"', '""', line)
    line = re.sub(r"'(?:[^'\\]|\\.)*'", "''", line)
    return line.split("//", 1)[0]


def declared_name(line):
    """The member or function a declaration line declares, or None."""
    head = re.split(r"[={;]", line, maxsplit=1)[0]
    if "(" in head:
        match = re.search(r"(~?\w+)\s*\(", head)
        name = match.group(1) if match else None
    else:
        names = re.findall(r"\w+", head)
        name = names[-1] if len(names) >= 2 else None
    if not name or name.isupper() or name in ("operator", "return"):
        return None
    return name


def base_names(text):
    names = []
    for base in (text or "").split(","):
        base = re.sub(r"<.*", "", base).strip()
        words = re.findall(r"[\w:]+", base)
        if words:
            names.append(words[-1].split("::")[-1])
    return names


SIDES = re.compile(r"Right|Left|Up|Down|Top|Bottom|Min|Max|X|Y")


def joined(comment):
    return re.sub(r"\s+", " ", " ".join(comment)).strip()


def read_header(path, classes, enums):
    lines = path.read_text(encoding="utf-8").splitlines()
    depth = 0
    stack = []  # (class comments, depth of its body)
    comment = []
    pending_class = None
    applied = None  # the comment that the declarations just above took
    for raw in lines:
        line = raw.strip()
        if line.startswith("///"):
            comment.append(line[3:].strip())
            applied = None
            continue
        if pending_class is None:
            match = CLASS_START.match(raw)
            if match and not line.endswith(";"):
                pending_class = ClassComments(base_names(match.group(2)))
                pending_class.description = joined(comment)
                classes.setdefault(match.group(1), pending_class)
                comment = []
        if (enum := ENUM.match(line)) and comment:
            enums.setdefault(enum.group(1), joined(comment))
        in_body = stack and depth == stack[-1][1]
        if in_body and pending_class is None:
            if not line or ACCESS.match(line):
                applied = None
            elif not line.startswith(("//", "#")):
                name = declared_name(line)
                side_of = name and SIDES.sub("", name)
                text = joined(comment) or (applied[0] if applied and side_of == applied[1] else "")
                if text and name:
                    stack[-1][0].members.setdefault(name, text)
                applied = (text, side_of) if text else None
            comment = []
        if not in_body and not line.startswith("//"):
            comment = []
        code = strip_code(raw)
        for char in code:
            if char == "{":
                depth += 1
                if pending_class is not None:
                    stack.append((pending_class, depth))
                    pending_class = None
            elif char == "}":
                if stack and stack[-1][1] == depth:
                    stack.pop()
                depth -= 1


def named_fields(sources):
    """(owner class, data name) to member name, for fields a Reflect names itself."""
    names = {}
    for path in sources:
        for owner_data_member in NAMED_FIELD.findall(path.read_text(encoding="utf-8")):
            data, owner, member = owner_data_member
            names[(owner, data)] = member
    return names


class Comments:
    def __init__(self, source_root):
        root = pathlib.Path(source_root)
        self.classes = {}
        self.enums = {}
        for header in sorted(root.rglob("*.h")):
            read_header(header, self.classes, self.enums)
        self.named = named_fields(sorted(root.rglob("*.h")) + sorted(root.rglob("*.cpp")))

    def lineage(self, name):
        seen, order, queue = set(), [], [name]
        while queue:
            current = queue.pop(0)
            if current in seen or current not in self.classes:
                continue
            seen.add(current)
            order.append(current)
            queue += self.classes[current].bases
        return order

    def of_type(self, name):
        found = self.classes.get(name)
        return found.description if found else ""

    def of_field(self, owner, field):
        for name in self.lineage(owner):
            members = self.classes[name].members
            for member in (self.named.get((owner, field)), self.named.get((name, field)), field, "m_" + field):
                if member and member in members:
                    return members[member]
        return ""


def value_comment(comments, value):
    """What a field's value kind says of itself: its enumeration's or record's comment."""
    if value["kind"] == "list":
        return value_comment(comments, value["element"])
    if value["kind"] == "enumeration":
        return comments.enums.get(value["name"], "")
    if value["kind"] == "record":
        return comments.of_type(value["name"])
    return ""


def describe(comments, name, fields):
    entry = {}
    if text := comments.of_type(name):
        entry["description"] = text
    notes = {field["name"]: comments.of_field(name, field["name"]) or value_comment(comments, field["value"]) for field in fields}
    entry["fields"] = {field: text for field, text in notes.items() if text}
    return entry


def descriptions(registry, comments):
    types = {t["name"]: describe(comments, t["name"], t["fields"]) for t in registry.sorted_types()}
    records = {name: describe(comments, name, record["fields"]) for name, record in registry.records()}
    return {"types": types, "records": records}


def apply(entry, described, fields, records):
    """Sets "description" as `platformer --components --json` does."""
    described.pop("description", None)
    if "description" in entry:
        described["description"] = entry["description"]
    for field in fields:
        field.pop("description", None)
        if field["name"] in entry["fields"]:
            field["description"] = entry["fields"][field["name"]]
        value = field["value"]
        while value["kind"] == "list":
            value = value["element"]
        if value["kind"] == "record":
            apply(records.get(value["name"], {"fields": {}}), value, value["fields"], records)


def main(components_json, source_root, out_path):
    with open(components_json, encoding="utf-8") as file:
        components = json.load(file)
    result = descriptions(Registry(components), Comments(source_root))
    with open(out_path, "w", encoding="utf-8") as out:
        json.dump(result, out, indent=1, ensure_ascii=False, sort_keys=True)
        out.write("\n")
    for type_ in components["types"]:
        apply(result["types"][type_["name"]], type_, type_["fields"], result["records"])
    with open(components_json, "w", encoding="utf-8") as file:
        json.dump(components, file, indent=2, ensure_ascii=False)


if __name__ == "__main__":
    main(*sys.argv[1:])
