#!/usr/bin/env bash
# Runs the browser tests on a built web folder (build/web/dist, or BEEFARM_WEB_DIST) in Debian's
# headless Chromium. Installs chromium and the tests' node packages when missing.
# Usage: tests/web/run.sh [node --test options...]   Screenshots go to build/web/screenshots/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/setup.sh"
cd "$here"
exec node --test --test-concurrency=1 "$@" game.test.mjs
