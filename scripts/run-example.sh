#!/usr/bin/env bash
# Builds the program varo and recalculates one sample position in refresh mode,
# started as the host starts it, then says where the print list went.
#
#     bash scripts/run-example.sh [position 1..5]
#
# Works on a fresh Debian 12 machine: setup.sh installs what is missing. The
# samples are copied to build/example/, so the repository stays clean.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

POSITION=${1:-1}
case "$POSITION" in
  [1-5]) ;;
  *) echo "usage: $0 [position 1..5]" >&2; exit 2 ;;
esac

bash scripts/setup.sh

BUILD=build/release
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARO_TESTS=OFF >/dev/null
cmake --build "$BUILD" --target varo -j "$(nproc)"

# The host's tree: the module folder below EXEC, the position's files in the
# project folder.
RUN=$ROOT/build/example
rm -rf "$RUN"
mkdir -p "$RUN"
cp -r examples/NOVX-VARO "$RUN"/
cp examples/wand_0* "$RUN"/

OUT=$(EXEC="$RUN" "$ROOT/$BUILD/varo/varo" "$RUN/wand" 1 "$POSITION" plot -refresh) || true
# Position titles are host text (code page 850).
printf '%s\n' "$OUT" | iconv -f CP850 -t UTF-8 2>/dev/null || printf '%s\n' "$OUT"

OLI=$(printf '%s/wand_%02d.oli' "$RUN" "$POSITION")
if printf '%s' "$OUT" | grep -q -- '-> OK'; then
  echo "print list: $OLI"
else
  echo "recalculation failed; print list: $OLI" >&2
  exit 1
fi
