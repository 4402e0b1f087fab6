#!/usr/bin/env bash
# Builds every libFuzzer target of fuzz/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, then runs each one for SECONDS
# (default 60) from its seeds in fuzz/corpus/<name>/ and prints the inputs it
# tried and its findings. Fails when any target has a finding. The targets
# run side by side, CORVANE_JOBS of them at a time.
#   scripts/fuzz.sh [SECONDS]
# A finding is kept as build-fuzz/findings/<name>/crash-* (or leak-*, ...);
# replay it with build-fuzz/fuzz/<name>_fuzz FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "usage: scripts/fuzz.sh [SECONDS]" >&2; exit 2; }
scripts/ensure-fuzz-deps.sh
jobs=${CORVANE_JOBS:-$(nproc)}
build=build-fuzz
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if [ ! -f "$build/CMakeCache.txt" ]; then
  if ! cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DCORVANE_WITH_QT=OFF -DCORVANE_FUZZ=ON \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >"$log" 2>&1; then
    cat "$log"
    exit 1
  fi
fi
if ! cmake --build "$build" --target fuzz_targets --parallel "$jobs" >"$log" 2>&1; then
  cat "$log"
  exit 1
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Runs one target from its seeds; its log is build-fuzz/<target>.log.
run_target() {
  local target=$1 name=${1%_fuzz}
  local seeds=fuzz/corpus/$name
  local corpus=$build/corpus/$name      # what the runs found, kept between runs
  local findings=$build/findings/$name
  rm -rf "$findings"
  mkdir -p "$corpus" "$findings" "$seeds"
  "$build/fuzz/$target" -max_total_time="$seconds" -max_len=16384 \
      -print_final_stats=1 -artifact_prefix="$findings/" \
      "$corpus" "$seeds" >"$build/$target.log" 2>&1 || true
}

# The targets run side by side, as many at once as the build's jobs.
targets=()
for source in fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_target "$target" &
  running=$((running + 1))
done
wait

status=0
for target in "${targets[@]}"; do
  name=${target%_fuzz}
  findings=$build/findings/$name
  run_log=$build/$target.log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run_log" | tail -1)
  found=$(find "$findings" -type f | wc -l)
  echo "$target: ${runs:-0} inputs tried in ${seconds} s, $found finding(s)"
  if [ -z "$runs" ] || [ "$found" -ne 0 ]; then
    status=1
    grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error|.*check failed)' "$run_log" | head -5 || true
    find "$findings" -type f -printf '  %p\n'
    [ -n "$runs" ] || tail -20 "$run_log"
  fi
done
exit $status
