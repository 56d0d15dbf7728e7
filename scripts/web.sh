#!/usr/bin/env bash
# Builds the game for the browser into build/web/dist/, a folder of static files.
# Usage: scripts/web.sh            install what is missing, build the libraries once, build the game
#        scripts/web.sh --serve    the same, then serve build/web/dist on 127.0.0.1 (PORT, default 8080)
#        JOBS=N scripts/web.sh     at most N compilers at once (default: the cores, up to 8)
#
# SDL2 and its add-ons are built for the web from Debian's source packages into a cache folder
# (BEEFARM_WEB_CACHE, default ${XDG_CACHE_HOME:-~/.cache}/beefarm-web), keyed by the package
# versions and the build flags, and reused while those stay the same. Emscripten's own ports
# would download them at build time, which these machines cannot.
set -euo pipefail

serve=0
for arg in "$@"; do
  case "$arg" in
    --serve) serve=1 ;;
    -h|--help) sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown argument $arg" >&2; exit 2 ;;
  esac
done

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/web"
dist="$build/dist"
# JOBS: how many compilers at once (a machine shared with others wants fewer).
jobs="${JOBS:-$(nproc)}"
[ -z "${JOBS:-}" ] && [ "$jobs" -gt 8 ] && jobs=8

# --- Debian packages: the compiler, the header-only libraries, the fonts --------------------------
PACKAGES=(
  emscripten binaryen cmake ninja-build dpkg-dev python3 nodejs node-acorn
  nlohmann-json3-dev libfmt-dev libspdlog-dev libfast-float-dev fonts-dejavu-core python3-fonttools
)
"$root/scripts/install-packages.sh" "${PACKAGES[@]}"

# emcc's JavaScript optimiser is written against acorn, which Debian keeps here.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# --- The libraries, from Debian's source packages, once per key ----------------------------------
cache_root="${BEEFARM_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/beefarm-web}"
apt_dir="$cache_root/apt"
SOURCES=(zlib freetype libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer)
LIB_CFLAGS="-O2"
# Bumped when the recipe below changes in a way the versions do not show.
RECIPE=3

# A private package list of source packages, made from the machine's own package sources, so the
# system's lists stay as they were and no host is named here.
apt_opts=(
  -o "Dir::Etc::SourceList=$apt_dir/none.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o Debug::NoLocking=1
)
make_source_lists() {
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  : > "$apt_dir/none.list"
  rm -f "$apt_dir/sources.list.d/"*
  local f n=0
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    n=$((n + 1))
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" > "$apt_dir/sources.list.d/src$n.list"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    n=$((n + 1))
    sed 's/^Types:.*/Types: deb-src/' "$f" > "$apt_dir/sources.list.d/src$n.sources"
  done
  apt-get "${apt_opts[@]}" update >"$apt_dir/update.log" 2>&1 || { cat "$apt_dir/update.log" >&2; exit 1; }
}

# The source versions Debian offers now; the cache key is made from them.
source_versions() {
  local s
  for s in "${SOURCES[@]}"; do
    apt-cache "${apt_opts[@]}" showsrc "$s" | sed -n 's/^Version: //p' | sort -V | tail -1 | sed "s/^/$s=/"
  done
}

if [ ! -f "$apt_dir/lists/.made" ] || [ -z "$(find "$apt_dir/lists/.made" -mmin -1440 2>/dev/null)" ]; then
  make_source_lists
  touch "$apt_dir/lists/.made"
fi
versions="$(source_versions)"
# sed reads it all: head would close the pipe early, and emcc fails on the broken pipe.
emcc_version="$(emcc --version | sed -n 1p)"
key="$(printf '%s\n' "$versions" "$emcc_version" "$LIB_CFLAGS" "recipe $RECIPE" | sha256sum | cut -c1-16)"
prefix="$cache_root/$key"

