#!/usr/bin/env bash
# Builds the fuzz targets (scripts/sanitized-build.sh) and runs each for a while:
#   bash scripts/fuzz.sh [SECONDS]   (default 60 per target)
# Each reader of designers' data starts from the matching files of data/ and tests/fixtures/,
# the record decoders from fuzz/corpus/secure_records, the map reader from fuzz/corpus/map_text
# and data/maps. Inputs that reach new code are kept in build-sanitize/fuzz-corpus/TARGET; a
# target's own output goes to build-sanitize/fuzz_TARGET.log and is shown only when it finds
# something, and the input that shows a fault to build-sanitize/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

# target: seed files
declare -A seeds=(
  [secure_records]="fuzz/corpus/secure_records/*"
  [map_text]="fuzz/corpus/map_text/* data/maps/*.tmj tests/fixtures/tilemap/maps/*.tmj tests/fixtures/designer_maps/maps/*.tmj tests/fixtures/designer_maps/level/*.tmj"
  [scene_file]="data/scenes/*.json data/templates/*.json tests/fixtures/scenes/*.json tests/fixtures/templates/*.json"
  [input_timeline]="tests/fixtures/input/*.json"
  [catalogue]="data/Data/*.json tests/fixtures/Data/*.json tests/fixtures/assets/*.json"
  [settings]="data/settings/*.json tests/fixtures/settings/*.json tests/fixtures/scene_manager/settings/*.json"
  [animation_controller]="data/animations/*.json tests/fixtures/animations/*.json"
  [sprite_sidecar]="data/sprites/*.json tests/fixtures/sprites/*.json"
)
targets=(secure_records map_text scene_file input_timeline catalogue settings animation_controller sprite_sidecar)

build_log=build-sanitize/fuzz-build.log
mkdir -p build-sanitize
bash scripts/sanitized-build.sh "${targets[@]/#/fuzz_}" >"$build_log" 2>&1 || {
  cat "$build_log"
  exit 1
}
for target in "${targets[@]}"; do
  corpus="build-sanitize/fuzz-corpus/$target"
  seed_folder="build-sanitize/fuzz-seeds/$target"
  mkdir -p "$corpus" "$seed_folder"
  # Seeds are named after their paths: data/ and tests/fixtures/ hold files of the same name.
  # shellcheck disable=SC2086  # the seed patterns are meant to expand
  for seed in ${seeds[$target]}; do cp "$seed" "$seed_folder/${seed//\//_}"; done
  log="build-sanitize/fuzz_$target.log"
  if ! ASAN_OPTIONS=detect_leaks=0 "build-sanitize/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix=build-sanitize/ "$corpus" "$seed_folder" >"$log" 2>&1; then
    cat "$log"
    echo "fuzz_$target: found a fault (its output is above)"
    exit 1
  fi
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$')
  echo "fuzz_$target: $runs runs in $seconds s, no fault found"
done
