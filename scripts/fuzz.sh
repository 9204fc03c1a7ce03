#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 10), all at
# once. Seeds come from fuzz/corpus/<target>; what a run finds is kept beside the build
# (build/fuzz/corpus/<target>), crashes go to build/fuzz/artifacts/<target>/.
#   scripts/fuzz.sh          short run, as CI does it
#   scripts/fuzz.sh 600      long run: ten minutes each
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
build="$(realpath -m "${VORNIX_FUZZ_BUILD_DIR:-build/fuzz}")"

VORNIX_FUZZ=1 scripts/deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DVORNIX_BUILD_FUZZ=ON >/dev/null
cmake --build "$build"

# The targets write their files into a folder of their own, removed afterwards.
scratch="$(mktemp -d "$([[ -w /dev/shm ]] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/vornix-fuzz.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT

targets=()
for seeds in fuzz/corpus/*/; do targets+=("$(basename "$seeds")"); done

pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/artifacts/$t" "$scratch/$t"
  TMPDIR="$scratch/$t" \
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:quarantine_size_mb=8" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    "$build/fuzz/$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=64 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$t/" "$build/corpus/$t" "$PWD/fuzz/corpus/$t" \
    >"$build/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/$t.log" | grep -o '[0-9]*$' || true)"
    echo "$t: ${runs:-?} runs in ${seconds} s, no failure"
  else
    failed=1
    echo "$t: FAILED (log: $build/$t.log; inputs: $build/artifacts/$t/)" >&2
    grep -E 'ERROR|property broken|runtime error|SUMMARY' "$build/$t.log" | head -20 >&2 || true
  fi
done
exit "$failed"
