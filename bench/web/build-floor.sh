#!/usr/bin/env bash
# Builds the benchmark's floor page (floor.c) into BUILD/floor/ with the SDL that scripts/web.sh
# built for the game (the folder its CMake cache names) and the game's optimisation and link
# settings, so the two pages differ only by the game.
# Usage: bench/web/build-floor.sh [BUILD [OUT]]   (BUILD: the web build folder, build/web by default;
#        OUT: where the page goes, BUILD/floor by default)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build/web}"
deps="$(sed -n 's/^BEEFARM_WEB_DEPS:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null || true)"
[ -f "$deps/lib/libSDL2.a" ] || { echo "build-floor: no web SDL named in $build/CMakeCache.txt: run scripts/web.sh first" >&2; exit 1; }
out="${2:-$build/floor}"
mkdir -p "$out"
# emcc's JavaScript optimiser is written against acorn, which Debian keeps here.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
emcc -O2 -DNDEBUG "$here/floor.c" -I"$deps/include/SDL2" -I"$deps/include" "$deps/lib/libSDL2.a" \
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sEXIT_RUNTIME=0 \
  '-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=["$autoResumeAudioContext","$dynCall"]' \
  -o "$out/floor.js"
cp "$here/floor.html" "$out/index.html"
echo "build-floor: $out"
