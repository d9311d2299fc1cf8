#!/usr/bin/env bash
# Builds the program in the release tree, lays out the samples and the scaled
# positions 1 and 2 in build/verhaeltnisse/ and prints the whole-process
# ratios of their recalculations against the program's quickest exit.
#
#     bash bench/verhaeltnisse.sh [rounds]      # 5 rounds unless given
#
# BUILD=... chooses another release tree.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD=${BUILD:-build/release}
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARO_TESTS=OFF >/dev/null
fi
cmake --build "$BUILD" --target varo varo_bench_position varo_bench_prozesse -j 4 >/dev/null

RUN=$ROOT/build/verhaeltnisse
rm -rf "$RUN"
mkdir -p "$RUN"
cp -r examples/NOVX-VARO "$RUN"/
cp examples/wand_0* "$RUN"/
"$BUILD/bench/varo_bench_position" "$RUN" 1 2
"$BUILD/bench/varo_bench_prozesse" "$ROOT/$BUILD/varo/varo" "$RUN" "${1:-5}"
