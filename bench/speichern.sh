#!/usr/bin/env bash
# Counts the instructions of writing the input file on a save, under
# callgrind, for the scaled positions 1 and 2: rendering the input once and
# writing those bytes (now) against rendering it twice, once for the next
# save's test and once into the file (before), and the window's whole save.
# Instruction counts repeat from run to run, unlike timings.
#
#     bash bench/speichern.sh [times]      # 5 saves per run unless given
#
# BUILD=... chooses another release tree. Both ways must write the same
# bytes: the script compares the two input files.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/positionen.sh
ziele_bauen varo_bench_speichern
RUN=$PWD/build/speichern
MAL=${1:-5}
rm -rf "$RUN"
mkdir -p "$RUN"

zaehlen() {   # kind position -> instructions per save
  local art=$1 n=$2 funktion
  case $art in
    einmal) funktion=speichernEinmal ;;
    zweimal) funktion=speichernZweimal ;;
    fenster) funktion=speichernFenster ;;
  esac
  mkdir -p "$RUN/$art"
  QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --toggle-collect="$funktion" \
    --callgrind-out-file="$RUN/$art.$n.out" "$BUILD/bench/varo_bench_speichern" "$art" "$RUN/$art" "$n" "$MAL" \
    >/dev/null 2>"$RUN/$art.$n.log"
  local summe
  summe=$(awk '/^(summary|totals):/ {print $2; exit}' "$RUN/$art.$n.out")
  echo $((summe / MAL))
}

printf '%-10s %16s %16s %8s %16s\n' position "zweimal (Ir)" "einmal (Ir)" ratio "fenster (Ir)"
for n in 1 2; do
  zwei=$(zaehlen zweimal "$n")
  cp "$RUN/zweimal/speichern_01.inp" "$RUN/zweimal.$n.inp"
  eins=$(zaehlen einmal "$n")
  cmp "$RUN/zweimal.$n.inp" "$RUN/einmal/speichern_01.inp"
  fenster=$(zaehlen fenster "$n")
  printf '%-10s %16s %16s %8s %16s\n' "$n" "$zwei" "$eins" "$(awk -v a="$zwei" -v b="$eins" 'BEGIN {printf "%.2f", a / b}')" "$fenster"
done
