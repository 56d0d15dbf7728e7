#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing) and configures a build folder.
# Usage: scripts/setup.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core zlib1g-dev
  nlohmann-json3-dev libfmt-dev libspdlog-dev libcli11-dev libfast-float-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth jq  # scripts/bench.sh: a real X11 window for bench_frontend, and reading the figures
  help2man appstream  # the manual page made from --help; the software-centre entry's check
  dpkg-dev lintian binutils  # scripts/package.sh: the distribution's build flags, the package's lint, strings
)

root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-packages.sh" "${PACKAGES[@]}"

build="$1"; shift
cmake -S "$root" -B "$build" -G Ninja "$@"
