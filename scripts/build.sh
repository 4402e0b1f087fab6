#!/usr/bin/env bash
# Configures (once) and builds Corvane in build/. Quiet unless something goes wrong.
# CORVANE_JOBS sets how many compilers run at once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if [ ! -f build/CMakeCache.txt ]; then
  if ! cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$log" 2>&1; then
    cat "$log"
    exit 1
  fi
fi
if ! cmake --build build --parallel "${CORVANE_JOBS:-$(nproc)}" >"$log" 2>&1; then
  cat "$log"
  exit 1
fi
grep -E 'warning:' "$log" || true
