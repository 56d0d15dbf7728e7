#!/usr/bin/env bash
# Builds the game as Debian builds its packages (the distribution's hardening flags from
# dpkg-buildflags, the binary in /usr/games, stripped) and makes a Debian package of it in
# build/package; prints the package's name, its declared dependencies and its files.
# Usage: scripts/package.sh [--check] [extra cmake arguments...]
#   --check  then lints the package (lintian: no E: or W: tag passes) and fails when the binary
#            or the manual page names a folder of this machine (the source or the build folder).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/package"
check=0
if [ "${1:-}" = --check ]; then check=1; shift; fi

# From the source root, so that dpkg-buildflags maps this tree to "." in what the compiler records.
cd "$root"
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
"$root/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DBEEFARM_TESTS=OFF -DBEEFARM_SOURCE_CONTENT=OFF \
  -DBEEFARM_INSTALL_BINDIR=games -DBEEFARM_INSTALL_DATADIR=share/games/beefarm \
  "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" "$@"
cmake --build "$build"
rm -f "$build"/beefarm_*.deb
(cd "$build" && cpack -G DEB)
deb="$(ls "$build"/beefarm_*.deb)"
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Section Depends
dpkg-deb --contents "$deb"
[ "$check" = 1 ] || exit 0

echo "lintian:"
lintian --display-info --fail-on error,warning "$deb"
echo "lintian: no errors or warnings"
unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
if strings -a "$unpacked/usr/games/beefarm" | grep -F -e "$root" -e "$build"; then
  echo "the packaged binary names a folder of this machine (above)" >&2
  exit 1
fi
if zcat "$unpacked/usr/share/man/man6/beefarm.6.gz" | grep -F -e "$root" -e "$build"; then
  echo "the manual page names a folder of this machine (above)" >&2
  exit 1
fi
echo "the packaged binary and manual page name no folder of $root"
