#!/usr/bin/env bash
# The desktop entry, the AppStream metainfo, the MIME type and the manual
# pages pass the checks of their own tools.
set -euo pipefail
src=$1
fail=0
check() {
  local what=$1
  shift
  local out
  if ! out=$("$@" 2>&1); then
    echo "FAIL $what:"
    echo "$out"
    fail=1
  else
    echo "ok   $what"
  fi
}
check "desktop entry" desktop-file-validate "$src/desktop/org.corvane.corvane.desktop"
check "metainfo" appstreamcli validate --no-net "$src/desktop/org.corvane.corvane.metainfo.xml"
# Pedantic too: any remark, even a pedantic one, fails.
metainfo_remarks() {
  local out
  out=$(appstreamcli validate --pedantic --no-net "$src/desktop/org.corvane.corvane.metainfo.xml" 2>&1) || true
  if grep -qE '^[EWIP]: ' <<<"$out"; then
    echo "$out"
    return 1
  fi
}
check "metainfo, pedantic" metainfo_remarks
licence() {
  local metainfo=$src/desktop/org.corvane.corvane.metainfo.xml
  grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" &&
    grep -q '<developer_name>Corvane developers</developer_name>' "$metainfo" &&
    ! grep -q '<url type="homepage">' "$metainfo" &&
    grep -q 'GNU GENERAL PUBLIC LICENSE' "$src/LICENSE" &&
    grep -q 'Version 3' "$src/LICENSE"
}
check "metainfo licence and developer" licence
check "MIME type" xmllint --noout "$src/desktop/org.corvane.corvane.mime.xml"
check "scalable icon" xmllint --noout "$src/desktop/org.corvane.corvane.svg"
for page in "$src"/man/*.1; do
  # man prints its formatter's warnings on standard error.
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "FAIL manual page $(basename "$page"):"
    echo "$warnings"
    fail=1
  else
    echo "ok   manual page $(basename "$page")"
  fi
done
# What the manual page and the README must tell an operator who installs,
# removes or sets up the program.
says() {
  local file=$1 what=$2
  shift 2
  local text
  text=$(tr -s ' \n' ' ' <"$src/$file")
  for phrase in "$@"; do
    if ! grep -qF -- "$phrase" <<<"$text"; then
      echo "FAIL $file does not name $what ($phrase)"
      fail=1
      return
    fi
  done
  echo "ok   $file names $what"
}
says man/corvane.1 "the backups folder" "corvane/backups/" "XDG_DATA_HOME"
says man/corvane.1 "the serial-port groups" ".B dialout" ".B uucp"
says README.md "the removal of an install" "install_manifest.txt"
says README.md "the serial-port groups" "\`dialout\` on Debian" "\`uucp\` on Arch"
exit $fail
