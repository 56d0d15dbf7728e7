#!/usr/bin/env bash
# Shows that a change of structure changed nothing a player or a save sees: builds two commits
# and compares what each one's game prints, draws and saves.
#   - every driver script in tests/e2e (standard output, and every file of the data folder it
#     leaves, the save and its backups included; the log is left out),
#   - driver screenshots of the farm and of every page and popup a tap reaches, English and German,
#   - the simulator's reports (active 4 h, casual 48 h) for seeds 1 to 3.
# Usage: scripts/compare-outputs.sh [BASE [HEAD]]   (defaults: main and HEAD; commits, not edits)
# Builds are kept in ${XDG_CACHE_HOME:-~/.cache}/beefarm-compare/<commit> and reused (a build
# in progress is waited for); each run's outputs (both sides) go to a folder of their own,
# .../beefarm-compare/runs/<UTC time>-<base>-<head>.XXXXXX, or to COMPARE_OUT when set, and the
# games run with a sprite cache of their own for each side, so runs side by side never mix.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
base_ref="${1:-main}"
head_ref="${2:-HEAD}"
base="$(git -C "$root" rev-parse --verify "$base_ref^{commit}")"
head="$(git -C "$root" rev-parse --verify "$head_ref^{commit}")"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/beefarm-compare"
jobs="${COMPARE_JOBS:-3}"
mkdir -p "$cache"
# Where this run keeps both sides' outputs; made first, so a bad COMPARE_OUT stops it at once.
if [[ -n ${COMPARE_OUT:-} ]]; then
  keep="$COMPARE_OUT"; mkdir -p "$keep"
  [[ -z "$(ls -A "$keep")" ]] || { echo "COMPARE_OUT: $keep is not empty; name a new folder" >&2; exit 2; }
else
  mkdir -p "$cache/runs"
  keep="$(mktemp -d "$cache/runs/$(date -u +%Y%m%dT%H%M%SZ)-${base:0:7}-${head:0:7}.XXXXXX")"
fi

# The game of one commit, built once in release form from a clean checkout of that commit.
build_commit() {
  local sha="$1" dir="$cache/$1"
  # Another run building the same commit finishes first.
  exec {lock}>"$cache/$sha.lock"
  flock "$lock"
  if [[ ! -x "$dir/build/beefarm" ]]; then
    rm -rf "$dir"
    mkdir -p "$dir/src"
    git -C "$root" archive "$sha" | tar -x -C "$dir/src"
    "$dir/src/scripts/setup.sh" "$dir/build" -DCMAKE_BUILD_TYPE=Release -DBEEFARM_TESTS=OFF \
      -DBEEFARM_SOURCE_CONTENT=ON >"$dir/configure.log" 2>&1 || { cat "$dir/configure.log"; return 1; }
    cmake --build "$dir/build" --target beefarm -- -j"$jobs" >"$dir/build.log" 2>&1 ||
      { tail -50 "$dir/build.log"; return 1; }
  fi
  exec {lock}>&-
}

# The screens a player reaches with one or two taps from a fresh farm with money to spend.
SCREENS=(
  "farm|"
  "farm_minute|seconds 60"
  "upgrades|tap EntwicklungButton"
  "boosts|tap BoosterButton"
  "pumps|tap HoneyPumpButton"
  "stocks|tap BeeHouseButton"
  "products|tap ProductButton"
  "prestige|tap PrestigeButton"
  "options|tap SettingsButton"
  "silos|tap HoneySilo"
  "pump_popup|tap World/Honeypumps/PumpPos1/PumpSlotBase"
  "bee_house|tap World/Beestocks/pos2"
  "offline|tap ProduceButtonUi
seconds 30
focus 0
clock +7200
focus 1"
)

