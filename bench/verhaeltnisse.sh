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
source bench/positionen.sh
RUN=$ROOT/build/verhaeltnisse
positionen_anlegen "$RUN" varo_bench_prozesse
"$BUILD/bench/varo_bench_prozesse" "$ROOT/$BUILD/varo/varo" "$RUN" "${1:-5}"
