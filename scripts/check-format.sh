#!/usr/bin/env bash
# Checks that every tracked C++ file is formatted as .clang-format says;
# lists the files that are not and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files '*.cpp' '*.h')
[ -n "$files" ] || exit 0
# shellcheck disable=SC2086
clang-format --dry-run -Werror $files
