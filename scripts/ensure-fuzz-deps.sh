#!/usr/bin/env bash
# Installs what the fuzz targets need besides the usual build packages (clang
# with libFuzzer and the sanitizer runtimes), when any is missing.
set -euo pipefail
exec "$(dirname "$0")/ensure-deps.sh" clang llvm libclang-rt-14-dev
