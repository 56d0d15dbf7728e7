#!/usr/bin/env bash
# Builds the game (optimised) and starts it in a window. Extra arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DBEEFARM_TESTS=OFF
cmake --build "$root/build/release" --target beefarm
exec "$root/build/release/beefarm" "$@"