build_libraries() {
  local work="$cache_root/work-$key"
  rm -rf "$work" "$prefix.partial"
  mkdir -p "$work" "$prefix.partial"
  local p="$prefix.partial"
  echo "Building the web libraries into $prefix (once for these versions)"
  (cd "$work" && apt-get "${apt_opts[@]}" source --download-only "${SOURCES[@]}" >"$work/source.log" 2>&1) \
    || { cat "$work/source.log" >&2; exit 1; }
  local dsc
  for dsc in "$work"/*.dsc; do (cd "$work" && dpkg-source -x --no-check "$dsc" >/dev/null); done
  # SDL_image's SVG rasteriser strokes the last dash of a dashed line without working out its
  # segments' directions first, so it draws from whatever the memory held before: stray
  # lines across the empty bee stocks' dashed arches. Worked out as for every other dash.
  local svgrast; svgrast="$(find "$work" -path '*libsdl2-image-*' -name nanosvgrast.h | head -1)"
  sed -i 's/^\(\t*\)if (r->npoints > 1 \&\& dashState)$/\1if (r->npoints > 1 \&\& dashState \&\& (nsvg__prepareStroke(r, miterLimit, lineJoin), 1))/' "$svgrast"
  grep -q 'dashState && (nsvg__prepareStroke' "$svgrast" || { echo "web.sh: $svgrast: the dash fix no longer applies" >&2; exit 1; }
  src() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }
  local cm=(-G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_C_FLAGS_RELEASE=$LIB_CFLAGS" "-DCMAKE_INSTALL_PREFIX=$p"
            "-DCMAKE_FIND_ROOT_PATH=$p" "-DCMAKE_PREFIX_PATH=$p" -DBUILD_SHARED_LIBS=OFF)

  # zlib: a handful of C files, compiled as they are.
  local z; z="$(src zlib)"
  mkdir -p "$p/include" "$p/lib" "$work/zlib-obj"
  local c
  for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil; do
    emcc $LIB_CFLAGS -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "$z/$c.c" -o "$work/zlib-obj/$c.o"
  done
  emar rcs "$p/lib/libz.a" "$work/zlib-obj/"*.o
  cp "$z/zlib.h" "$p/include/"
  # As ./configure would: the header says what the library was built with, or z_off_t is
  # 32 bits wide in the callers and 64 in the library.
  sed -e 's|^#ifdef HAVE_UNISTD_H .*|#if 1|' -e 's|^#ifdef HAVE_STDARG_H .*|#if 1|' "$z/zconf.h" > "$p/include/zconf.h"

  # freetype against that zlib: its own gzip copy would clash with it (crc32_combine twice).
  emcmake cmake -S "$(src freetype)" -B "$work/b-freetype" "${cm[@]}" -DFT_REQUIRE_ZLIB=ON \
    "-DZLIB_LIBRARY=$p/lib/libz.a" "-DZLIB_INCLUDE_DIR=$p/include" \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON >"$work/freetype.log"
  cmake --build "$work/b-freetype" -j "$jobs" >>"$work/freetype.log" && cmake --install "$work/b-freetype" >>"$work/freetype.log"

  emcmake cmake -S "$(src libsdl2)" -B "$work/b-sdl2" "${cm[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF >"$work/sdl2.log"
  cmake --build "$work/b-sdl2" -j "$jobs" >>"$work/sdl2.log" && cmake --install "$work/b-sdl2" >>"$work/sdl2.log"

  emcmake cmake -S "$(src libsdl2-ttf)" -B "$work/b-ttf" "${cm[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_SAMPLES=OFF "-DFREETYPE_LIBRARY=$p/lib/libfreetype.a" "-DFREETYPE_INCLUDE_DIRS=$p/include/freetype2" >"$work/ttf.log"
  cmake --build "$work/b-ttf" -j "$jobs" >>"$work/ttf.log" && cmake --install "$work/b-ttf" >>"$work/ttf.log"

  # Pictures are SVG; PNG is written (screenshots) through the built-in encoder.
  local off=""
  for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI TGA TIF WEBP XCF XPM XV; do off="$off -DSDL2IMAGE_$f=OFF"; done
  # shellcheck disable=SC2086
  emcmake cmake -S "$(src libsdl2-image)" -B "$work/b-image" "${cm[@]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_BACKEND_STB=ON $off >"$work/image.log"
  cmake --build "$work/b-image" -j "$jobs" >>"$work/image.log" && cmake --install "$work/b-image" >>"$work/image.log"

  # Sounds are made at start-up as WAV in memory: no decoders.
  emcmake cmake -S "$(src libsdl2-mixer)" -B "$work/b-mixer" "${cm[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_WAVE=ON >"$work/mixer.log"
  cmake --build "$work/b-mixer" -j "$jobs" >>"$work/mixer.log" && cmake --install "$work/b-mixer" >>"$work/mixer.log"

  printf '%s\n' "$versions" "$emcc_version" "$LIB_CFLAGS" "recipe $RECIPE" > "$p/KEY"
  rm -rf "$prefix"
  mv "$p" "$prefix"
  rm -rf "$work"
}

if [ ! -f "$prefix/KEY" ]; then
  build_libraries
else
  echo "Web libraries: $prefix"
fi

# --- The game ------------------------------------------------------------------------------------
mkdir -p "$build"
emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DBEEFARM_WEB_DEPS=$prefix" \
  -DBEEFARM_TESTS=OFF >"$build.configure.log" 2>&1 || { cat "$build.configure.log" >&2; exit 1; }
cmake --build "$build" -j "$jobs" --target beefarm_web
# Last, once every other file is there: the manifest, the icons, and the service worker that
# keeps this build's files.
"$root/web/finish-dist.sh" "$dist"
echo "Built $dist"
ls -l "$dist"

if [ "$serve" -eq 1 ]; then
  port="${PORT:-8080}"
  echo "Serving $dist at http://127.0.0.1:$port/"
  exec python3 "$root/web/serve.py" "$dist" "$port"
fi
