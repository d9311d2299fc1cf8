# Sourced by the bench scripts, from the repository's top folder: builds the
# given targets in the release tree $BUILD (build/release unless set) and
# lays out the samples and the scaled positions 1 and 2 in a fresh folder.
#
#     ziele_bauen <target> ...
#     positionen_anlegen <folder> <target> ...

BUILD=${BUILD:-build/release}

ziele_bauen() {
  if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARO_TESTS=OFF >/dev/null
  fi
  cmake --build "$BUILD" --target "$@" -j 4 >/dev/null
}

positionen_anlegen() {
  local ordner=$1
  shift
  ziele_bauen varo varo_bench_position "$@"
  rm -rf "$ordner"
  mkdir -p "$ordner"
  cp -r examples/NOVX-VARO "$ordner"/
  cp examples/wand_0* "$ordner"/
  "$BUILD/bench/varo_bench_position" "$ordner" 1 2
}
