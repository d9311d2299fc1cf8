#!/usr/bin/env bash
# Counts the instructions of one change of the input in the window, with the
# input unsaved, under callgrind, for the scaled positions given (1 and 2
# unless given), and tells the size of each position's input file.
# Instruction counts repeat from run to run, unlike timings.
#
#     bash bench/aenderung.sh [n ...]
#
# BUILD=... chooses another release tree; MAL=... the number of changes
# counted per run (5 unless set).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build/release}
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARO_TESTS=OFF >/dev/null
fi
cmake --build "$BUILD" --target varo_bench_aenderung -j 4 >/dev/null
RUN=$PWD/build/aenderung
MAL=${MAL:-5}
rm -rf "$RUN"
mkdir -p "$RUN"
POSITIONEN=("$@")
[ ${#POSITIONEN[@]} -gt 0 ] || POSITIONEN=(1 2)

printf '%-10s %12s %18s\n' position "input (B)" "one change (Ir)"
for n in "${POSITIONEN[@]}"; do
  mkdir -p "$RUN/$n"
  QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --toggle-collect=aendern \
    --callgrind-out-file="$RUN/$n.out" "$BUILD/bench/varo_bench_aenderung" "$RUN/$n" "$n" "$MAL" \
    >/dev/null 2>"$RUN/$n.log"
  summe=$(awk '/^(summary|totals):/ {print $2; exit}' "$RUN/$n.out")
  groesse=$(stat -c %s "$RUN/$n/aenderung_01.inp")
  printf '%-10s %12s %18s\n' "$n" "$groesse" $((summe / MAL))
done
