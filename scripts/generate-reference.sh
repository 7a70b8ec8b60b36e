#!/usr/bin/env bash
# Regenerates the designers' reference from the component registry and the comments of the
# sources: data/schema/descriptions.json, docs/components.md,
# data/schema/scene.schema.json and data/maps/platformer.tiled-project, and names the schema in
# every shipped scene and template that lacks "$schema"; and from the templates and sprites, the
# map editor's object templates in data/maps/templates/. Run it after adding or changing a
# component, a field, its `///` comment, an enumeration, a template or a layer.
#
#   bash scripts/generate-reference.sh           rebuilds the game if needed, then writes the files
#   bash scripts/generate-reference.sh --check   writes nothing; exit code 1, naming each stale file
#
# PLATFORMER=path/to/platformer uses that executable instead of building build/src/app/platformer.
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-write}"
python=/usr/bin/python3
tools=scripts/reference

if [[ -z "${PLATFORMER:-}" ]]; then
  [[ -d build ]] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build --target platformer -j 8 >/dev/null
  PLATFORMER=build/src/app/platformer
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$PLATFORMER" --components --json > "$work/components.json"
# The types' and fields' comments from their headers, into the file and the description.
"$python" "$tools/field_descriptions.py" "$work/components.json" src "$work/descriptions.json"
"$python" "$tools/components_page.py" "$work/components.json" "$work/components.md"
"$python" "$tools/scene_schema.py" "$work/components.json" data "$work/scene.schema.json"
"$python" "$tools/tiled_project.py" "$work/components.json" "$work/platformer.tiled-project"

generated=(
  "descriptions.json:data/schema/descriptions.json"
  "components.md:docs/components.md"
  "scene.schema.json:data/schema/scene.schema.json"
  "platformer.tiled-project:data/maps/platformer.tiled-project"
)

# The editor's object templates for the templates a level places, with their pictures.
editor_templates=data/maps/templates
"$python" "$tools/editor_templates.py" data "$work/templates"

if [[ "$mode" == "--check" ]]; then
  stale=0
  if ! diff -r -q "$work/templates" "$editor_templates" >/dev/null 2>&1; then
    echo "$editor_templates is out of date with data/templates and data/sprites: run bash scripts/generate-reference.sh"
    stale=1
  fi
  for pair in "${generated[@]}"; do
    if ! cmp -s "$work/${pair%%:*}" "${pair#*:}"; then
      echo "${pair#*:} is out of date with the component registry: run bash scripts/generate-reference.sh"
      stale=1
    fi
  done
  if ! "$python" "$tools/name_schema.py" data --check; then
    echo "run bash scripts/generate-reference.sh to name the schema in them"
    stale=1
  fi
  exit "$stale"
fi

mkdir -p data/schema
rm -rf "$editor_templates"
cp -r "$work/templates" "$editor_templates"
for pair in "${generated[@]}"; do
  cp "$work/${pair%%:*}" "${pair#*:}"
done
"$python" "$tools/name_schema.py" data
