#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a while: bash scripts/fuzz.sh [SECONDS]
# (default 20). New inputs that reach new code are kept in build-fuzz/corpus/; the fuzzer's
# own output goes to build-fuzz/*.log and is shown only when it finds something, and the input
# that shows a fault to build-fuzz/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLATFORMER_FUZZ=ON \
  -DPLATFORMER_TESTS=OFF -DPLATFORMER_BENCHMARKS=OFF >/dev/null
targets=(secure_records map_text)
cmake --build build-fuzz -j "$(nproc)" ${targets[@]/#/--target fuzz_} >build-fuzz/build.log 2>&1 || {
  cat build-fuzz/build.log
  exit 1
}
for target in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$target"
  log="build-fuzz/fuzz_$target.log"
  if ! "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix=build-fuzz/ \
    "build-fuzz/corpus/$target" "fuzz/corpus/$target" >"$log" 2>&1; then
    cat "$log"
    echo "fuzz_$target: found a fault (its output is above)"
    exit 1
  fi
  echo "fuzz_$target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log"), nothing found"
done
