#!/usr/bin/env bash
# Runs each libFuzzer harness of tests/fuzz for the given number of seconds
# (default 30) after replaying this project's regression inputs:
#
#     bash scripts/fuzz.sh [seconds]
#
# Builds them with clang in build/fuzz. Without clang or its fuzzer runtime it
# says so and ends successfully. Exits non-zero on a finding; the reproducer
# is then written to build/fuzz/ as crash-* / leak-* / timeout-*.
set -euo pipefail
cd "$(dirname "$0")/.."
SEKUNDEN=${1:-30}

if ! command -v clang++ >/dev/null 2>&1 ||
   [ ! -f "$(clang++ -print-resource-dir)/lib/linux/libclang_rt.fuzzer-x86_64.a" ]; then
  echo "fuzz: clang++ or its libFuzzer runtime is not installed, fuzzing skipped"
  exit 0
fi

BUILD=build/fuzz
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
      -DVARO_FUZZ=ON -DVARO_TESTS=OFF -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" >/dev/null
cmake --build "$BUILD" -j "$(nproc)" --target fuzz_eingabe fuzz_erddr_datei fuzz_zamexport \
      fuzz_txbpuffer fuzz_schnitt fuzz_saat

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# harness, then its seed folders: the first is the working corpus. GRENZE
# (MB, optional) makes any single block above it a finding.
lauf() {
  local harness=$1; shift
  local grenze=()
  [ -n "${GRENZE:-}" ] && grenze=(-malloc_limit_mb="$GRENZE")
  local korpus="$BUILD/korpus_$harness"
  rm -rf "$korpus"
  mkdir -p "$korpus"
  echo "fuzz: $harness, regression inputs"
  "$BUILD/tests/fuzz/$harness" "${grenze[@]}" tests/fuzz/regression/* tests/fuzz/regression_zxp/* \
    >/dev/null 2>"$BUILD/$harness.log" ||
    { cat "$BUILD/$harness.log"; return 1; }
  echo "fuzz: $harness, $SEKUNDEN s"
  (cd "$BUILD" && "./tests/fuzz/$harness" -seed=1 -max_total_time="$SEKUNDEN" -timeout=60 \
     -rss_limit_mb=2048 "${grenze[@]}" -print_final_stats=1 "korpus_$harness" "${@/#/../../}" \
     2>"$harness.log") ||
    { tail -60 "$BUILD/$harness.log"; return 1; }
  grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb|^#[0-9]+ *DONE" "$BUILD/$harness.log" || true
}

lauf fuzz_eingabe examples examples/NOVX-VARO
lauf fuzz_erddr_datei tests/fuzz/seeds_erddr

# The exchange-format readers: seeds written by this program's writers, and
# no block may be larger than what a damaged file of a few kB could justify.
rm -rf "$BUILD/saat"
"$BUILD/tests/fuzz/fuzz_saat" "$BUILD/saat"
GRENZE=64 lauf fuzz_zamexport "$BUILD/saat/zxp"
GRENZE=64 lauf fuzz_txbpuffer "$BUILD/saat/txb"
GRENZE=64 lauf fuzz_schnitt "$BUILD/saat/schnitt"
