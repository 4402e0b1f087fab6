#!/usr/bin/env bash
# Builds the Debian package from the build folder and lets lintian check it:
# any error or warning fails, and so does any missing hardening of the
# binaries (which lintian reports at the level of information only).
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb=$(ls "$work"/out/corvane_*.deb)

# Tags fail nothing by themselves (--fail-on none): lintian ends non-zero
# only when it cannot check the package. It says on standard error that it
# runs as root, as CI does.
if ! lintian --fail-on none --display-info --no-tag-display-limit "$deb" \
    >"$work/tags" 2>"$work/stderr"; then
  cat "$work/stderr"
  echo "FAIL: lintian cannot check the package"
  exit 1
fi
cat "$work/tags"
if grep -E '^[EW]: |hardening-' "$work/tags" >"$work/bad"; then
  echo "FAIL: lintian finds $(wc -l <"$work/bad") problem(s):"
  cat "$work/bad"
  exit 1
fi
echo "ok: lintian finds no error, no warning and no missing hardening in $(basename "$deb")"
