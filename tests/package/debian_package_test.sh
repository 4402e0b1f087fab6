#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks it: its files,
# its control fields, and that the desktop recognises a radio data file by
# its name and by its content once the package's MIME type is installed.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/corvane_*.deb)

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for expected in \
  ./usr/bin/corvane ./usr/bin/corvane-radio-sim \
  ./usr/share/applications/org.corvane.corvane.desktop \
  ./usr/share/metainfo/org.corvane.corvane.metainfo.xml \
  ./usr/share/mime/packages/org.corvane.corvane.xml \
  ./usr/share/icons/hicolor/scalable/apps/org.corvane.corvane.svg \
  ./usr/share/man/man1/corvane.1.gz ./usr/share/man/man1/corvane-radio-sim.1.gz \
  ./usr/share/doc/corvane/copyright ./usr/share/doc/corvane/changelog.gz \
  ./usr/share/doc/corvane/README.md \
  ./usr/share/doc/corvane/screenshots/main-window.png; do
  grep -qxF "$expected" <<<"$files" || fail "the package lacks $expected"
done
for size in 16 22 24 32 48 64 128 256; do
  grep -qxF "./usr/share/icons/hicolor/${size}x${size}/apps/org.corvane.corvane.png" <<<"$files" ||
    fail "the package lacks the ${size}x${size} icon"
done
if [ -x "$build/corvane-cli" ]; then
  grep -qxF ./usr/bin/corvane-cli <<<"$files" || fail "the package lacks corvane-cli"
fi
if grep -E '_tests$|/include/|\.a$' <<<"$files"; then fail "the package holds build files"; fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = corvane ] || fail "Package is $(field Package)"
[ "$(field Section)" = hamradio ] || fail "Section is $(field Section)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is $(field Architecture)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Version)" ] || fail "no Version"
depends=$(field Depends)
for lib in libc6 libstdc++6 libqt6widgets6 libqt6core6 libcups2; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
# No maintainer scripts: the databases are refreshed by their own triggers.
for script in postinst postrm preinst prerm; do
  if dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -qx "./$script"; then
    fail "the package has a $script script"
  fi
done

root="$work/root"
dpkg -x "$deb" "$root"
update-mime-database "$root/usr/share/mime" >/dev/null 2>&1
# A radio data file: the signature, the radio type, and the rest of its
# 10429 bytes.
printf 'RDF\0FT51' >"$work/club.rdf"
head -c $((10429 - 8)) /dev/zero >>"$work/club.rdf"
cp "$work/club.rdf" "$work/club-without-extension"
echo '<?xml version="1.0"?><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"/>' >"$work/notes.rdf"
type_of() {
  XDG_DATA_DIRS="$root/usr/share:/usr/share" XDG_DATA_HOME="$work/nothing" \
    gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
[ "$(type_of "$work/club.rdf")" = application/x-ft51-rdf ] ||
  fail "club.rdf is $(type_of "$work/club.rdf")"
[ "$(type_of "$work/club-without-extension")" = application/x-ft51-rdf ] ||
  fail "the file without extension is $(type_of "$work/club-without-extension")"
[ "$(type_of "$work/notes.rdf")" != application/x-ft51-rdf ] ||
  fail "an RDF/XML file is taken for a radio data file"
echo "ok: $(basename "$deb"), Depends: $depends"
