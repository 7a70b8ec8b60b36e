"""Gives every shipped scene and template a "$schema" key naming the scene schema, as the first
key, leaving the rest of each file as it is written. With --check, only lists the files that lack
it (exit code 1 when there are any)."""

import pathlib
import re
import sys

SCHEMA = "../schema/scene.schema.json"


def named(text):
    return re.match(r'\s*\{\s*"\$schema"\s*:', text) is not None


def with_schema(text):
    opening = re.match(r"(\s*\{)(\s*)", text)
    space = opening.group(2)
    separator = space if space else " "
    return opening.group(1) + space + f'"$schema": "{SCHEMA}",' + separator + text[opening.end():]


def main(data, *flags):
    check = "--check" in flags
    lacking = []
    for folder in ("scenes", "templates"):
        for path in sorted((pathlib.Path(data) / folder).glob("*.json")):
            text = path.read_text(encoding="utf-8")
            if named(text):
                continue
            lacking.append(path)
            if not check:
                path.write_text(with_schema(text), encoding="utf-8")
    if check:
        for path in lacking:
            print(f"{path} does not name its schema with \"$schema\"")
    return 1 if check and lacking else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
