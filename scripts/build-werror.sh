#!/usr/bin/env bash
# Builds everything (program, tests, tools, benchmarks) in build-werror/ with
# compiler warnings as errors. The normal build in build/ is left alone.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-deps.sh
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if [ ! -f build-werror/CMakeCache.txt ]; then
  if ! cmake -S . -B build-werror -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCORVANE_WERROR=ON >"$log" 2>&1; then
    cat "$log"
    exit 1
  fi
fi
if ! cmake --build build-werror --parallel "${CORVANE_JOBS:-$(nproc)}" \
    >"$log" 2>&1; then
  grep -E 'error|warning' "$log" | head -50
  exit 1
fi
