#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, in build/fuzz) and runs them.
# Usage: scripts/fuzz.sh [TARGET] [SECONDS]
#   TARGET   one of fuzz/*.cpp's targets (save_loader, content_file, ...), or `all` (the default):
#            all of them side by side
#   SECONDS  how long each runs (default 60)
# FUZZ_FORK (default 2) is each target's -fork; FUZZ_CORES (default 4) the most cores all the
# runs share (through taskset). The tracked seeds in fuzz/corpus/TARGET/ are only read: the new
# inputs a run finds go to build/fuzz/runs/TARGET/corpus/, crash inputs to .../crashes/, the
# fuzzer's output to .../log.txt. Exits with 1 when a target crashed or an input timed out.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/fuzz"
target="${1:-all}"
seconds="${2:-60}"
fork="${FUZZ_FORK:-2}"
cores="${FUZZ_CORES:-4}"

# libFuzzer comes with clang's runtime libraries, a package of its own on Debian.
"$root/scripts/install-packages.sh" clang libclang-rt-dev
CC=clang CXX=clang++ "$root/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBEEFARM_FUZZ=ON -DBEEFARM_TESTS=OFF

targets=()
if [ "$target" = all ]; then
  for source in "$root"/fuzz/corpus/*/; do targets+=("$(basename "$source")"); done
else
  [ -d "$root/fuzz/corpus/$target" ] || { echo "no fuzz target $target (fuzz/corpus/$target/ is missing)" >&2; exit 2; }
  targets=("$target")
fi
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

pin=()
if command -v taskset >/dev/null; then
  # The first FUZZ_CORES of the cores this shell may use.
  cpus="$(taskset -cp $$ | sed 's/.*: //')"
  list="$(python3 -c "import sys
s=[]
for part in sys.argv[1].split(','):
    a,_,b=part.partition('-'); s+=range(int(a),int(b or a)+1)
print(','.join(map(str,s[:int(sys.argv[2])])))" "$cpus" "$cores")"
  pin=(taskset -c "$list")
fi

pids=()
for t in "${targets[@]}"; do
  run="$build/runs/$t"
  mkdir -p "$run/corpus" "$run/crashes"
  touch "$run/started"  # what an earlier run left in crashes/ is not this run's
  dict=()
  [ -f "$root/fuzz/$t.dict" ] && dict=(-dict="$root/fuzz/$t.dict")
  echo "fuzzing $t for $seconds s (output in $run/log.txt)" >&2
  # The first folder gets the new inputs; the tracked seeds after it are only read.
  "${pin[@]}" "$build/fuzz/fuzz_$t" -fork="$fork" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
    "${dict[@]}" -artifact_prefix="$run/crashes/" "$run/corpus" "$root/fuzz/corpus/$t" >"$run/log.txt" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  wait "${pids[$i]}" || true
  t="${targets[$i]}"
  run="$build/runs/$t"
  last="$(grep -E '^#[0-9]+: cov: ' "$run/log.txt" | tail -n 1 || true)"
  # libFuzzer names what it keeps by kind; a slow-unit only took long and is no fault.
  count() { find "$run/crashes" -type f -name "$1-*" -newer "$run/started" | wc -l; }
  crashes=$(( $(count crash) + $(count leak) + $(count oom) ))
  timeouts="$(count timeout)"
  printf '%-14s %s | corpus files: %s | crash inputs: %s | timeouts: %s\n' "$t" "${last:-no progress line}" \
    "$(find "$run/corpus" -type f | wc -l)" "$crashes" "$timeouts"
  [ "$crashes" -eq 0 ] && [ "$timeouts" -eq 0 ] || status=1
done
exit $status
