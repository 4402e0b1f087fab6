#!/usr/bin/env bash
# Installs the Debian packages Corvane needs to build and test, when any is missing.
# Packages named as arguments are installed as well (scripts/ensure-fuzz-deps.sh).
set -euo pipefail
packages=(build-essential cmake pkg-config googletest libgtest-dev libgmock-dev
          qt6-base-dev qt6-base-dev-tools libgl-dev fonts-dejavu-core
          desktop-file-utils appstream libxml2-utils man-db dpkg-dev
          shared-mime-info libglib2.0-bin poppler-utils python3 clang-format
          libcups2-dev cups cups-client cups-bsd printer-driver-cups-pdf
          lintian gettext fonts-ipafont-gothic qt6-translations-l10n "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}" >/dev/null
fi
