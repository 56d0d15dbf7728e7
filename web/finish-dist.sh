#!/usr/bin/env bash
# Makes a built web folder an installable app that works offline: copies the manifest, draws
# the icons from their SVG sources, and writes the service worker with the build's file list and
# version (a hash of every file), so a changed build replaces the cached one at the next start.
# Usage: web/finish-dist.sh DIST   (scripts/web.sh runs it last, on build/web/dist)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
dist="${1:?usage: web/finish-dist.sh DIST}"
[ -f "$dist/index.html" ] || { echo "finish-dist: $dist/index.html is missing: build the page first" >&2; exit 1; }

"$here/../scripts/install-packages.sh" librsvg2-bin

mkdir -p "$dist/icons"
cp "$here/manifest.webmanifest" "$dist/manifest.webmanifest"
cp "$here/icons/beefarm.svg" "$dist/icons/beefarm.svg"
for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" "$here/icons/beefarm.svg" -o "$dist/icons/icon-$size.png"
  rsvg-convert -w "$size" -h "$size" "$here/icons/beefarm-maskable.svg" -o "$dist/icons/icon-maskable-$size.png"
done
# Home screens on iOS take a 180-pixel icon without transparency.
rsvg-convert -w 180 -h 180 -b '#87c159' "$here/icons/beefarm-maskable.svg" -o "$dist/icons/apple-touch-icon.png"

# Every file of the build but the worker itself, as paths relative to the page.
files=()
while IFS= read -r -d '' f; do
  rel="${f#"$dist"/}"
  [ "$rel" = sw.js ] && continue
  if [[ ! "$rel" =~ ^[A-Za-z0-9._/-]+$ ]]; then
    echo "finish-dist: $rel: a name the worker's list cannot carry (letters, digits, . _ - / only)" >&2
    exit 1
  fi
  files+=("$rel")
done < <(find "$dist" -type f -print0 | LC_ALL=C sort -z)

version="$(cd "$dist" && sha256sum -- "${files[@]}" | sha256sum | cut -c1-16)"
list=""
for f in "${files[@]}"; do list+="${list:+, }\"$f\""; done
build="{ version: \"$version\", files: [$list] }"

# The BUILD line of sw.js, between its two markers, gets this build's list.
awk -v build="$build" '
  /\/\*BUILD\*\/.*\/\*BUILD\*\// { sub(/\/\*BUILD\*\/.*\/\*BUILD\*\//, build) }
  { print }' "$here/sw.js" >"$dist/sw.js.tmp"
grep -q "version: \"$version\"" "$dist/sw.js.tmp" || { echo "finish-dist: sw.js has no BUILD line to fill" >&2; exit 1; }
mv "$dist/sw.js.tmp" "$dist/sw.js"

grep -q 'rel="manifest"' "$dist/index.html" || echo "finish-dist: warning: index.html lacks rel=\"manifest\" (see web/README-integration.md)" >&2
cat "$dist/index.html" "$dist"/*.js 2>/dev/null | grep -q 'serviceWorker' \
  || echo "finish-dist: warning: no page script registers the service worker (see web/README-integration.md)" >&2
echo "finish-dist: $dist: ${#files[@]} files kept offline, build $version"
