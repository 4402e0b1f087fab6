#!/usr/bin/env bash
# Builds Corvane with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs every test there. Any finding fails its test.
# Arguments go to ctest (for example -R Merge).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-deps.sh
jobs=${CORVANE_JOBS:-$(nproc)}
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if [ ! -f build-asan/CMakeCache.txt ]; then
  if ! cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
      -DCMAKE_SHARED_LINKER_FLAGS="$flags" >"$log" 2>&1; then
    cat "$log"
    exit 1
  fi
fi
if ! cmake --build build-asan --parallel "$jobs" >"$log" 2>&1; then
  cat "$log"
  exit 1
fi
# Leaks inside the libraries Corvane runs on (fonts, the toolkit's caches kept
# until exit) are theirs; a leak in Corvane's own code still fails.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd build-asan
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs" "$@"
