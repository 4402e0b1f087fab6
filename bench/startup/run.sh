#!/usr/bin/env bash
# Builds Corvane and the start-up benchmark, then runs it.
#   bench/startup/run.sh [runs]
# BUILD_DIR picks the build directory (default build/). Without a display
# the programs run under xvfb-run when it is there, else offscreen.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target corvane_startup_bench corvane_startup_baseline \
  --parallel "$(nproc)" >/dev/null
# corvane itself is built when its sources are there; the benchmark says so
# when it is not.
cmake --build "$build" --target corvane --parallel "$(nproc)" >/dev/null 2>&1 || true
bench=("$build/bench/startup/corvane_startup_bench" "$build/corvane" "${1:-15}")
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
  exec "${bench[@]}"
elif command -v xvfb-run >/dev/null; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "${bench[@]}"
else
  QT_QPA_PLATFORM=offscreen exec "${bench[@]}"
fi
