"""Validates scene and template files against the scene schema, as an editor that reads JSON
Schema does: one line per file, "FILE: ok" or "FILE: WHERE: MESSAGE" for its first error by
position. The exit code is 1 when any file is refused."""

import json
import sys

import jsonschema


def first_error(validator, document):
    errors = sorted(validator.iter_errors(document), key=lambda e: (len(e.absolute_path), list(map(str, e.absolute_path))))
    if not errors:
        return None
    # The deepest error of the first one names the field, not the "if" around it.
    error = max(errors, key=lambda e: len(e.absolute_path))
    while error.context:
        error = max(error.context, key=lambda e: len(e.absolute_path))
    where = "/".join(str(step) for step in error.absolute_path) or "(top)"
    return f"{where}: {error.message}"


def check(validator, path):
    try:
        with open(path, encoding="utf-8") as file:
            document = json.load(file)
    except (OSError, ValueError) as problem:
        return f"not JSON: {problem}"
    return first_error(validator, document)


def main(schema_path, *paths):
    with open(schema_path, encoding="utf-8") as file:
        schema = json.load(file)
    validator = jsonschema.Draft202012Validator(schema)
    refused = False
    for path in paths:
        error = check(validator, path)
        refused = refused or error is not None
        print(f"{path}: {error or 'ok'}")
    return 1 if refused else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
