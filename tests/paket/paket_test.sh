#!/usr/bin/env bash
# Builds the Debian package from a finished build folder, checks it as Debian's tools do, unpacks it
# into a scratch root and runs the programs from there: they must find their map, help and settings
# through their own location.
#   paket_test.sh BUILD_DIR VERSION
set -euo pipefail
build="$(cd "$1" && pwd)"
version="$2"
tmp="$(mktemp -d)"
gui_pid=
aufraeumen() {
  if [ -n "$gui_pid" ]; then kill "$gui_pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap aufraeumen EXIT
fehler() {
  echo "paket_test: $*" >&2
  exit 1
}

# ---- the package ----
cpack --config "$build/CPackConfig.cmake" -B "$tmp/paket" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; fehler "cpack failed"; }
deb="$tmp/paket/umbrix_${version}_amd64.deb"
[ -f "$deb" ] || fehler "no $(basename "$deb"): $(ls "$tmp/paket")"

dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$tmp/inhalt"
for f in /usr/bin/umbrix /usr/bin/umbrix-cli /usr/share/umbrix/coastUmx.dat /usr/share/umbrix/GrenzenUmx.dat \
  /usr/share/applications/umbrix.desktop /usr/share/metainfo/org.umbrix.umbrix.metainfo.xml \
  /usr/share/mime/packages/umbrix.xml /usr/share/man/man1/umbrix.1.gz /usr/share/man/man1/umbrix-cli.1.gz \
  /usr/share/bash-completion/completions/umbrix-cli /usr/share/doc/umbrix/copyright \
  /usr/share/doc/umbrix/changelog.gz /usr/share/doc/umbrix/html/de/index.html \
  /usr/share/doc/umbrix/html/en/index.html /usr/share/doc/umbrix/html/hilfe.css \
  /usr/share/icons/hicolor/scalable/apps/umbrix.svg \
  /usr/share/icons/hicolor/scalable/mimetypes/application-x-umbrix-dial.svg; do
  grep -qx "$f" "$tmp/inhalt" || fehler "the package lacks $f"
done
for g in 16 22 24 32 48 64 128 256; do
  for f in apps/umbrix mimetypes/application-x-umbrix-dial; do
    grep -qx "/usr/share/icons/hicolor/${g}x${g}/$f.png" "$tmp/inhalt" || fehler "no ${g}x${g} icon $f"
  done
done
# Nothing of the build tools or the tests.
if grep -E 'umbrix-handbuch|umbrix-symbolbild|_test|gtest' "$tmp/inhalt"; then fehler "stray files"; fi
# Dependencies as dpkg-shlibdeps found them.
abh="$(dpkg-deb -f "$deb" Depends)"
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6; do
  grep -q "$lib" <<<"$abh" || fehler "Depends lacks $lib: $abh"
done

# lintian's errors fail; its warnings are shown.
lintian --fail-on error --allow-root "$deb" >"$tmp/lintian.log" 2>&1 ||
  { cat "$tmp/lintian.log"; fehler "lintian reports errors"; }
cat "$tmp/lintian.log"

# ---- unpacked into a scratch root ----
root="$tmp/wurzel"
dpkg-deb -x "$deb" "$root"
bin="$root/usr/bin"
share="$root/usr/share"

desktop-file-validate "$share/applications/umbrix.desktop" || fehler "desktop entry"
[ -z "$(desktop-file-validate "$share/applications/umbrix.desktop")" ] || fehler "desktop entry hints"
# The desktop database that file managers read offers Umbrix for dial data files.
update-desktop-database "$share/applications"
grep -qx 'application/x-umbrix-dial=umbrix.desktop;' "$share/applications/mimeinfo.cache" ||
  fehler "the desktop entry does not open dial data files"
appstreamcli validate --no-net --strict --pedantic "$share/metainfo/org.umbrix.umbrix.metainfo.xml" >"$tmp/as.log" ||
  { cat "$tmp/as.log"; fehler "metainfo"; }
grep -q "<release version=\"$version\"" "$share/metainfo/org.umbrix.umbrix.metainfo.xml" ||
  fehler "metainfo lacks the release $version"
# The MIME database built from the package's XML knows *.umx with its icon.
update-mime-database "$share/mime" >/dev/null 2>&1
grep -q '^\(50:\)\?application/x-umbrix-dial:\*\.umx$' "$share/mime/globs2" "$share/mime/globs" ||
  fehler "no *.umx glob in the MIME database"
grep -qx 'application/x-umbrix-dial:application-x-umbrix-dial' "$share/mime/icons" ||
  fehler "no icon for the MIME type"

# Manual pages: no warnings from man and groff, and whatis entries.
for seite in umbrix umbrix-cli; do
  datei="$share/man/man1/$seite.1.gz"
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$datei" 2>"$tmp/man.err" >/dev/null
  [ ! -s "$tmp/man.err" ] || { cat "$tmp/man.err"; fehler "man warns about $seite.1"; }
  lexgrog "$datei" | grep -q "$seite - " || fehler "lexgrog finds no NAME in $seite.1"
