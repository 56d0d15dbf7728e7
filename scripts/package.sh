#!/usr/bin/env bash
# Builds the game (optimised) and makes a Debian package of it in build/release; prints the
# package's name, its declared dependencies and its files.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DBEEFARM_TESTS=OFF
cmake --build "$root/build/release" --target beefarm
(cd "$root/build/release" && cpack -G DEB)
deb="$(ls -t "$root"/build/release/beefarm_*.deb | head -n 1)"
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Depends
dpkg-deb --contents "$deb"
