#!/usr/bin/env bash
# Writes every dial kind in every output format with umbrix-cli, or compares two such sets.
#
#   tests/ausgaben_vergleich.sh write CLI DIR     all kinds as .png .svg .pdf .plt .dxf and point lists
#   tests/ausgaben_vergleich.sh compare DIR1 DIR2 byte for byte; lists what differs, exit 1 if anything
#
# Use it around a change that must not alter any output: write with the old build, write with the new
# one, compare.
set -euo pipefail

kinds=(
  "h:Uhrtyp=h"
  "v:Uhrtyp=v"
  "i:Uhrtyp=i Inklination=40 Wandabweichung=20"
  "sh:Uhrtyp=h Schirmuhr=j"
  "sv:Uhrtyp=v Schirmuhr=j Wandabweichung=-15"
  "si:Uhrtyp=i Schirmuhr=j Inklination=30"
  "vs:Uhrtyp=v Breite=-34 Laenge=-151 Zonenmeridian=-150"
  "hkarte:Uhrtyp=h KartenOverlay=j Grenzen=j Kuestenlinien=j"
  "q0:Uhrtyp=q Quadrantart=0"
  "qg:Uhrtyp=q Quadrantart=0 Datumsskala=2 MitAzimut=j"
  "q1:Uhrtyp=q Quadrantart=1 Expertenmodus=j"
  "q2:Uhrtyp=q Quadrantart=2 Expertenmodus=j"
  "a0:Uhrtyp=a AzimutArt=0"
  "a1:Uhrtyp=a AzimutArt=1"
  "z0:Uhrtyp=z Zylinderart=0"
  "z1:Uhrtyp=z Zylinderart=1 Expertenmodus=j"
  "z2:Uhrtyp=z Zylinderart=2 Expertenmodus=j"
  "k:Uhrtyp=k"
  "b:Uhrtyp=b"
  "r:Uhrtyp=r"
  "rk:Uhrtyp=r Korrekturanzeige=j"
  "c:Uhrtyp=c Expertenmodus=j"
  "m:Uhrtyp=m Expertenmodus=j"
  "w:Uhrtyp=w"
  "p:Uhrtyp=p"
  "f:Uhrtyp=f"
)
formats=(png svg pdf plt dxf)

write() {
  local cli=$1 dir=$2
  mkdir -p "$dir"
  local entry name sets args f
  for entry in "${kinds[@]}"; do
    name=${entry%%:*}
    sets=${entry#*:}
    args=()
    for s in $sets; do args+=(--set "$s"); done
    for lang in de en; do
      for f in "${formats[@]}"; do
        (cd "$dir" && "$cli" "${args[@]}" --lang "$lang" plot --out "$name.$lang.$f" \
          --table "$name.$lang.$f.txt" >"$name.$lang.$f.out" 2>&1 || echo "exit $?" >>"$name.$lang.$f.out")
      done
      (cd "$dir" && "$cli" "${args[@]}" --lang "$lang" plot --points "$name.$lang.csv" \
        --points-all >"$name.$lang.csv.out" 2>&1 || echo "exit $?" >>"$name.$lang.csv.out")
    done
  done
  # A PDF's font objects come in any order: what it draws is compared instead.
  for f in "$dir"/*.pdf; do
    [ -e "$f" ] && python3 "$(dirname "$0")/pdf_inhalt.py" "$f" >"$f.inhalt" && rm "$f"
  done
  return 0
}

compare() {
  local a=$1 b=$2 rc=0 f
  for f in $( (cd "$a" && ls; cd "$b" && ls) | sort -u); do
    if [ ! -e "$a/$f" ] || [ ! -e "$b/$f" ]; then
      echo "only in one set: $f"
      rc=1
    elif ! cmp -s "$a/$f" "$b/$f"; then
      echo "differs: $f"
      rc=1
    fi
  done
  [ $rc -eq 0 ] && echo "all $(ls "$a" | wc -l) files identical"
  return $rc
}

case "${1:-}" in
write) write "$(realpath "$2")" "$3" ;;
compare) compare "$2" "$3" ;;
*)
  echo "usage: $0 write CLI DIR | compare DIR1 DIR2" >&2
  exit 2
  ;;
esac
