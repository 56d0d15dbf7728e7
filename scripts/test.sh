#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors,
# and runs the whole suite; then builds the Debian package and lints it (when lintian is there),
# and builds the web version and runs its tests in headless Chromium. Arguments go to ctest; with
# any, only ctest runs (BEEFARM_WEB_TESTS=1 adds the web part, BEEFARM_WEB_TESTS=0 always leaves it out).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" "$root/build/test" -DCMAKE_BUILD_TYPE=Debug -DBEEFARM_SANITIZE=ON -DBEEFARM_TESTS=ON -DBEEFARM_WERROR=ON
cmake --build "$root/build/test"
(
  export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
  ctest --test-dir "$root/build/test" --output-on-failure -j"$(nproc)" "$@"
)
# The package is a second, optimised build with the distribution's flags (minutes, not a
# ctest test); only for the whole suite, not when ctest was asked for a part of it.
if [ $# -eq 0 ]; then
  if command -v lintian >/dev/null; then
    "$root/scripts/package.sh" --check -DBEEFARM_WERROR=ON
  else
    echo "lintian is not installed: the Debian package is not checked" >&2
  fi
fi
# The web version, built and played in headless Chromium (minutes too, likewise).
web="${BEEFARM_WEB_TESTS:-$([ $# -eq 0 ] && echo 1 || echo 0)}"
if [ "$web" = 1 ]; then
  if [ -x "$root/scripts/web.sh" ]; then
    "$root/scripts/web.sh"
    "$root/tests/web/run.sh"
  else
    echo "test.sh: no scripts/web.sh in this tree: the browser tests did not run" >&2
  fi
fi
