#!/usr/bin/env bash
# Builds the whole system with address and UB sanitizers and runs every test.
# Exits non-zero when the build or any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

BUILD=build/test
JOBS=${VARO_JOBS:-$(nproc)}
# A compiler cache, where one is installed, makes a rebuild after a small
# change cheap; the base folder lets checkouts in other folders share it.
LAUNCHER=()
if command -v ccache >/dev/null 2>&1; then
  LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=$PWD
fi
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON \
      "${LAUNCHER[@]}" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" >/dev/null
cmake --build "$BUILD" -j "$JOBS"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
(cd "$BUILD" && ctest --output-on-failure -j "$JOBS")

[ "${VARO_NOFUZZ:-0}" = 1 ] || bash scripts/fuzz.sh 30
