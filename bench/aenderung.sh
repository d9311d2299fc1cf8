#!/usr/bin/env bash
# Counts the instructions of one change of the input in the window, with the
# input unsaved, under callgrind, for the scaled positions given (1 and 2
# unless given), and tells the size of each position's input file; then,
# without callgrind, the processor time and the minor page faults of one
# change over ZEIT_MAL changes. Instruction counts repeat from run to run,
# unlike timings; page faults (the kernel's work for large blocks) are not
# instructions of the program.
#
#     bash bench/aenderung.sh [n ...]
#
# BUILD=... chooses another release tree; MAL=... the number of changes
# counted per callgrind run (5 unless set), ZEIT_MAL=... per timed run (200).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/positionen.sh
ziele_bauen varo_bench_aenderung
RUN=$PWD/build/aenderung
MAL=${MAL:-5}
ZEIT_MAL=${ZEIT_MAL:-200}
rm -rf "$RUN"
mkdir -p "$RUN"
POSITIONEN=("$@")
[ ${#POSITIONEN[@]} -gt 0 ] || POSITIONEN=(1 2)

printf '%-10s %12s %18s %12s %14s\n' position "input (B)" "one change (Ir)" "cpu (us)" "minor faults"
for n in "${POSITIONEN[@]}"; do
  mkdir -p "$RUN/$n"
  QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --toggle-collect=aendern \
    --callgrind-out-file="$RUN/$n.out" "$BUILD/bench/varo_bench_aenderung" "$RUN/$n" "$n" "$MAL" \
    >/dev/null 2>"$RUN/$n.log"
  summe=$(awk '/^(summary|totals):/ {print $2; exit}' "$RUN/$n.out")
  groesse=$(stat -c %s "$RUN/$n/aenderung_01.inp")
  read -r cpu fehler < <(QT_QPA_PLATFORM=offscreen "$BUILD/bench/varo_bench_aenderung" "$RUN/$n" "$n" "$ZEIT_MAL")
  printf '%-10s %12s %18s %12s %14s\n' "$n" "$groesse" $((summe / MAL)) "$cpu" "$fehler"
done