done
LC_ALL=C.UTF-8 MANWIDTH=100 man -l "$share/man/man1/umbrix-cli.1.gz" 2>/dev/null | col -b >"$tmp/cli.txt"
for w in --config --set --lang --points-all --time-kind --max-distance 'convert IN.plt OUT.dxf'; do
  grep -qe "$w" "$tmp/cli.txt" || fehler "the rendered umbrix-cli page lacks $w"
done

# The installed programs, run from the scratch root.
"$bin/umbrix-cli" --help >"$tmp/hilfe.txt"
head -1 "$tmp/hilfe.txt" | grep -q '^Usage: umbrix-cli ' || fehler "umbrix-cli --help"
"$bin/umbrix" --help | head -1 | grep -q '^Usage: umbrix ' || fehler "umbrix --help"
mkdir "$tmp/arbeit"
cd "$tmp/arbeit"
karte=(--set Uhrtyp=h --set KartenOverlay=j --set Kuestenlinien=j --set Grenzen=j)
"$bin/umbrix-cli" "${karte[@]}" plot --out mit.plt >/dev/null 2>&1
"$bin/umbrix-cli" "${karte[@]}" plot --out bild.png >/dev/null 2>&1
[ -s bild.png ] || fehler "no picture from the installed umbrix-cli"
"$build/src/cli/umbrix-cli" "${karte[@]}" plot --out bau.plt >/dev/null 2>&1
cmp -s mit.plt bau.plt || fehler "the installed umbrix-cli draws another plot file than the built one"
# The map files come from share/umbrix beside the program's folder: without them the plot differs.
mv "$share/umbrix" "$tmp/karte-weg"
"$bin/umbrix-cli" "${karte[@]}" plot --out ohne.plt >/dev/null 2>&1 || true
mv "$tmp/karte-weg" "$share/umbrix"
[ "$(wc -c <mit.plt)" -gt "$(wc -c 2>/dev/null <ohne.plt || echo 0)" ] ||
  fehler "the installed umbrix-cli did not draw the installed map"

# Bash completion of commands, options, listed values and field names.
# The line is split into COMP_WORDS as bash does, at blanks and around '='.
vervollstaendigt() {
  bash -c 'source "$1"
    COMP_LINE=$2 COMP_POINT=${#2}
    read -ra COMP_WORDS <<<"${2//=/ = }"
    [[ $2 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _umbrix_cli
    echo "${COMPREPLY[*]}"' _ "$share/bash-completion/completions/umbrix-cli" "$1"
}
pruefen() {
  [ "$(vervollstaendigt "$1")" = "$2" ] || fehler "completion of \"$1\": \"$(vervollstaendigt "$1")\", not \"$2\""
}
pruefen "umbrix-cli pl" plot
pruefen "umbrix-cli --set Uhrtyp=h --set Schirm" "Schirmuhr="
pruefen "umbrix-cli --set Uhrtyp=" ""
pruefen "umbrix-cli --lang " "de en"
pruefen "umbrix-cli --set Uhrtyp=h --lang en plot --points" "--points --points-all"
pruefen "umbrix-cli --set Uhrtyp=h sun --time-kind " "apparent mean zone"
pruefen "umbrix-cli astro --" "--help"
[[ " $(vervollstaendigt "umbrix-cli table --kind ") " == *" eot-lon "*" symmetric "* ]] ||
  fehler "completion of table kinds: $(vervollstaendigt "umbrix-cli table --kind ")"

# The desktop program opens a dial data file given on its command line: it is then the first of the
# recent files kept beside the program.
"$bin/umbrix-cli" config --out "$bin/umx.ini" >/dev/null 2>&1
"$bin/umbrix-cli" --set Breite=12.5 config --out "$tmp/arbeit/meine Uhr.umx" >/dev/null 2>&1
QT_QPA_PLATFORM=offscreen "$bin/umbrix" "$tmp/arbeit/meine Uhr.umx" >"$tmp/gui.log" 2>&1 &
gui_pid=$!
for _ in $(seq 100); do
  if grep -q 'meine Uhr.umx' "$bin/umbrix-fenster.ini" 2>/dev/null; then break; fi
  kill -0 "$gui_pid" 2>/dev/null || { cat "$tmp/gui.log"; fehler "umbrix ended early"; }
  sleep 0.1
done
kill "$gui_pid" 2>/dev/null || true
wait "$gui_pid" 2>/dev/null || true
gui_pid=
grep -q 'meine Uhr.umx' "$bin/umbrix-fenster.ini" 2>/dev/null ||
  { cat "$tmp/gui.log"; fehler "umbrix FILE.umx did not open the file"; }
echo "paket_test: $(basename "$deb") passed"
