#!/usr/bin/env bash
# Installs what the browser tests and the web benchmark need: Debian's chromium and nodejs/npm
# (only the missing ones), and the node packages of package-lock.json when they changed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# Only what no command answers for: a node and npm from elsewhere, or a browser named by
# BEEFARM_CHROMIUM, are used as they are.
packages=()
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
if [ -z "${BEEFARM_CHROMIUM:-}" ] && ! command -v chromium >/dev/null; then packages+=(chromium); fi
[ ${#packages[@]} -eq 0 ] || "$here/../../scripts/install-packages.sh" "${packages[@]}"
# npm ci only when the lock file differs from the one it last installed.
if ! cmp -s "$here/package-lock.json" "$here/node_modules/.package-lock.json.installed" 2>/dev/null; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$here/package-lock.json" "$here/node_modules/.package-lock.json.installed"
fi
