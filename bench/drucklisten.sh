#!/usr/bin/env bash
# Recalculates the five samples and the scaled positions 1 and 2 with the
# program in refresh mode and keeps or compares their print lists byte for
# byte: run "keep" on the unchanged code, then "compare" after each change.
#
#     bash bench/drucklisten.sh keep <folder>       # print lists into <folder>
#     bash bench/drucklisten.sh compare <folder>    # compare against <folder>
#
# Uses the release tree build/release (BUILD=... for another one) and builds
# varo and varo_bench_position there. The positions are recalculated in
# build/drucklisten/, the same folder every time, so that nothing but the
# program can make two print lists differ.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

MODE=${1:-}
ZIEL=${2:-}
case "$MODE" in
  keep|compare) ;;
  *) echo "usage: $0 keep|compare <folder>" >&2; exit 2 ;;
esac
[ -n "$ZIEL" ] || { echo "usage: $0 keep|compare <folder>" >&2; exit 2; }

source bench/positionen.sh
RUN=$ROOT/build/drucklisten
positionen_anlegen "$RUN"

# project:process pairs of every position
POSITIONEN="wand:1 wand:2 wand:3 wand:4 wand:5 gross:1 gross:2"
for pos in $POSITIONEN; do
  projekt=${pos%%:*}
  nr=${pos##*:}
  out=$(cd "$RUN" && EXEC="$RUN" QT_QPA_PLATFORM= "$ROOT/$BUILD/varo/varo" "$RUN/$projekt" 1 "$nr" plot -refresh) || true
  if ! printf '%s' "$out" | grep -q -- '-> OK'; then
    echo "$projekt $nr: the recalculation failed" >&2
    printf '%s\n' "$out" >&2
    exit 1
  fi
done

fehler=0
if [ "$MODE" = keep ]; then
  mkdir -p "$ZIEL"
  cp "$RUN"/*.oli "$RUN"/gross_*.inp "$ZIEL"/
  echo "kept $(ls "$ZIEL"/*.oli | wc -l) print lists in $ZIEL"
else
  for f in "$RUN"/gross_*.inp; do
    if ! cmp -s "$f" "$ZIEL/$(basename "$f")"; then
      echo "input $(basename "$f") differs from the kept one: the generator changed" >&2
      fehler=1
    fi
  done
  for f in "$ZIEL"/*.oli; do
    name=$(basename "$f")
    if [ ! -f "$RUN/$name" ]; then
      echo "$name: missing" >&2
      fehler=1
    elif cmp -s "$f" "$RUN/$name"; then
      echo "$name: same"
    else
      echo "$name: DIFFERS ($(cmp "$f" "$RUN/$name" 2>&1 | head -1))" >&2
      fehler=1
    fi
  done
  [ $fehler -eq 0 ] && echo "all print lists byte for byte the same"
fi
exit $fehler
