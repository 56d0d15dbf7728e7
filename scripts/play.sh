#!/usr/bin/env bash
# Builds the game (optimised) and starts it in a window. Extra arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# A window needs a display; say how to play without one before building anything.
windowless=0
for arg in "$@"; do
  case "$arg" in
  --headless | --screenshot | --screenshot=* | --version | --help | -h | sim | pacing) windowless=1 ;;
  esac
done
if [ "$windowless" = 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  cat >&2 <<'HINT'
play.sh: no display (DISPLAY and WAYLAND_DISPLAY are not set), so no window can open. Without one:
  xvfb-run -a scripts/play.sh                     # the game in a virtual X server (package xvfb)
  scripts/play.sh --screenshot farm.png           # the farm's first frame as a picture
  scripts/play.sh --headless --script FILE        # play through driver commands (README, "Headless driver")
HINT
  exit 1
fi

"$root/scripts/setup.sh" "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DBEEFARM_TESTS=OFF
cmake --build "$root/build/release" --target beefarm
exec "$root/build/release/beefarm" "$@"
