#!/usr/bin/env bash
# Takes docs/screenshots/main-window.png: the main window of the build in
# build/, on a new document, under a virtual X server with settings of its
# own (no start-up reminder).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-deps.sh xvfb xdotool imagemagick
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/corvane" "$work/data" "$work/run"
chmod 700 "$work/run"
printf '[Corvane]\nTemplateFile=/nonexistent/template.rdf\nUseTemplate=0\n' \
  >"$work/config/corvane/corvane.ini"
cat >"$work/shot.sh" <<SHOT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/run" HOME="$work"
"$PWD/build/corvane" &
pid=\$!
sleep 4
import -window "\$(xdotool search --name 'Corvane - NONAME' | head -1)" \
  "$PWD/docs/screenshots/main-window.png"
kill \$pid
SHOT
xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/shot.sh"