# Runs every comparison with one commit's game into OUT.
run_all() {
  local sha="$1" out="$2" bin="$cache/$1/build/beefarm"
  local src="$cache/$1/src"
  rm -rf "$out"; mkdir -p "$out/e2e" "$out/shots" "$out/sim"
  # A cache of this side's own: no raster kept by the user's game or by the other commit.
  export XDG_CACHE_HOME="$out.cache"
  rm -rf "$XDG_CACHE_HOME"; mkdir -p "$XDG_CACHE_HOME"
  local common=(--headless --seed 1 --now 638000000000000000)
  # The driver scripts of the newer commit, so both games play the same lines.
  for script in "$root/tests/e2e/"*.txt; do
    local name; name="$(basename "$script" .txt)"
    local data="$out/e2e/$name.data"
    (cd "$out/e2e" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
      "$bin" "${common[@]}" --data-dir "$data" --script "$script" >"$name.out" 2>/dev/null) || echo "exit $?" >>"$out/e2e/$name.out"
    find "$data" -name '*.log' -delete 2>/dev/null || true
  done
  for lang in en de; do
    for entry in "${SCREENS[@]}"; do
      local name="${entry%%|*}" lines="${entry#*|}"
      local data="$out/shots/$lang-$name.data"
      # The language is read at start: a first run chooses it.
      if [[ $lang == de ]]; then
        echo "setpref text language de" | SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
          "$bin" "${common[@]}" --data-dir "$data" >/dev/null 2>&1
      fi
      {
        echo "frames 2"
        echo "set GameData.Money 1e7"
        echo "frames 2"
        [[ -n $lines ]] && echo "$lines"
        echo "seconds 1"
        echo "screenshot $out/shots/$lang-$name.png"
      } >"$out/shots/$lang-$name.txt"
      SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bin" "${common[@]}" --data-dir "$data" \
        --script "$out/shots/$lang-$name.txt" >"$out/shots/$lang-$name.out" 2>&1 || echo "exit $?" >>"$out/shots/$lang-$name.out"
      rm -rf "$data"
    done
  done
  for seed in 1 2 3; do
    "$bin" sim --content "$src/content" --strategy active --hours 4 --seed "$seed" --report "$out/sim/active-$seed.json" >"$out/sim/active-$seed.txt" 2>/dev/null
    "$bin" sim --content "$src/content" --strategy casual --hours 48 --seed "$seed" --report "$out/sim/casual-$seed.json" >"$out/sim/casual-$seed.txt" 2>/dev/null
  done
}

echo "building $base_ref ($base) and $head_ref ($head)"
build_commit "$base"
build_commit "$head"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
run_all "$base" "$work/base"
run_all "$head" "$work/head"
# The screenshot scripts name their output folder; that line differs by design.
sed -i "s#$work/base#OUT#g" "$work/base/shots/"*.txt "$work/base/shots/"*.out
sed -i "s#$work/head#OUT#g" "$work/head/shots/"*.txt "$work/head/shots/"*.out

# The simulator reports its own wall-clock speed; that is not an output of the game.
sed -i -E '/"wallSeconds"|"simulatedHoursPerSecond"|^ *ran in /d' "$work/base/sim/"* "$work/head/sim/"*
# Nor is the folder each commit's content was read from.
sed -i "s#$cache/$base/src#SRC#g" "$work/base/sim/"*
sed -i "s#$cache/$head/src#SRC#g" "$work/head/sim/"*

cp -r "$work/base" "$work/head" "$keep/"

count() { find "$work/$1/$2" -type f | wc -l; }
echo "compared: $(count head e2e) e2e outputs and data files, $(find "$work/head/shots" -name '*.png' | wc -l) screenshots, $(count head sim) simulator files"
if diff -r "$work/base" "$work/head" >"$work/diff.txt"; then
  echo "same: every output, screenshot, simulator report and save is byte-identical (both sides kept in $keep)"
else
  echo "DIFFERENT:"
  head -60 "$work/diff.txt"
  echo "(both sides kept in $keep)"
  exit 1
fi
